// The cut program: every stroke made on the paper by a checker of its own (CutCheck), the
// counts of hand-worked sheets, and what the program tells the cutter.

#include "CutProgram.h"
#include "CutCheck.h"
#include "PlanCheck.h"
#include "SheetPlan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using namespace vendaro;
using namespace vendaro::plan;

SheetPlan Planned(const SheetSize& sheet, const LayoutInput& layout,
                  const PlanOptions& options = {}) {
    auto outcome = PlanSheet(sheet, layout, options, plantest::Unhurried);
    if (!std::holds_alternative<SheetPlan>(outcome))
        throw std::runtime_error("no plan");
    return std::get<SheetPlan>(std::move(outcome));
}

// The program of the plan, checked on the paper; its strokes.
std::vector<Stroke> CheckedProgram(const SheetPlan& planned) {
    const CutTree tree = CutTreeOf(planned);
    const std::vector<Stroke> strokes = CutStrokes(tree);
    EXPECT_EQ(plantest::CutFaults(tree.Sheet, plantest::TrimBoxes(planned), strokes), "");
    EXPECT_EQ(static_cast<std::int64_t>(strokes.size()), StrokeCount(tree));
    return strokes;
}

struct CountCase {
    const char* name;
    SheetSize sheet;
    LayoutInput layout;
    PlanOptions options;
    std::int64_t strokes;
};

std::ostream& operator<<(std::ostream& os, const CountCase& c) {
    return os << c.name;
}

class HandCounted : public ::testing::TestWithParam<CountCase> {};

TEST_P(HandCounted, StrokesOfTheProgram) {
    const CountCase& c = GetParam();
    EXPECT_EQ(
        static_cast<std::int64_t>(CheckedProgram(Planned(c.sheet, c.layout, c.options)).size()),
        c.strokes);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(CutProgram, HandCounted, ::testing::Values(
    // Four copies filling the sheet: one stroke down the middle, one across each half.
    CountCase{"grid_fills_the_sheet", {100, 100}, {0, 50, 50, 0, 0, 1}, {}, 3},
    // One copy in the middle of its margins: a trim on each side.
    CountCase{"one_copy_in_its_margins", {100, 100}, {0, 50, 50, 20, 20, 1}, {}, 4},
    // Bleed: the sheet trimmed to the outer trim edges (4), two strokes either side of the
    // bleed between the columns (2), and the same in each column (2 × 2).
    CountCase{"bleed_between_and_around", {120, 120}, {0, 50, 50, 0, 0, 1}, {0, 0, 2, GrainRule::Any}, 10},
    // A gap across only: the two columns apart (2), each column into its two copies (1 + 1);
    // rows first would take 1 + 2 × 2.
    CountCase{"gap_across_columns_first", {102, 100}, {0, 50, 50, 0, 0, 1}, {2, 0, 0, GrainRule::Any}, 4},
    // The same gap down: rows first.
    CountCase{"gap_down_rows_first", {100, 102}, {0, 50, 50, 0, 0, 1}, {0, 2, 0, GrainRule::Any}, 4}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(CutProgram, EveryPlanIsCutSoundly) {
    // Sheets with margins, gaps, bleed and grain, small enough to check every stroke.
    std::uint64_t state = 26;
    const auto between = [&state](int low, int high) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return low + static_cast<int>((state >> 33) % static_cast<std::uint64_t>(high - low + 1));
    };
    int mixed = 0;
    for (int i = 0; i < 300; ++i) {
        const SheetSize sheet{between(40, 330), between(40, 460)};
        const LayoutInput layout{
            0, between(8, 120), between(8, 120), between(0, 12), between(0, 12), 1};
        const PlanOptions options{between(0, 1) * between(0, 5), between(0, 1) * between(0, 5),
                                  between(0, 2) == 0 ? between(1, 3) : 0,
                                  between(0, 5) == 0 ? GrainRule::Upright : GrainRule::Any};
        const auto outcome = PlanSheet(sheet, layout, options, plantest::Unhurried);
        if (!std::holds_alternative<SheetPlan>(outcome))
            continue;
        const SheetPlan& planned = std::get<SheetPlan>(outcome);
        SCOPED_TRACE(std::to_string(sheet.ShortSide) + "x" + std::to_string(sheet.LongSide) +
                     " copy " + std::to_string(layout.Width) + "x" + std::to_string(layout.Height));
        const std::vector<Stroke> strokes = CheckedProgram(planned);
        if (planned.Layout.Count == 0) {
            EXPECT_TRUE(strokes.empty());
        }
        mixed += planned.Layout.Gain > 0;
    }
    EXPECT_GT(mixed, 10);
}

TEST(CutProgram, TellsTheCutterWhatStaysAndWhatComesOff) {
    // 120 by 120 with bleed 2: the left margin's 2 mm come off first, with the sheet's right
    // edge at the gauge 118 mm from the knife; then, a quarter turn on, the top's 2 mm, the
    // bottom edge at the gauge.
    const std::vector<Stroke> strokes =
        CheckedProgram(Planned({120, 120}, {0, 50, 50, 0, 0, 1}, {0, 0, 2, GrainRule::Any}));
    ASSERT_GE(strokes.size(), 2u);
    EXPECT_EQ(strokes[0].What, Removed::Waste);
    EXPECT_EQ(strokes[0].Edge, GaugeEdge::Right);
    EXPECT_EQ(strokes[0].Gauge, 1180);
    EXPECT_EQ(strokes[0].Off, (SheetRect{0, 0, 20, 1200}));
    EXPECT_EQ(strokes[1].Turning, Turn::Quarter);
    EXPECT_EQ(strokes[1].Edge, GaugeEdge::Bottom);
    EXPECT_EQ(strokes[1].Gauge, 1180);
    EXPECT_EQ(strokes[1].Off, (SheetRect{20, 0, 1180, 20}));
    // Every copy comes off or stays as a finished copy; pieces set aside are taken up later.
    int copies = 0, takenUp = 0;
    for (const Stroke& s : strokes) {
        copies += s.What == Removed::Copy;
        takenUp += s.TakenUp.has_value();
    }
    EXPECT_GT(copies, 0);
    EXPECT_GT(takenUp, 0);
}

TEST(CutProgram, NoCopyNoStroke) {
    const SheetPlan none = Planned({100, 100}, {0, 500, 50, 0, 0, 1});
    EXPECT_TRUE(CutStrokes(CutTreeOf(none)).empty());
    EXPECT_EQ(StrokeCount(CutTreeOf(none)), 0);
}

} // namespace
