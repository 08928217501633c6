// The planner on usable areas given directly: the hand-checked table, what gap, bleed and
// grain do to it, the jobs that have no plan, and the search's limits.

#include "Planner.h"
#include "CalcLayout.h"
#include "PlanCheck.h"
#include "PlanTexts.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace vendaro::plan;

Plan PlanOf(const CopyJob& job, const SearchLimits& limits = plantest::Unhurried) {
    auto outcome = PlanCopies(job, limits);
    if (const auto* no = std::get_if<NoPlan>(&outcome))
        ADD_FAILURE() << "no plan: " << no->Message;
    return std::get_if<Plan>(&outcome) ? std::get<Plan>(outcome) : Plan{};
}

// What the window's arithmetic gives on the same usable area with no margins left to take.
std::int32_t WindowBest(const CopyJob& job) {
    return vendaro::CountPerSheet({job.Across, job.Down}, {0, job.Width, job.Height, 0, 0, 0})
        .NumPerSheet;
}

struct TableCase {
    const char* name;
    CopyJob job;
    std::int32_t best;
    std::int32_t oneWay;
};

std::ostream& operator<<(std::ostream& os, const TableCase& c) {
    return os << c.name;
}

class HandChecked : public ::testing::TestWithParam<TableCase> {};

TEST_P(HandChecked, BestGuillotineLayoutAgainstOneWayRound) {
    const TableCase& c = GetParam();
    const Plan plan = PlanOf(c.job);
    EXPECT_EQ(plan.Count, c.best);
    EXPECT_EQ(plan.OneWayBest, c.oneWay);
    EXPECT_EQ(plan.Gain, c.best - c.oneWay);
    EXPECT_TRUE(plan.Proved);
    EXPECT_EQ(plantest::PlanFaults(c.job, plan), "");
    const PlanOptions none;
    if (c.job.Options.GapAcross == none.GapAcross && c.job.Options.GapDown == none.GapDown &&
        c.job.Options.Bleed == none.Bleed && c.job.Options.Grain == none.Grain) {
        EXPECT_EQ(plan.OneWayBest, WindowBest(c.job)) << "the window's best count";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Planner, HandChecked, ::testing::Values(
    // The table: the usable area, the copy, the best and the best one way round.
    TableCase{"A3_less_8_90x50", {289, 412, 90, 50, {}}, 25, 24},
    TableCase{"A3_less_8_A6", {289, 412, 148, 105, {}}, 5, 4},
    TableCase{"312x442_55x85", {312, 442, 55, 85, {}}, 29, 25},
    TableCase{"442x312_90x50", {442, 312, 90, 50, {}}, 27, 24},
    TableCase{"A3_less_8_60x40", {289, 412, 60, 40, {}}, 46, 42},
    // A3 with the window's default margins, each taken once: 293 by 416.
    TableCase{"A3_defaults_90x50", {293, 416, 90, 50, {}}, 26, 24},
    // Squares gain nothing from turning; a copy the size of the area fits once either way.
    TableCase{"A3_squares_60", {293, 416, 60, 60, {}}, 24, 24},
    TableCase{"exact_fit", {297, 420, 297, 420, {}}, 1, 1},
    TableCase{"exact_fit_turned", {297, 420, 420, 297, {}}, 1, 1},
    // 5 by 5 with 2 by 3: four fit only as a pinwheel, which no guillotine cuts; three do
    // (one upright in a 2 wide strip, two turned beside it).
    TableCase{"pinwheel_is_no_guillotine_layout", {5, 5, 2, 3, {}}, 3, 2},
    // Nothing fits: a plan of no copies.
    TableCase{"too_large", {293, 416, 500, 50, {}}, 0, 0},
    // A gap across only: 10 copies of 10 in 100 become 8 with 2 between (8 * 10 + 7 * 2 = 94).
    TableCase{"gap_across", {100, 10, 10, 10, {2, 0, 0, GrainRule::Any}}, 8, 8},
    // A gap down does nothing to a single row.
    TableCase{"gap_down_one_row", {100, 10, 10, 10, {0, 5, 0, GrainRule::Any}}, 10, 10},
    // Bleed: 10 by 6 grows to 14 by 10, and 7 of them fill 98 of 100.
    TableCase{"bleed", {100, 10, 10, 6, {0, 0, 2, GrainRule::Any}}, 7, 7},
    // Different gaps: 20 by 10 on 30 by 45 with 5 down. Upright 1 column of 3; turned (10
    // across, 20 down) 3 columns of 2 at 0 and 25 down. A turned copy taken as the upright
    // one rotated, gaps and all, would get 2 by 2.
    TableCase{"gaps_differ_turned_is_no_rotation", {30, 45, 20, 10, {0, 5, 0, GrainRule::Any}}, 6, 6},
    // Grain: 442 by 312 with 90 by 50 takes 27 mixed, 24 either way alone.
    TableCase{"grain_upright", {442, 312, 90, 50, {0, 0, 0, GrainRule::Upright}}, 24, 24},
    TableCase{"grain_turned", {442, 312, 90, 50, {0, 0, 0, GrainRule::Turned}}, 24, 24},
    TableCase{"grain_turned_only_way", {100, 30, 30, 100, {0, 0, 0, GrainRule::Turned}}, 1, 1},
    TableCase{"grain_upright_forbids_the_fit", {100, 30, 30, 100, {0, 0, 0, GrainRule::Upright}}, 0, 0}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(Planner, GrainKeepsEveryBlockItsWayRound) {
    for (const GrainRule grain : {GrainRule::Upright, GrainRule::Turned}) {
        const CopyJob job{442, 312, 90, 50, {0, 0, 0, grain}};
        const Plan plan = PlanOf(job);
        ASSERT_FALSE(plan.Blocks.empty());
        for (const Block& block : plan.Blocks)
            EXPECT_EQ(block.Turned, grain == GrainRule::Turned);
    }
    // A square copy lies upright unless the grain says turned.
    EXPECT_FALSE(PlanOf({100, 100, 20, 20, {}}).Blocks.at(0).Turned);
    EXPECT_TRUE(PlanOf({100, 100, 20, 20, {0, 0, 0, GrainRule::Turned}}).Blocks.at(0).Turned);
}

TEST(Planner, MixedPlanHasBlocksBothWaysRound) {
    const CopyJob job{312, 442, 55, 85, {}};
    const Plan plan = PlanOf(job);
    bool upright = false, turned = false;
    for (const Block& block : plan.Blocks)
        (block.Turned ? turned : upright) = true;
    EXPECT_TRUE(upright && turned);
}

TEST(Planner, GapsAndBleedOnlyEverTakeCopiesAway) {
    const CopyJob plain{289, 412, 60, 40, {}};
    const std::int32_t best = PlanOf(plain).Count;
    std::int32_t last = best;
    for (std::int32_t gap = 1; gap <= 6; ++gap) {
        CopyJob job = plain;
        job.Options.GapAcross = gap;
        job.Options.GapDown = gap;
        const Plan plan = PlanOf(job);
        EXPECT_LE(plan.Count, last) << gap;
        EXPECT_EQ(plantest::PlanFaults(job, plan), "") << gap;
        last = plan.Count;
        job.Options.Bleed = gap;
        EXPECT_LE(PlanOf(job).Count, plan.Count) << gap;
    }
    EXPECT_LT(last, best);
}

struct RejectCase {
    const char* name;
    CopyJob job;
    std::string_view message;
};

std::ostream& operator<<(std::ostream& os, const RejectCase& c) {
    return os << c.name;
}

class NoPlanFor : public ::testing::TestWithParam<RejectCase> {};

TEST_P(NoPlanFor, ItsMessage) {
    const auto outcome = PlanCopies(GetParam().job, plantest::Unhurried);
    ASSERT_TRUE(std::holds_alternative<NoPlan>(outcome));
    EXPECT_EQ(std::get<NoPlan>(outcome).Message, GetParam().message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Planner, NoPlanFor, ::testing::Values(
    RejectCase{"no_width_left", {0, 416, 90, 50, {}}, texts::AcrossNotPositive},
    RejectCase{"negative_down", {293, -4, 90, 50, {}}, texts::DownNotPositive},
    RejectCase{"zero_width", {293, 416, 0, 50, {}}, texts::WidthNotPositive},
    RejectCase{"negative_height", {293, 416, 90, -50, {}}, texts::HeightNotPositive},
    RejectCase{"negative_gap_across", {293, 416, 90, 50, {-1, 0, 0, GrainRule::Any}}, texts::NegativeGapAcross},
    RejectCase{"negative_gap_down", {293, 416, 90, 50, {0, -1, 0, GrainRule::Any}}, texts::NegativeGapDown},
    RejectCase{"negative_bleed", {293, 416, 90, 50, {0, 0, -1, GrainRule::Any}}, texts::NegativeBleed},
    RejectCase{"bleed_overflows", {293, 416, 90, 50, {0, 0, INT32_MAX / 2, GrainRule::Any}}, texts::GrownCopyOutOfRange},
    RejectCase{"copy_overflows", {293, 416, INT32_MAX, 50, {0, 0, 1, GrainRule::Any}}, texts::GrownCopyOutOfRange},
    RejectCase{"too_many_copies", {INT32_MAX, INT32_MAX, 1, 1, {}}, texts::TooManyCopies},
    RejectCase{"too_many_in_a_row", {INT32_MAX, 2, 1, 1, {}}, texts::TooManyCopies}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(Planner, HugeButSensibleJobsStayCorrect) {
    // One row of two thousand million copies: a single block, proved by the area bound.
    const CopyJob row{2'000'000'000, 1, 1, 1, {}};
    const Plan plan = PlanOf(row);
    EXPECT_EQ(plan.Count, 2'000'000'000);
    EXPECT_TRUE(plan.Proved);
    EXPECT_EQ(plantest::PlanFaults(row, plan), "");
    // Huge gaps, copies as large as the area: still one copy each, exactly.
    const CopyJob gaps{
        INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, {INT32_MAX, INT32_MAX, 0, GrainRule::Any}};
    EXPECT_EQ(PlanOf(gaps).Count, 1);
    // Few large copies on a vast sheet: the raster lengths are few, the search exact.
    const CopyJob vast{1'500'000'000, 1'900'000'000, 400'000'000, 700'000'000, {}};
    const Plan found = PlanOf(vast);
    EXPECT_TRUE(found.Proved);
    EXPECT_EQ(plantest::PlanFaults(vast, found), "");
    EXPECT_GE(found.Count, found.OneWayBest);
}

// A job with many raster lengths, which the exact search needs some milliseconds for.
const CopyJob Hard{600, 600, 20, 21, {}};

TEST(Planner, OutOfWorkGivesTheBestPlanFoundNotProved) {
    const Plan quick = PlanOf(Hard, {0});
    EXPECT_FALSE(quick.Proved);
    EXPECT_GE(quick.Count, quick.OneWayBest);
    EXPECT_EQ(plantest::PlanFaults(Hard, quick), "");

    const Plan exact = PlanOf(Hard);
    EXPECT_TRUE(exact.Proved);
    EXPECT_GE(exact.Count, quick.Count);
    EXPECT_EQ(plantest::PlanFaults(Hard, exact), "");
}

TEST(Planner, TheWorkLimitIsACountOfStepsThatStopsAtTheSameStepEveryTime) {
    // What the search of Hard spends, read from a bound of the whole answer.
    WorkBudget answer(UnboundedWork);
    SearchLimits measured;
    measured.Work = UnboundedWork;
    measured.Answer = &answer;
    const Plan exact = PlanOf(Hard, measured);
    ASSERT_TRUE(exact.Proved);
    const std::int64_t needed = answer.Spent();
    ASSERT_GT(needed, 0);
    // Exactly that much proves it; one step less never does, however often it is tried.
    EXPECT_EQ(PlanOf(Hard, {needed}), exact);
    for (int i = 0; i < 3; ++i) {
        const Plan short_ = PlanOf(Hard, {needed - 1});
        EXPECT_FALSE(short_.Proved);
        EXPECT_EQ(short_, PlanOf(Hard, {needed - 1}));
    }
}

TEST(Planner, TheSamePlanHoweverBusyTheMachineIs) {
    // The same job planned on many threads at once, each with one step less than its search
    // needs and with exactly that: every plan the same as alone, and proved the same.
    WorkBudget answer(UnboundedWork);
    SearchLimits measured;
    measured.Answer = &answer;
    const Plan alone = PlanOf(Hard, measured);
    const std::int64_t needed = answer.Spent();
    constexpr int Threads = 8;
    std::vector<Plan> short_(Threads), enough(Threads);
    std::vector<std::thread> threads;
    for (int i = 0; i < Threads; ++i)
        threads.emplace_back([&, i] {
            short_[static_cast<std::size_t>(i)] = PlanOf(Hard, {needed - 1});
            enough[static_cast<std::size_t>(i)] = PlanOf(Hard, {needed});
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < Threads; ++i) {
        EXPECT_EQ(short_[static_cast<std::size_t>(i)], short_[0]);
        EXPECT_FALSE(short_[static_cast<std::size_t>(i)].Proved);
        EXPECT_EQ(enough[static_cast<std::size_t>(i)], alone);
    }
}

TEST(Planner, PlansOfOneAnswerShareItsBound) {
    WorkBudget answer(UnboundedWork);
    SearchLimits one;
    one.Answer = &answer;
    PlanOf(Hard, one);
    const std::int64_t each = answer.Spent();
    // Room for one and a half searches: the first plan is proved, the second is not, and
    // the third has nothing left at all.
    WorkBudget shared(each + each / 2);
    SearchLimits limits;
    limits.Answer = &shared;
    EXPECT_TRUE(PlanOf(Hard, limits).Proved);
    EXPECT_FALSE(PlanOf(Hard, limits).Proved);
    EXPECT_TRUE(shared.Exhausted() || shared.Left() == 0);
    const Plan last = PlanOf(Hard, limits);
    EXPECT_FALSE(last.Proved);
    EXPECT_EQ(plantest::PlanFaults(Hard, last), "");
}

TEST(Planner, NoRoomForTheTablesGivesTheBestPlanFoundNotProved) {
    SearchLimits tight;
    tight.MemoryBytes = 1000;
    const Plan plan = PlanOf(Hard, tight);
    EXPECT_FALSE(plan.Proved);
    EXPECT_EQ(plantest::PlanFaults(Hard, plan), "");
}

TEST(Planner, AQuickPlanThatMeetsTheAreaBoundIsProvedWithoutTheSearch) {
    // 312 by 442 over 55 by 85 is 29.5 copies' area: 29 is the most, found at once.
    const Plan plan = PlanOf({312, 442, 55, 85, {}}, {0});
    EXPECT_EQ(plan.Count, 29);
    EXPECT_TRUE(plan.Proved);
}

TEST(Planner, SameJobSamePlan) {
    EXPECT_EQ(PlanOf({289, 412, 90, 50, {}}), PlanOf({289, 412, 90, 50, {}}));
}

TEST(PlaceCopy, BleedAndGapsSetTheCopiesApart) {
    const CopyJob job{200, 200, 30, 20, {4, 6, 2, GrainRule::Any}};
    // Upright: 34 by 24 with bleed, 38 across and 30 down from one copy to the next.
    const CopyPlace upright = PlaceCopy(job, {10, 20, 3, 2, false}, 2, 1);
    EXPECT_EQ(upright.Bleed, (Rect{10 + 2 * 38, 20 + 30, 34, 24}));
    EXPECT_EQ(upright.Copy, (Rect{10 + 2 * 38 + 2, 20 + 30 + 2, 30, 20}));
    // Turned: 24 by 34 with bleed, 28 across and 40 down.
    const CopyPlace turned = PlaceCopy(job, {0, 0, 2, 2, true}, 1, 1);
    EXPECT_EQ(turned.Bleed, (Rect{28, 40, 24, 34}));
    EXPECT_EQ(turned.Copy, (Rect{30, 42, 20, 30}));
}

} // namespace
