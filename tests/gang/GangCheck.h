#pragma once

// Whether a gang's plan is sound, worked out from its layouts' trees on its own, not with the
// planner's helpers: every copy of the size and turn its job and grain give, inside the
// usable area with its bleed, apart from every other copy by the gaps; the copies of each
// layout taken apart by guillotine strokes through the gaps; every job at least its quantity;
// the totals, the overs and the bound as the plan states them.

#include "GangPlan.h"

#include <string>
#include <vector>

namespace gangtest {

struct Box {
    long x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

// A layout's copies as the checker places them: each copy's bleed box and its trim box, by job.
struct CheckedCopy {
    std::size_t job = 0;
    Box bleed;
    Box trim;
    bool turned = false;
};

// The copies of a layout's tree as the checker places them, in mm from the usable area's
// top-left corner; none where the tree holds a block it cannot place (PlanFaults says why).
std::vector<CheckedCopy> LayoutCopies(const vendaro::gang::GangRequest& request,
                                      const vendaro::gang::GangPlan& plan,
                                      const vendaro::gang::GangLayout& layout);

// What is wrong with the plan, or nothing.
std::string PlanFaults(const vendaro::gang::GangRequest& request,
                       const vendaro::gang::GangPlan& plan);

// Whether these boxes, no two closer than the gaps, come apart by straight strokes right
// across the piece in hand, each through a gap at least as wide as the gap that way.
bool Guillotine(std::vector<Box> boxes, long gapAcross, long gapDown);

// The request in one line, for the trace of a failed check.
std::string Describe(const vendaro::gang::GangRequest& request);

// The area bound, worked out on its own: each job's copies' area (bleed and the gaps after
// it, the smaller way round its grain allows) over the usable area grown by the gaps.
double AreaBound(const vendaro::gang::GangRequest& request);

} // namespace gangtest
