// Tiny lists against the exhaustive search over every layout and every plan: the lower bound
// never above the best plan's sheets and, where the column generation ran to its end, the
// linear programme's over every layout rounded up; the plan sound, and never a sheet's cost
// more than the best plan's, also where each layout's run adds spoilage and make-ready sheets.

#include "ExhaustiveGang.h"
#include "GangCheck.h"
#include "GangPlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

namespace {

using namespace vendaro::gang;
using vendaro::plan::GrainRule;

GangPlan Planned(const GangRequest& request) {
    auto planned = PlanGang(request);
    if (!std::holds_alternative<GangPlan>(planned))
        throw std::runtime_error(std::string(std::get<std::string_view>(planned)));
    return std::get<GangPlan>(std::move(planned));
}

// A random tiny list: two or three jobs of a few copies on an area of about 12 by 10 mm, with
// gaps, bleeds and grains, at one of the costs.
GangRequest TinyList(std::mt19937& random, const std::vector<GangCost>& costs) {
    GangRequest request;
    request.Sheet = {8 + static_cast<int>(random() % 8), 6 + static_cast<int>(random() % 7),
                     static_cast<int>(random() % 2), static_cast<int>(random() % 2)};
    request.Cost = costs[random() % costs.size()];
    const int jobs = 2 + static_cast<int>(random() % 2);
    for (int j = 0; j < jobs; ++j) {
        GangJob job;
        job.Width = 2 + static_cast<int>(random() % 4);
        job.Height = 1 + static_cast<int>(random() % 4);
        job.Bleed = random() % 4 == 0 ? 1 : 0;
        job.Quantity = 1 + static_cast<int>(random() % (jobs == 2 ? 9 : 6));
        job.Grain = std::array{GrainRule::Any, GrainRule::Any, GrainRule::Upright,
                               GrainRule::Turned}[random() % 4];
        if (GangJobFault(request.Sheet, job))
            job.Width = job.Height = 2;
        request.Jobs.push_back(job);
    }
    return request;
}

// The plan against the best plan: sound, its bound never above the best plan's sheets and,
// where the column generation ran to its end, the linear programme's over every layout
// rounded up; its cost never below the best's and at most `slack` above it. Whether it costs
// what the best plan costs.
bool AgainstTheBest(const GangRequest& request, long long slack) {
    SCOPED_TRACE(gangtest::Describe(request));
    const GangPlan plan = Planned(request);
    EXPECT_EQ(gangtest::PlanFaults(request, plan), "");
    const gangtest::Optimum best = gangtest::BestPlan(request);
    EXPECT_LE(plan.LowerBound, best.fewestSheets);
    if (plan.BoundSettled) {
        EXPECT_EQ(plan.LowerBound,
                  static_cast<long>(std::ceil(gangtest::LinearOptimum(request) - 1e-9)));
    }
    EXPECT_GE(plan.Cost, best.cost);
    EXPECT_LE(plan.Cost, best.cost + slack);
    return plan.Cost <= best.cost;
}

// At no layout cost and at a cost of 2 and 5 sheets: at most a sheet more than the best plan.
TEST(ExhaustiveGang, BoundAndCostAgainstTheBestPlan) {
    std::mt19937 random(4711);
    int cheapest = 0;
    for (int round = 0; round < 80; ++round)
        cheapest += AgainstTheBest(
            TinyList(random, {GangCost{1, 0, {}}, GangCost{1, 2, {}}, GangCost{1, 5, {}}}), 1);
    // How often the packing of few copies misses the best plan by a sheet, to watch.
    std::printf("%d of 80 tiny plans cost what the best plan costs\n", cheapest);
}

// Each layout a make-ready: 10 % spoilage rounded up and a make-ready sheet a run, a layout
// at 1.5 sheets (a sheet at 2, a layout at 3). The cost is the exhaustive search's own sum
// of the runs' sheets to print; at most a sheet to print and its spoilage more than the best.
TEST(ExhaustiveGang, SheetsToPrintAgainstTheBestPlan) {
    std::mt19937 random(2718);
    int cheapest = 0;
    for (int round = 0; round < 40; ++round)
        cheapest += AgainstTheBest(TinyList(random, {GangCost{2, 3, {{10, 0}, 1}}}), 2 * 2);
    std::printf("%d of 40 tiny plans with make-readies cost what the best plan costs\n",
                cheapest);
}

} // namespace
