#pragma once

// The one sheet that prints the most of what the jobs still need: the pricing search with
// each shape worth the area of its copy while a job that takes it still needs copies, a few
// rounds over, each round making a shape worth less by the share of its slots that no job
// needs; the slots given out by Refit. For the last sheets of a plan, whose jobs need fewer
// copies than a sheet holds.

#include "Column.h"
#include "Shapes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vendaro::gang {

// The best of the rounds by the area of the copies it gives towards the need; nothing where
// no search fits `workLeft` (from which each round takes its steps).
std::optional<Column> ResidualLayout(const ShapeSet& shapes, const std::vector<std::int64_t>& need,
                                     std::uint64_t& workLeft);

// The area of the copies that one sheet of `copies` gives the jobs towards their need.
double CoveredArea(const ShapeSet& shapes, const std::vector<std::int64_t>& copies,
                   const std::vector<std::int64_t>& need);

} // namespace vendaro::gang
