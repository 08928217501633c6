#pragma once

// Fewer layouts, where a layout costs more than the sheets it saves: two layouts of the plan
// become one (a geometry of either with its slots given anew to the jobs of both, or a new
// packing of them), or one layout is dropped and its jobs printed on more sheets of the
// layouts that hold them already; the moves of the shortest runs are tried. Each move is
// taken only where the plan costs less, the best move of a pass first, pass after pass until
// none is left; every try of a layout is taken from `tries`.

#include "ColumnPool.h"
#include "Shapes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vendaro::gang {

PrintPlan MergeLayouts(const ShapeSet& shapes, ColumnPool& pool, PrintPlan plan,
                       const std::vector<std::int64_t>& quantities, const GangCost& cost,
                       std::size_t& tries);

// The plans that moves make of `plan` at a layout cost that outweighs any sheets, one layout
// fewer each time, until no move is left: a path from many layouts to the fewest, to be
// weighed at the real layout cost.
std::vector<PrintPlan> FewerLayouts(const ShapeSet& shapes, ColumnPool& pool, PrintPlan plan,
                                    const std::vector<std::int64_t>& quantities,
                                    std::size_t& tries);

} // namespace vendaro::gang
