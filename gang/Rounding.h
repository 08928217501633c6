#pragma once

// Rounding with repair: whole sheets from the master's optimum. Each layout of the optimum
// gets its sheets rounded down, which never prints more than the master asks; what the jobs
// still need is then covered step by step, each time by the better of more sheets of a layout
// already in the plan or a layout of the pool with its slots given to the jobs still short
// (Refit.h) or the densest sheet of what they still need (ResidualLayout.h), by the copies'
// area its first sheet covers for what it costs (a new layout weighing as LayoutWeight says);
// a step prints as many sheets as print only copies still needed, one at least.

#include "ColumnPool.h"
#include "Shapes.h"

#include <cstdint>
#include <vector>

namespace vendaro::gang {

// columns[k] is the pool's index of the master's k-th column, sheets[k] its sheets.
PrintPlan RoundWithRepair(const ShapeSet& shapes, ColumnPool& pool,
                          const std::vector<std::size_t>& columns,
                          const std::vector<double>& sheets,
                          const std::vector<std::int64_t>& quantities, const GangCost& cost,
                          std::uint64_t& pricingWork);

} // namespace vendaro::gang
