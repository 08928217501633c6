#pragma once

// Giving a geometry's slots to jobs. A layout's blocks hold copies of one shape; any job that
// takes that shape can have any of its slots. A block's slots are given out row by row, each
// job's share in one run, so that the block becomes full rows of one job and single rows cut
// into runs, all of them guillotine cuts through the gaps; slots given to no job stay empty.

#include "Layout.h"
#include "Shapes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vendaro::gang {

struct Share {
    std::size_t Job = 0;
    std::int64_t Slots = 0;

    friend bool operator==(const Share&, const Share&) = default;
};

// For each shape, the jobs its slots go to, in order, with how many each; the slots of all
// the layout's blocks of that shape are taken in tree order. The shares of a shape add up to
// at most its slots, and name only jobs that take the shape.
using Shares = std::vector<std::vector<Share>>;

// The layout with its slots given out: every block of copies of one job, cut straight out of
// the geometry's blocks, with empty leaves (blocks of no copies and no job) where slots stay
// empty, and no empty part after a cut (the part before it takes its place).
Layout GiveOutSlots(const ShapeSet& shapes, const Layout& geometry, const Shares& shares);

// Every slot of each shape to the job among those that take it whose price is the highest
// (the earliest on a tie).
Shares ToHighestPrice(const ShapeSet& shapes, const std::vector<std::int64_t>& slots,
                      const std::vector<double>& prices);

// The copies of each job that the shares give it.
std::vector<std::int64_t> CopiesOfShares(const Shares& shares, std::size_t jobs);

} // namespace vendaro::gang
