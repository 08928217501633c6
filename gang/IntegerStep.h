#pragma once

// Whole sheets and the layout cost: a small integer programme over the pool's layouts,
// solved by COIN-OR CBC within a count of branch-and-bound nodes.
//
//   minimise   sum(sheets_j + spoiled_j) + layout * sum(used_j)
//   such that  sum(copies_ij * sheets_j) >= quantity_i   for every job i
//              sheets_j <= most_j * used_j               (a layout printed is a layout used)
//              spoiled_j >= spoilage * sheets_j          (its spoilage, a whole sheet up)
//   sheets_j and spoiled_j whole, used_j 0 or 1; most_j is the most sheets of j that any job
//   it holds can want; layout is what a layout costs in sheets, its make-ready sheets with
//   it (GangCost.h; spoiled_j only where there is spoilage). Where layouts cost nothing,
//   sheets weigh more than all the layouts together, so that of two plans with the same sheets
//   the one with fewer layouts is chosen; where sheets cost nothing and layouts do, the other
//   way round.

#include "ColumnPool.h"

#include <cstdint>
#include <vector>

namespace vendaro::gang {

struct IntegerAnswer {
    PrintPlan Plan;      // the best found; the start where nothing better was
    bool Proved = false; // no plan of the candidate layouts costs less
};

// Over the pool's layouts of `candidates` (their indices, ascending); start covers the
// quantities with some of them.
IntegerAnswer ChooseWholeSheets(const ColumnPool& pool, const std::vector<std::size_t>& candidates,
                                const std::vector<std::int64_t>& quantities, const GangCost& cost,
                                const PrintPlan& start, int maxNodes);

} // namespace vendaro::gang
