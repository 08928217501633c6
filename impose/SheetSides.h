#pragma once

// The copies on each side of a press sheet, in the sheet frame (tenths of a millimetre from
// the top-left corner of the side being printed, y down). A copy's back lies exactly behind its
// front, with its top at the same physical edge of the paper.

#include "PaperFormat.h"
#include "SheetCopies.h"

#include <vector>

namespace vendaro::impose {

// Over which edge the press turns the sheet for its back: the long one (a portrait sheet's
// left and right edges; the back's x mirrors) or the short one (top and bottom; y mirrors).
enum class TurnEdge { Long, Short };

// One copy as drawn on one side: its trim and bleed boxes, and how far the copy's own
// picture is turned clockwise to fill them (0 to 3 quarter turns; 1 is the planner's turn).
struct PlacedCopy {
    plan::SheetRect Trim;
    plan::SheetRect Bleed;
    int QuarterTurns = 0;

    friend bool operator==(const PlacedCopy&, const PlacedCopy&) = default;
};

// The front: the planner's copies as they are.
std::vector<PlacedCopy> FrontSide(const std::vector<plan::SheetCopy>& copies);

// The back of the sheet turned over `edge`, copy by copy in the front's order. Turned over the
// long edge an upright back stays upright and a turned one turns the other way round; over the
// short edge an upright back stands on its head and a turned one turns as its front.
std::vector<PlacedCopy> BackSide(const std::vector<PlacedCopy>& front, const SheetSize& sheet,
                                 TurnEdge edge);

} // namespace vendaro::impose
