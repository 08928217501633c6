#pragma once

// A layout that holds at least so many copies of each of a few jobs, found by packing: each
// job's copies as a block (a grid of one of its shapes, as few rows or columns over as its
// count needs), the largest jobs first, each into the free rectangle it fills best, the rest
// of the rectangle split off by two guillotine cuts. What stays free is then filled with
// grids of the jobs whose runs are longest for their copies a sheet, so that the layout can
// print fewer sheets. Fast and not exact: the column generation finds the dense layouts; this
// finds layouts whose copies stand in the proportions of their quantities, for plans of few
// layouts.

#include "Column.h"
#include "Shapes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vendaro::gang {

struct Demand {
    std::size_t Job = 0;
    std::int64_t Copies = 0;   // at least this many on the layout
    std::int64_t Quantity = 0; // the job's whole run, for filling what is left
};

// Nothing where the demands do not all fit.
std::optional<Column> PackDemands(const ShapeSet& shapes, const std::vector<Demand>& demands);

} // namespace vendaro::gang
