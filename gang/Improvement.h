#pragma once

// The last improvement of a plan, keeping its layouts' geometries:
// - fewer sheets: a run that can print a sheet less while every job still gets its quantity
//   does, the longest runs first;
// - slots moved: a run is tried a sheet shorter with the copies that this leaves short made up
//   by slots given anew in the plan's layouts (a slot of a job with copies to spare, in a
//   shape the short job takes, becomes the short job's), up to 64 sheets a call;
// Each step keeps the plan whole and never makes it cost more. Last of all, apart:
// - fewer overs: a slot whose copies its job does not need, over all the runs of its layout
//   and beyond the overs its customer takes, is left empty.

#include "ColumnPool.h"
#include "Shapes.h"

#include <cstdint>
#include <vector>

namespace vendaro::gang {

PrintPlan Improve(const ShapeSet& shapes, ColumnPool& pool, PrintPlan plan,
                  const std::vector<std::int64_t>& quantities);

// The plan with the slots left empty whose copies go beyond a job's quantity and the overs
// its customer takes (one a job), the longest runs first: the same sheets, fewer overs.
PrintPlan TrimmedOvers(const ShapeSet& shapes, ColumnPool& pool, PrintPlan plan,
                       const std::vector<std::int64_t>& quantities,
                       const std::vector<std::int64_t>& oversAccepted);

// The first step alone: each run a sheet shorter where it can be, the longest runs first.
PrintPlan Shortened(const ColumnPool& pool, PrintPlan plan,
                    const std::vector<std::int64_t>& quantities);

} // namespace vendaro::gang
