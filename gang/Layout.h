#pragma once

// A layout: a guillotine tree over the usable area whose leaves are blocks of copies of one
// shape, in the grown lengths of Shapes.h. A layout straight from the pricing search is a
// geometry (its blocks name shapes only, their slots not yet given to jobs); once its slots
// are given out, every block holds copies of one job, so that a cutter can take the sheet
// apart stroke by stroke down the tree.

#include "Shapes.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace vendaro::gang {

inline constexpr std::size_t NoJob = std::numeric_limits<std::size_t>::max();

struct LayoutNode {
    enum class Kind { Block, LeftRight, TopBottom };
    // The node's rectangle, from the usable area's top-left corner, with the gap after it.
    std::int64_t X = 0, Y = 0, Across = 0, Down = 0;
    Kind What = Kind::Block;
    std::size_t First = 0, Second = 0;  // a cut's parts: left or top first
    std::size_t Shape = 0;              // a block's shape
    std::size_t Job = NoJob;            // a block's job, once its slots are given out
    std::int64_t Columns = 0, Rows = 0; // a block's copies, from the node's top-left corner

    std::int64_t Copies() const { return What == Kind::Block ? Columns * Rows : 0; }
    friend auto operator<=>(const LayoutNode&, const LayoutNode&) = default;
};

// The tree with its root first; every node is reached from the root. No nodes: an empty
// layout.
struct Layout {
    std::vector<LayoutNode> Nodes;

    friend bool operator==(const Layout&, const Layout&) = default;
};

// How many slots of each shape the layout has.
std::vector<std::int64_t> SlotsByShape(const Layout& layout, std::size_t shapes);

// How many copies of each job the layout holds (its blocks given out).
std::vector<std::int64_t> CopiesByJob(const Layout& layout, std::size_t jobs);

// The same layout with only the nodes reached from its root, in depth-first order, first
// parts first.
Layout Compacted(const std::vector<LayoutNode>& nodes);

// Fewer, larger blocks: a cut between two blocks of the same shape and job that continue
// each other at their pitch becomes one block, and a chain of such cuts one block too.
void JoinBlocks(const ShapeSet& shapes, std::vector<LayoutNode>& nodes);

} // namespace vendaro::gang
