#pragma once

#include "PlanInput.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vendaro::plan {

// A rectangle in mm, from the usable area's top-left corner.
struct Rect {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

// Copies side by side, all the same way round, a pitch apart (CopyPitch.h): Columns across by
// Rows down. X and Y place the first copy's top-left corner, its bleed included.
struct Block {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Columns = 0;
    std::int32_t Rows = 0;
    bool Turned = false;

    friend bool operator==(const Block&, const Block&) = default;
};

// One node of the cut tree: a rectangle of the usable area that either holds one block, from
// its top-left corner, or is cut straight across into two parts. Between the two parts lies
// the gap (across for a cut into left and right, down for top and bottom); the cut runs
// through it.
struct PlanNode {
    enum class Kind { Block, LeftRight, TopBottom };
    Rect Area;
    Kind What = Kind::Block;
    std::size_t First = 0;      // a cut's left or top part, an index into Plan::Nodes
    std::size_t Second = 0;     // its right or bottom part
    std::size_t BlockIndex = 0; // a block's index into Plan::Blocks

    friend bool operator==(const PlanNode&, const PlanNode&) = default;
};

struct Plan {
    std::int32_t Count = 0;      // copies on the sheet: Columns × Rows added over the blocks
    std::int32_t OneWayBest = 0; // the most copies all one way round, with the same gap, bleed
                                 // and grain: the window's best count where none is given
    std::int32_t Gain = 0;       // Count − OneWayBest, never below 0
    bool Proved = false;         // no guillotine layout holds more than Count
    bool FewestCuts = false;     // asked for a sheet and proved: no layout of Count copies is
                                 // cut on it with fewer strokes
    std::vector<Block> Blocks;   // in the order of the tree, first parts first
    std::vector<PlanNode> Nodes; // the tree in the same order, its root first; none for 0 copies

    friend bool operator==(const Plan&, const Plan&) = default;
};

// Where one copy of a block lies: its bleed box and the copy itself (the same with no bleed).
struct CopyPlace {
    Rect Bleed;
    Rect Copy;
};

// The copy in `column` and `row` of `block` (both from 0, within the block), for the copy and
// options of the `job` that the block was planned for.
CopyPlace PlaceCopy(const CopyJob& job, const Block& block, std::int32_t column, std::int32_t row);

} // namespace vendaro::plan
