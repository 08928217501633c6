#pragma once

// Crop marks: at every copy's four trim corners, two short hairlines along the trim edges,
// starting some way out from the corner. A mark goes only where it lies wholly on the sheet and
// over no copy's bleed box (its own or another's): in the margins and in gaps wide enough to
// hold it; anywhere else it is left out.

#include "PaperFormat.h"
#include "SheetSides.h"

#include <vector>

namespace vendaro::impose {

// A print shop's usual marks: 5 mm long, 3 mm out from the trim (never less than the bleed,
// so that no mark reaches into its own copy's bleed), a 0.25 pt line.
inline constexpr plan::Tenths MarkLength = 50;
inline constexpr plan::Tenths MarkOffset = 30;
inline constexpr double MarkLinePt = 0.25;

struct MarkStyle {
    plan::Tenths Length = MarkLength;
    plan::Tenths Offset = MarkOffset;
    // Half the line's width, in tenths of a millimetre: a mark whose line would touch a bleed
    // box along its length is over it.
    double HalfWidth = MarkLinePt / 2 / (72.0 / 25.4) * 10;
};

// The style for copies with `bleed` (tenths): the usual one, its offset at least the bleed.
MarkStyle MarkStyleFor(plan::Tenths bleed);

// One straight mark from (X1, Y1) to (X2, Y2), in the sheet frame; horizontal or vertical.
struct Mark {
    plan::Tenths X1 = 0;
    plan::Tenths Y1 = 0;
    plan::Tenths X2 = 0;
    plan::Tenths Y2 = 0;

    friend auto operator<=>(const Mark&, const Mark&) = default;
};

// Every mark that has room, each once (copies side by side share lines), in a fixed order.
std::vector<Mark> PlaceCropMarks(const std::vector<PlacedCopy>& copies, const SheetSize& sheet,
                         const MarkStyle& style);

} // namespace vendaro::impose
