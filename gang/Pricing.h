#pragma once

// The pricing step: at the master programme's prices (one a job, what one more copy of it is
// worth), the layout of greatest worth, and a bound on the worth of every layout. A shape is
// worth the highest price among the jobs that take it, so the layout's slots go to those
// jobs. The prices are turned into whole values for the exact search (PricingKnapsack.h),
// and the bound allows for that rounding, so that it holds of the prices themselves.

#include "Column.h"
#include "Shapes.h"

#include <cstdint>
#include <vector>

namespace vendaro::gang {

struct Priced {
    bool Searched = false; // the exact search ran: Best[0] is the best layout, within rounding
    double Bound = 0;      // no layout is worth more at the prices
    // The best layout and others of the same search worth more than `worth` (a sheet, to the
    // column generation), each with its worth at the prices, the best first.
    std::vector<Column> Best;
    std::vector<double> Worths;
};

// Searches where its steps fit `workLeft` (and takes them from it); where they do not, or the
// tables are too large, Bound is the area bound (the densest shape's worth over the whole
// area) and there is no layout. Up to `count` layouts: the best, then the best of other first
// cuts of the whole area (PricingKnapsack.h).
Priced PriceLayouts(const ShapeSet& shapes, const std::vector<double>& prices,
                    std::uint64_t& workLeft, std::size_t count = 1, double worth = 0);

// The layout with the most copies of one job, its copies upright and turned block by block:
// by the exact search where its steps fit `workLeft`, else the best plain grid.
Column BestSingleJob(const ShapeSet& shapes, std::size_t job, std::uint64_t& workLeft);

} // namespace vendaro::gang
