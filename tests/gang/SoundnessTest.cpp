// Plans of random lists are sound (GangCheck.h), on small sheets and on SRA3, with gaps,
// bleeds, grains, overs and layout costs; the same list gives the same plan every time; the
// work limits stop the search with a sound plan that says what it left unproved; faults are
// the jobs' own.

#include "GangCheck.h"
#include "GangPlan.h"
#include "GangTexts.h"
#include "PlanTexts.h"

#include <gtest/gtest.h>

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

// A list of `jobs` jobs of copies between `smallest` and `largest` mm a side.
GangRequest RandomList(std::mt19937& random, GangSheet sheet, int jobs, int smallest, int largest) {
    GangRequest request;
    request.Sheet = sheet;
    // Layouts free, or a layout at 3, 25 or 7.5 sheets, or at 2.5 sheets with 5 % spoilage
    // and 2 make-ready sheets.
    request.Cost = std::array{GangCost{1, 0, {}}, GangCost{1, 0, {}}, GangCost{1, 3, {}},
                              GangCost{1, 25, {}}, GangCost{2, 15, {}},
                              GangCost{100, 250, {{5, 0}, 2}}}[random() % 6];
    const auto side = [&] {
        return smallest +
               static_cast<int>(random() % static_cast<unsigned>(largest - smallest + 1));
    };
    for (int j = 0; j < jobs; ++j) {
        GangJob job;
        job.Width = side();
        job.Height = side();
        job.Bleed = static_cast<int>(random() % 3);
        job.Quantity = 1 + static_cast<int>(random() % 900);
        job.Grain = std::array{GrainRule::Any, GrainRule::Any, GrainRule::Upright,
                               GrainRule::Turned}[random() % 4];
        job.OversAccepted = random() % 2 == 0 ? 0 : static_cast<int>(random() % 50);
        request.Jobs.push_back(job);
    }
    return request;
}

TEST(GangSoundness, RandomListsOnSmallSheets) {
    std::mt19937 random(1905);
    for (int round = 0; round < 20; ++round) {
        const GangSheet sheet{60 + static_cast<int>(random() % 100),
                              60 + static_cast<int>(random() % 140), static_cast<int>(random() % 4),
                              static_cast<int>(random() % 4)};
        const GangRequest request =
            RandomList(random, sheet, 1 + static_cast<int>(random() % 10), 8, 45);
        SCOPED_TRACE(gangtest::Describe(request));
        const GangPlan plan = Planned(request);
        EXPECT_EQ(gangtest::PlanFaults(request, plan), "");
    }
}

// Print-shop jobs on SRA3 with the usual margins: cards, postcards and flyers.
TEST(GangSoundness, CardsAndFlyersOnSra3) {
    GangRequest request;
    request.Sheet = {310, 440, 2, 2};
    const int sizes[][2] = {{90, 50}, {85, 55}, {148, 105}, {148, 210}, {99, 210}};
    std::mt19937 random(77);
    for (int j = 0; j < 12; ++j) {
        const auto& s = sizes[random() % 5];
        request.Jobs.push_back(
            {s[0], s[1], 100 + static_cast<int>(random() % 1500), 2, GrainRule::Any, 0});
    }
    // Each job alone on its best layout: what the gang must never cost more than.
    std::int64_t alone = 0;
    for (const GangJob& job : request.Jobs) {
        GangRequest one = request;
        one.Jobs = {job};
        alone += Planned(one).Sheets;
    }
    for (const std::int64_t cost : {0, 20}) {
        request.Cost = {1, cost, {}};
        const GangPlan plan = Planned(request);
        EXPECT_EQ(gangtest::PlanFaults(request, plan), "");
        EXPECT_TRUE(plan.BoundSettled);
        EXPECT_LE(plan.Cost, alone + cost * 12) << cost;
        if (cost == 0) // within 2 % of the bound: the goal of the benchmark, for one list
            EXPECT_LE(plan.Sheets * 100, plan.LowerBound * 102);
        else // a layout that costs 20 sheets: fewer layouts than jobs
            EXPECT_LT(plan.Layouts.size(), request.Jobs.size());
    }
}

TEST(GangSoundness, TheSameListGivesTheSamePlan) {
    std::mt19937 random(12);
    const GangRequest request = RandomList(random, {150, 210, 2, 2}, 6, 15, 60);
    const GangPlan first = Planned(request);
    for (int again = 0; again < 2; ++again) {
        const GangPlan plan = Planned(request);
        ASSERT_EQ(plan.Layouts.size(), first.Layouts.size());
        for (std::size_t l = 0; l < plan.Layouts.size(); ++l) {
            EXPECT_EQ(plan.Layouts[l].Sheets, first.Layouts[l].Sheets);
            EXPECT_EQ(plan.Layouts[l].Tree, first.Layouts[l].Tree);
        }
        EXPECT_EQ(plan.LowerBound, first.LowerBound);
    }
}

// No pricing step at all, one master programme, no packing, one node: still a sound plan, with
// the bound that the work gave, said not to be the best.
TEST(GangSoundness, WorkLimitsStopWithASoundPlan) {
    std::mt19937 random(3);
    GangRequest request = RandomList(random, {200, 280, 2, 2}, 8, 20, 90);
    request.Limits.PricingWork = 0;
    request.Limits.MasterRounds = 1;
    request.Limits.PackingTries = 0;
    request.Limits.IntegerNodes = 1;
    const GangPlan plan = Planned(request);
    EXPECT_EQ(gangtest::PlanFaults(request, plan), "");
    EXPECT_FALSE(plan.BoundSettled);

    request.Limits = {};
    const GangPlan unlimited = Planned(request);
    EXPECT_TRUE(unlimited.BoundSettled);
    EXPECT_GE(unlimited.LowerBound, plan.LowerBound);
    EXPECT_LE(unlimited.Sheets, plan.Sheets);
}

TEST(GangSoundness, FaultsAreTheJobsOwn) {
    GangRequest request;
    request.Sheet = {200, 280, 0, 0};
    request.Jobs = {{90, 50, 100, 2, GrainRule::Any, 0},
                    {300, 50, 100, 0, GrainRule::Any, 0},    // larger than the sheet
                    {90, 250, 100, 0, GrainRule::Turned, 0}, // fits only upright
                    {90, 50, 0, 0, GrainRule::Any, 0},
                    {90, 50, -5, 0, GrainRule::Any, 0},
                    {0, 50, 10, 0, GrainRule::Any, 0},
                    {90, 50, 10, -1, GrainRule::Any, 0},
                    {90, 50, 10, 0, GrainRule::Any, -3}};
    const GangPlan plan = Planned(request);
    EXPECT_EQ(gangtest::PlanFaults(request, plan), "");
    EXPECT_FALSE(plan.Jobs[0].Fault);
    EXPECT_EQ(plan.Jobs[1].Fault, texts::DoesNotFit);
    EXPECT_EQ(plan.Jobs[2].Fault, texts::DoesNotFit);
    EXPECT_EQ(plan.Jobs[3].Fault, texts::QuantityNotPositive);
    EXPECT_EQ(plan.Jobs[4].Fault, texts::QuantityNotPositive);
    EXPECT_EQ(plan.Jobs[5].Fault, vendaro::plan::texts::WidthNotPositive);
    EXPECT_EQ(plan.Jobs[6].Fault, vendaro::plan::texts::NegativeBleed);
    EXPECT_EQ(plan.Jobs[7].Fault, texts::NegativeOvers);
    EXPECT_EQ(plan.Jobs[0].Printed, plan.Sheets * 10); // 10 cards a sheet: 2 by 5

    // A sheet with no room, or too many jobs: no gang at all.
    request.Sheet.Across = 0;
    EXPECT_EQ(std::get<std::string_view>(PlanGang(request)),
              vendaro::plan::texts::AcrossNotPositive);
    request.Sheet.Across = 200;
    request.Jobs.assign(MaxGangJobs + 1, {90, 50, 10, 0, GrainRule::Any, 0});
    EXPECT_EQ(std::get<std::string_view>(PlanGang(request)), texts::TooManyJobs);
}

} // namespace
