#pragma once

// A guillotine layout in the search's lengths, before it becomes a Plan: every copy by its
// pitch, and the rectangle it is filled into grown by the gap (CopyPitch.h).

#include "GuillotineSearch.h"
#include "WorkBudget.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vendaro::plan::pattern {

struct Node {
    enum class Kind { Block, LeftRight, TopBottom };
    std::int64_t X = 0, Y = 0, Across = 0, Down = 0; // the node's rectangle
    Kind What = Kind::Block;
    std::size_t First = 0, Second = 0;  // a cut's two parts: left or top first
    std::size_t Piece = 0;              // a block's shape, an index into Problem::Pieces
    std::int64_t Columns = 0, Rows = 0; // a block's copies, from the node's top-left corner
};

struct Pattern {
    std::int64_t Count = 0;
    std::vector<Node> Nodes; // the root first; none when Count is 0
};

// A best layout, read back from the search's table: at each node a block if one shape's grid
// gives the node's value, else the first cut whose two parts, both holding copies, add up to
// it (the search's argument shows that one exists at raster lengths).
Pattern FromSolution(const search::Problem& problem, const search::Solution& solution);

// The best of the quick layouts: each shape's grid over the whole rectangle, and two blocks
// side by side or one above the other (so many columns or rows of one shape, the rest a grid
// of either). Tries the two-block layouts while the budget lasts, a step each.
Pattern QuickPattern(const search::Problem& problem, WorkBudget& budget);

} // namespace vendaro::plan::pattern
