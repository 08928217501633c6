// The planner against the exhaustive search on generated small jobs (gaps across and down
// apart, so that the turned copy is a shape of its own), and the soundness of its plans on
// generated jobs of every size.

#include "ExhaustiveSearch.h"
#include "PlanCheck.h"
#include "Planner.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace vendaro::plan;

// A small generator of its own, the same on every platform and library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    int Between(int low, int high) {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return low + static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(high - low + 1));
    }

private:
    std::uint64_t state_;
};

CopyJob RandomJob(Dice& dice, int maxSide, int maxCopy) {
    CopyJob job;
    job.Across = dice.Between(1, maxSide);
    job.Down = dice.Between(1, maxSide);
    job.Width = dice.Between(1, maxCopy);
    job.Height = dice.Between(1, maxCopy);
    // Half the jobs with gaps, each side its own; some with bleed; a third with a grain.
    if (dice.Between(0, 1)) {
        job.Options.GapAcross = dice.Between(0, 4);
        job.Options.GapDown = dice.Between(0, 4);
    }
    if (dice.Between(0, 3) == 0)
        job.Options.Bleed = dice.Between(1, 2);
    const int grain = dice.Between(0, 5);
    job.Options.Grain = grain == 0   ? GrainRule::Upright
                        : grain == 1 ? GrainRule::Turned
                                     : GrainRule::Any;
    return job;
}

std::string Describe(const CopyJob& j) {
    return std::to_string(j.Across) + "x" + std::to_string(j.Down) + " copy " +
           std::to_string(j.Width) + "x" + std::to_string(j.Height) + " gap " +
           std::to_string(j.Options.GapAcross) + "x" + std::to_string(j.Options.GapDown) +
           " bleed " + std::to_string(j.Options.Bleed) + " grain " +
           std::to_string(static_cast<int>(j.Options.Grain));
}

TEST(Exhaustive, PlannerFindsTheSameBestOnSmallJobs) {
    Dice dice(18);
    int mixed = 0; // jobs where the best beats every one-way grid
    // Many jobs: a wrong turn of the search (a cut it never tries, a gap on the wrong side)
    // shows in only a few of them. Most with copies small against the area, where layouts
    // get intricate.
    for (int i = 0; i < 3000; ++i) {
        const CopyJob job = i % 4 == 0 ? RandomJob(dice, 60, 30) : RandomJob(dice, 40, 10);
        const auto outcome = PlanCopies(job, plantest::Unhurried);
        ASSERT_TRUE(std::holds_alternative<Plan>(outcome)) << Describe(job);
        const Plan& plan = std::get<Plan>(outcome);
        EXPECT_EQ(plan.Count, plantest::ExhaustiveBest(plantest::AsSmallJob(job))) << Describe(job);
        ASSERT_TRUE(plan.Proved) << Describe(job);
        ASSERT_EQ(plantest::PlanFaults(job, plan), "") << Describe(job);
        mixed += plan.Gain > 0;
    }
    EXPECT_GT(mixed, 20) << "the generated jobs should include many where mixing pays";
}

TEST(Exhaustive, PlansAreSoundOnJobsOfEverySize) {
    Dice dice(1812);
    for (int i = 0; i < 120; ++i) {
        const CopyJob job = RandomJob(dice, i % 2 ? 700 : 300, i % 3 ? 60 : 150);
        const auto outcome = PlanCopies(job, plantest::Unhurried);
        ASSERT_TRUE(std::holds_alternative<Plan>(outcome)) << Describe(job);
        const Plan& plan = std::get<Plan>(outcome);
        EXPECT_TRUE(plan.Proved) << Describe(job);
        EXPECT_GE(plan.Count, plan.OneWayBest) << Describe(job);
        ASSERT_EQ(plantest::PlanFaults(job, plan), "") << Describe(job);
    }
}

TEST(Exhaustive, TheSearchCheckMeetsTheHandCheckedCases) {
    // The exhaustive search itself on cases worked out by hand (see PlannerTest).
    EXPECT_EQ(plantest::ExhaustiveBest({5, 5, 2, 3}), 3); // the pinwheel's 4 is no guillotine
    EXPECT_EQ(plantest::ExhaustiveBest({100, 10, 10, 10, 2, 0}), 8);
    EXPECT_EQ(plantest::ExhaustiveBest({30, 45, 20, 10, 0, 5}), 6);
    EXPECT_EQ(plantest::ExhaustiveBest({100, 10, 10, 6, 0, 0, 2}), 7);
    EXPECT_EQ(plantest::ExhaustiveBest({100, 30, 30, 100, 0, 0, 0, plantest::Turns::UprightOnly}),
              0);
}

} // namespace
