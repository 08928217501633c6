#pragma once

// The best gang of a tiny list found the slow way, to check the planner against: every
// guillotine layout of the usable area at every whole millimetre (as sets of copies of each
// job), then every plan of those layouts and sheet counts. Written on its own, sharing no
// code with the planner. For usable areas of a few hundred square millimetres and quantities
// of a few copies.

#include "GangInput.h"

#include <vector>

namespace gangtest {

// The copies of each job that one guillotine layout can hold, every layout that no other
// layout holds as many of each job and more of one; the empty layout left out.
std::vector<std::vector<int>> AllLayouts(const vendaro::gang::GangRequest& request);

struct Optimum {
    long long cost = 0;    // sheets to print and layouts at the request's cost
    long sheets = 0;       // of the plan of that cost with the fewest sheets
    long fewestSheets = 0; // of any plan
};

// The least cost of any plan that prints every job's quantity.
Optimum BestPlan(const vendaro::gang::GangRequest& request);

// The optimum of the linear programme over every layout: the fewest sheets, any amount of
// each layout, that print every job's quantity (solved by CLP on the layouts above).
double LinearOptimum(const vendaro::gang::GangRequest& request);

} // namespace gangtest
