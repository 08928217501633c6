// The fewest strokes: of the plans with the most copies, the planner's takes as few strokes as
// the exhaustive search's best on small sheets (margins, gaps, bleed and grain of every kind),
// its program is sound, and it is proved; where the budget runs out it is not.

#include "CutCheck.h"
#include "CutProgram.h"
#include "ExhaustiveSearch.h"
#include "PlanCheck.h"
#include "SheetPlan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using namespace vendaro;
using namespace vendaro::plan;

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

struct SmallSheetJob {
    SheetSize sheet;
    LayoutInput layout;
    PlanOptions options;
    std::optional<SheetMargins> margins; // each edge its own, instead of the layout's two
};

std::variant<SheetPlan, NoPlan> PlanOf(const SmallSheetJob& j, PlanGoal goal) {
    if (j.margins)
        return PlanSheet(j.sheet, *j.margins, j.layout, j.options, plantest::Unhurried, goal);
    return PlanSheet(j.sheet, j.layout, j.options, plantest::Unhurried, goal);
}

std::string Describe(const SmallSheetJob& j) {
    return std::to_string(j.sheet.ShortSide) + "x" + std::to_string(j.sheet.LongSide) +
           " margins " + std::to_string(j.layout.HorizField) + "," +
           std::to_string(j.layout.VertField) + " copy " + std::to_string(j.layout.Width) + "x" +
           std::to_string(j.layout.Height) + " gap " + std::to_string(j.options.GapAcross) + "x" +
           std::to_string(j.options.GapDown) + " bleed " + std::to_string(j.options.Bleed) +
           " grain " + std::to_string(static_cast<int>(j.options.Grain)) +
           (j.margins
                ? " margins " + std::to_string(j.margins->Top) + "," +
                      std::to_string(j.margins->Right) + "," + std::to_string(j.margins->Bottom) +
                      "," + std::to_string(j.margins->Left)
                : std::string());
}

SmallSheetJob RandomJob(Dice& dice) {
    SmallSheetJob j;
    j.sheet = {dice.Between(8, 36), dice.Between(8, 36)};
    // Margins of 0 on some sheets, where copies can reach the edge and save its trim; odd ones
    // on others, which put the area half a millimetre in.
    const bool edges = dice.Between(0, 2) == 0;
    j.layout = {0,
                dice.Between(2, 14),
                dice.Between(2, 14),
                edges ? 0 : dice.Between(0, 5),
                edges ? 0 : dice.Between(0, 5),
                1};
    if (dice.Between(0, 1)) {
        j.options.GapAcross = dice.Between(0, 3);
        j.options.GapDown = dice.Between(0, 3);
    }
    if (dice.Between(0, 4) == 0)
        j.options.Bleed = 1;
    const int grain = dice.Between(0, 7);
    j.options.Grain = grain == 0   ? GrainRule::Upright
                      : grain == 1 ? GrainRule::Turned
                                   : GrainRule::Any;
    // A third with a margin of its own at each edge, some of them 0.
    if (dice.Between(0, 2) == 0)
        j.margins = SheetMargins{dice.Between(0, 4) * dice.Between(0, 1), dice.Between(0, 4),
                                 dice.Between(0, 4) * dice.Between(0, 1), dice.Between(0, 4)};
    return j;
}

TEST(FewestCuts, PlannerTakesAsFewStrokesAsTheExhaustiveSearch) {
    Dice dice(2611);
    int fewer = 0; // jobs where the plan of most copies alone takes more strokes
    int tested = 0;
    for (int i = 0; i < 360; ++i) {
        const SmallSheetJob j = RandomJob(dice);
        const auto outcome = PlanOf(j, PlanGoal::FewestCuts);
        if (!std::holds_alternative<SheetPlan>(outcome))
            continue; // no usable area left
        const SheetPlan& planned = std::get<SheetPlan>(outcome);
        if (planned.Layout.Count == 0)
            continue;
        ++tested;
        SCOPED_TRACE(Describe(j));
        const plantest::FewestCuts best = plantest::ExhaustiveFewestCuts(
            plantest::AsSmallJob(planned.Job),
            {j.sheet.ShortSide, j.sheet.LongSide, static_cast<int>(planned.Origin.X),
             static_cast<int>(planned.Origin.Y)});
        ASSERT_EQ(planned.Layout.Count, best.copies);
        EXPECT_TRUE(planned.Layout.FewestCuts);
        const CutTree tree = CutTreeOf(planned);
        EXPECT_EQ(StrokeCount(tree), best.strokes);
        const std::vector<Stroke> strokes = CutStrokes(tree);
        EXPECT_EQ(static_cast<std::int64_t>(strokes.size()), best.strokes);
        ASSERT_EQ(plantest::CutFaults(tree.Sheet, plantest::TrimBoxes(planned), strokes), "");
        ASSERT_EQ(plantest::PlanFaults(planned.Job, planned.Layout), "");

        const auto most = PlanOf(j, PlanGoal::MostCopies);
        const SheetPlan& plain = std::get<SheetPlan>(most);
        EXPECT_FALSE(plain.Layout.FewestCuts) << "only asked for the most copies";
        EXPECT_GE(StrokeCount(CutTreeOf(plain)), best.strokes);
        fewer += StrokeCount(CutTreeOf(plain)) > best.strokes;
    }
    EXPECT_GT(tested, 250);
    EXPECT_GE(fewer, 5) << "the jobs should include some where the choice saves strokes";
}

TEST(FewestCuts, TheExhaustiveSearchMeetsHandCountedSheets) {
    // 2 by 2 copies filling 10 by 10: three strokes. With 1 mm margins all round: four trims
    // more. With bleed 1 on 14 by 14: four trims, two strokes either side of the bleed
    // between the columns and the same in each column.
    EXPECT_EQ(plantest::ExhaustiveFewestCuts({10, 10, 5, 5}, {10, 10, 0, 0}).strokes, 3);
    EXPECT_EQ(plantest::ExhaustiveFewestCuts({10, 10, 5, 5}, {12, 12, 10, 10}).strokes, 7);
    const plantest::FewestCuts bled =
        plantest::ExhaustiveFewestCuts({14, 14, 5, 5, 0, 0, 1}, {14, 14, 0, 0});
    EXPECT_EQ(bled.copies, 4);
    EXPECT_EQ(bled.strokes, 10);
}

TEST(FewestCuts, OutOfWorkKeepsTheMostCopiesUnprovedFewest) {
    // Enough work for the count, none left for the strokes: the plan is still the most copies.
    const SheetSize sheet{300, 300};
    const LayoutInput layout{0, 20, 21, 0, 0, 1};
    WorkBudget answer(UnboundedWork);
    SearchLimits counted;
    counted.Answer = &answer;
    const auto most = PlanSheet(sheet, layout, {}, counted);
    const std::int64_t countWork = answer.Spent();
    const auto cut = PlanSheet(sheet, layout, {}, {countWork}, PlanGoal::FewestCuts);
    const SheetPlan& planned = std::get<SheetPlan>(cut);
    EXPECT_TRUE(planned.Layout.Proved);
    EXPECT_FALSE(planned.Layout.FewestCuts);
    EXPECT_EQ(planned.Layout.Count, std::get<SheetPlan>(most).Layout.Count);
    const auto full = PlanSheet(sheet, layout, {}, plantest::Unhurried, PlanGoal::FewestCuts);
    EXPECT_TRUE(std::get<SheetPlan>(full).Layout.FewestCuts);
}

} // namespace
