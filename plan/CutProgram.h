#pragma once

// The cut program: the guillotine strokes that cut a sheet into its copies, in the order a
// cutter makes them, each right across the one piece in hand.
//
// How a tree is cut. The piece in hand is first trimmed down to the box of its copies' trim
// edges, a stroke for each side that has waste beyond it (the margins, the bleed, what the
// layout leaves over). A cut of the tree then divides it at its parts' trim edges: one stroke
// where the parts meet, two where bleed or a gap lies between them, the strip between coming
// off as waste. Each part goes on the same way in the piece that the strokes leave it, which
// is as long as the whole node across the cut: a part shorter than its neighbour is trimmed.
// A grid is cut into its columns first and each column into its copies, or into rows first,
// whichever takes fewer strokes. So each stroke runs along a trim edge, and every copy ends up
// as a piece of its own, exactly its trim box.
//
// How a cutter reads it. The piece lies with one edge against the back gauge; the knife comes
// down so far from it, and what lies in front of the knife comes off: waste, a finished copy,
// or a piece with copies, set aside to be cut later. What stays against the gauge is the
// piece in hand for the next stroke; once it is a finished copy, the piece set aside last is
// taken up.

#include "CutTree.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace vendaro::plan {

// The edge of the piece in hand (as it lies on the sheet) that is against the back gauge.
enum class GaugeEdge { Left, Right, Top, Bottom };

// How the piece in hand is turned before a stroke, against the stroke before it.
enum class Turn { None, Quarter, Half };

// What comes off at a stroke.
enum class Removed { Waste, Copy, Piece };

struct Stroke {
    SheetPoint From; // the knife's line across the piece, on the sheet
    SheetPoint To;
    SheetRect Piece; // the piece it divides
    SheetRect Kept;  // the part against the back gauge: the piece in hand after the stroke
    SheetRect Off;   // the part in front of the knife
    Removed What = Removed::Waste;
    std::int64_t OffCopies = 0; // the copies in Off
    Tenths Gauge = 0;           // from the back gauge to the knife: Kept across the stroke
    GaugeEdge Edge = GaugeEdge::Right;
    Turn Turning = Turn::None;          // None for the first stroke of a piece taken up
    std::optional<std::size_t> TakenUp; // the piece was set aside at this stroke (index)
};

// The strokes the program takes, worked out without listing them.
std::int64_t StrokeCount(const CutTree& tree);

// The program stroke by stroke; nothing for a tree of no copies.
std::vector<Stroke> CutStrokes(const CutTree& tree);

} // namespace vendaro::plan
