#pragma once

// What a guillotine cuts a sheet into, as a tree on the sheet itself (the frame of
// CopiesOnSheet, in tenths of a millimetre): a grid of copies at a leaf, a cut into left and
// right or top and bottom at every other node. Each grid keeps its own copy size and pitch, so
// a tree may hold copies of several sizes.

#include "SheetCopies.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vendaro::plan {

// Columns by Rows copies of one size: the first one's trim box, the others a pitch
// (CopyPitch.h) further on.
struct CutGrid {
    SheetRect First;
    Tenths PitchAcross = 0;
    Tenths PitchDown = 0;
    std::int32_t Columns = 0;
    std::int32_t Rows = 0;

    friend bool operator==(const CutGrid&, const CutGrid&) = default;
};

struct CutNode {
    enum class Kind { Grid, LeftRight, TopBottom };
    Kind What = Kind::Grid;
    std::size_t First = 0;  // a cut's left or top part, an index into CutTree::Nodes
    std::size_t Second = 0; // its right or bottom part
    CutGrid Grid;           // a leaf's copies
    SheetRect Tight;        // the box from the outermost trim edges of the node's copies
};

// The sheet and the tree of its copies, the root first; no node where the sheet takes no copy.
struct CutTree {
    SheetRect Sheet;
    std::vector<CutNode> Nodes;
};

// The plan's tree on its sheet, each node's Tight box worked out.
CutTree CutTreeOf(const SheetPlan& planned);

// The same for a plan of `job` whose usable area starts at `origin` on `sheet`.
CutTree CutTreeOf(const SheetRect& sheet, const SheetPoint& origin, const CopyJob& job,
                  const Plan& plan);

// Whether every copy of the tree lies on its sheet, as a plan's do within margins of 0 or more.
bool OnPaper(const CutTree& tree);

// The Tight boxes of every node of a tree whose leaves are set: a parent's box covers its two
// parts' boxes. Parts come after their parent in Nodes.
void SetTightBoxes(CutTree& tree);

} // namespace vendaro::plan
