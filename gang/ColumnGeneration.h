#pragma once

// Column generation (Gilmore and Gomory): the master programme over the layouts found so far
// gives each job a price; the pricing step finds the layout worth most at those prices; a
// layout worth more than one sheet would lower the master's sheets and joins it. When none
// is, the master's optimum is the optimum over every guillotine layout.
//
// The lower bound. For any prices p >= 0 and any layout worth at most W >= 1 at them, p / W
// is a solution of the master's dual over every layout, so sum(p * quantity) / W sheets is a
// lower bound on any plan (weak duality). Every exact pricing step gives one; the best is
// kept, and the area bound (each job's copies' area over the usable area) besides.

#include "Column.h"
#include "GangInput.h"
#include "Shapes.h"

#include <cstdint>
#include <vector>

namespace vendaro::gang {

struct Generation {
    std::vector<Column> Columns;
    std::vector<double> Sheets; // the master's optimum: sheets of each column
    double MasterSheets = 0;    // its value
    double LowerBound = 0;      // proved: every plan takes at least this many sheets
    bool Settled = false;       // the master's optimum is the optimum over every layout, or
                                // no further column could raise the bound's whole sheets
    std::size_t Rounds = 0;     // master programmes solved
};

// The columns for jobs of these quantities: first each job's best layout alone, then the
// generated ones, within the limits (the pricing steps are taken from pricingWork).
Generation GenerateColumns(const ShapeSet& shapes, const std::vector<std::int64_t>& quantities,
                           const GangLimits& limits, std::uint64_t& pricingWork);

// The area bound: the copies' area (with their bleeds and gaps, the smaller way round) over
// the usable area's, both grown by the gap.
double AreaBound(const ShapeSet& shapes, const std::vector<std::int64_t>& quantities);

// The whole sheets a real bound proves, allowing for the rounding of its arithmetic.
std::int64_t WholeSheets(double bound);

} // namespace vendaro::gang
