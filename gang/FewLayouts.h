#pragma once

// Plans of few layouts, for a layout cost that weighs: the jobs in the order of their
// quantities (the largest first) are cut into groups of neighbours, each group one layout
// (BlockPacker.h) printed the fewest sheets for which every job of it gets its share, its
// quantity over the sheets rounded up. Jobs of like quantities share a layout with few
// overs. The cut points are chosen by a dynamic programme over the groups, for every number
// of layouts up to MaxLayouts; every group's layout joins the pool for the integer step.

#include "ColumnPool.h"
#include "Shapes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vendaro::gang {

inline constexpr std::size_t MaxFewLayouts = 6;

// The cheapest plan of each number of layouts from 1 up to MaxFewLayouts that the packing
// finds (fewer where the jobs do not fit so few), each covering the quantities. Packings
// are taken from `tries`; none is tried once it is 0.
std::vector<PrintPlan> FewLayoutPlans(const ShapeSet& shapes, ColumnPool& pool,
                                      const std::vector<std::int64_t>& quantities,
                                      const GangCost& cost, std::size_t& tries);

} // namespace vendaro::gang
