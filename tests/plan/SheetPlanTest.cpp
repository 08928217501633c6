// A job planned on a sheet: the usable area exactly as the calculation works it out, the run
// split exactly as it splits a run, and the plan's one-way best as the window's best count.

#include "SheetPlan.h"
#include "CalcLayout.h"
#include "SheetCopies.h"
#include "Int32.h"
#include "PlanCheck.h"
#include "PlanTexts.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace vendaro;
using namespace vendaro::plan;

constexpr std::int32_t A3 = 0;
constexpr std::int32_t A4 = 1;

// PlanSheet answers with either a SheetPlan or a NoPlan. An unexpected NoPlan is recorded as a
// failure that does not stop the test, since gtest's ASSERT macros cannot be used in a function
// that returns a value. The caller then gets a default SheetPlan, so its own checks still run, on
// a plan that was never made.
SheetPlan Planned(const SheetSize& sheet, const LayoutInput& layout,
                  const PlanOptions& options = {}) {
    auto outcome = PlanSheet(sheet, layout, options, plantest::Unhurried);
    if (const auto* no = std::get_if<NoPlan>(&outcome))
        ADD_FAILURE() << "no plan: " << no->Message;
    return std::get_if<SheetPlan>(&outcome) ? std::get<SheetPlan>(outcome) : SheetPlan{};
}

TEST(SheetPlan, UsableAreaAndOneWayBestAreTheCalculations) {
    // Both formats and sheets given by their sides (wider than high too), with margins from
    // none to most of the side, and copies of many sizes. (A margin below 0 is no plan.)
    const SheetSize sheets[] = {
        SetSheetSize(A3), SetSheetSize(A4), {320, 450}, {450, 320}, {500, 350}};
    for (const SheetSize& sheet : sheets) {
        for (const std::int32_t h : {0, 4, 13, 190}) {
            for (const std::int32_t v : {0, 4, 21, 270}) {
                for (const std::int32_t width : {17, 37, 90, 148, 300}) {
                    const LayoutInput layout{0, width, 55, h, v, 100};
                    const SheetPlan planned = Planned(sheet, layout);
                    EXPECT_EQ(planned.Job.Across, int32::Sub(sheet.ShortSide, h));
                    EXPECT_EQ(planned.Job.Down, int32::Sub(sheet.LongSide, v));
                    EXPECT_EQ(planned.Layout.OneWayBest, CountPerSheet(sheet, layout).NumPerSheet)
                        << sheet.ShortSide << "x" << sheet.LongSide << " margins " << h << " " << v
                        << " copy " << width << "x55";
                    EXPECT_GE(planned.Layout.Gain, 0);
                    EXPECT_EQ(plantest::PlanFaults(planned.Job, planned.Layout), "");
                }
            }
        }
    }
}

// This overload takes the sheet from the format row in the layout instead of from the caller, so
// the test also checks the sides that were found.
TEST(SheetPlan, FormatRowIsLookedUpAsTheCalculationDoes) {
    const LayoutInput layout{A3, 90, 50, 8, 8, 100};
    const auto byRow = PlanSheet(layout, {}, plantest::Unhurried);
    ASSERT_TRUE(std::holds_alternative<SheetPlan>(byRow));
    const SheetPlan& planned = std::get<SheetPlan>(byRow);
    EXPECT_EQ(planned.Sheet.ShortSide, 297);
    EXPECT_EQ(planned.Sheet.LongSide, 420);
    EXPECT_EQ(planned.Job.Across, 289); // each margin taken once
    EXPECT_EQ(planned.Job.Down, 412);
    // Upright copies give 289 / 90 = 3 across and 412 / 50 = 8 down, 24 in all. Turned ones give 5
    // by 4, only 20. The plan's 25 is therefore one more than the best one-way count, which is the
    // Gain of 1 below.
    EXPECT_EQ(planned.Layout.Count, 25);
    EXPECT_EQ(planned.Layout.Gain, 1);
    ASSERT_TRUE(planned.Run);
    // The run is divided by the plan's own count: 100 copies at 25 a sheet are 4 full sheets
    // holding 100, with 0 left. At the one-way count of 24 it would be 4 sheets, 96 and 4.
    EXPECT_EQ(*planned.Run, (RunSplit{4, 100, 0}));
    // Rows 2 and -1 lie just outside the two formats, one on each side. If a plan came back,
    // std::get would throw and the test would fail.
    EXPECT_EQ(std::get<NoPlan>(PlanSheet({2, 90, 50, 4, 4, 100}, {})).Message, texts::BadSheet);
    EXPECT_EQ(std::get<NoPlan>(PlanSheet({-1, 90, 50, 4, 4, 100}, {})).Message, texts::BadSheet);
}

// One refused job and the message it must give. The name also becomes the test's name, so it has
// to be unique and made of letters, digits and underscores.
struct SheetReject {
    const char* name;
    SheetSize sheet;
    LayoutInput layout;
    PlanOptions options;
    std::string_view message;
};

// gtest prints a parameter through this operator when a row fails, so the report shows the row's
// name instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const SheetReject& c) {
    return os << c.name;
}

class NoSheetPlan : public ::testing::TestWithParam<SheetReject> {};

// The rows separate an area that is too small from one that cannot be computed. A margin of 297 on
// a side of 297 leaves 0, which is not positive. A margin of INT32_MIN would leave 2147483945,
// past INT32_MAX, and has to be reported as out of range.
TEST_P(NoSheetPlan, ItsMessage) {
    const SheetReject& c = GetParam();
    const auto outcome = PlanSheet(c.sheet, c.layout, c.options, plantest::Unhurried);
    ASSERT_TRUE(std::holds_alternative<NoPlan>(outcome));
    EXPECT_EQ(std::get<NoPlan>(outcome).Message, c.message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(SheetPlan, NoSheetPlan, ::testing::Values(
    SheetReject{"no_side", {0, 420}, {0, 90, 50, 4, 4, 100}, {}, texts::BadSheet},
    SheetReject{"negative_side", {297, -420}, {0, 90, 50, 4, 4, 100}, {}, texts::BadSheet},
    SheetReject{"margin_the_side", {297, 420}, {0, 90, 50, 297, 4, 100}, {}, texts::AcrossNotPositive},
    SheetReject{"margin_past_the_side", {297, 420}, {0, 90, 50, 300, 4, 100}, {}, texts::AcrossNotPositive},
    // The window widens the sheet by a margin below 0; a press has no such sheet.
    SheetReject{"negative_margin", {297, 420}, {0, 90, 50, -10, 0, 100}, {}, texts::NegativeHorizField},
    SheetReject{"negative_vertical_margin", {297, 420}, {0, 90, 50, 4, -1, 100}, {}, texts::NegativeVertField},
    SheetReject{"margin_that_wraps", {297, 420}, {0, 90, 50, INT32_MIN, 4, 100}, {}, texts::NegativeHorizField},
    SheetReject{"vertical_margin_that_wraps", {297, 420}, {0, 90, 50, 4, INT32_MIN + 400, 100}, {}, texts::NegativeVertField},
    SheetReject{"negative_run", {297, 420}, {0, 90, 50, 4, 4, -1}, {}, texts::NegativeRun},
    SheetReject{"negative_run_on_a_sheet_of_no_copy", {297, 420}, {0, 500, 500, 4, 4, INT32_MIN}, {}, texts::NegativeRun},
    SheetReject{"vertical_margin_the_side", {297, 420}, {0, 90, 50, 4, 420, 100}, {}, texts::DownNotPositive},
    SheetReject{"negative_copy", {297, 420}, {0, -90, 50, 4, 4, 100}, {}, texts::WidthNotPositive},
    SheetReject{"negative_gap", {297, 420}, {0, 90, 50, 4, 4, 100}, {0, -3, 0, GrainRule::Any}, texts::NegativeGapDown}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(SheetPlan, NoCopyIsAPlanOfNoneWithTheRunUndivided) {
    const SheetPlan planned = Planned(SetSheetSize(A4), {A4, 500, 50, 4, 4, 100});
    EXPECT_EQ(planned.Layout.Count, 0);
    EXPECT_TRUE(planned.Layout.Proved);
    EXPECT_TRUE(planned.Layout.Nodes.empty());
    EXPECT_FALSE(planned.Run);
    // Bleed can leave no room where the window finds some.
    const SheetPlan bled =
        Planned(SetSheetSize(A4), {A4, 200, 200, 4, 4, 100}, {0, 0, 10, GrainRule::Any});
    EXPECT_EQ(bled.Layout.Count, 0);
    EXPECT_FALSE(bled.Run);
}

TEST(RunSplit, SplitsARunExactlyAsTheCalculation) {
    // Every outcome of the calculation that divides a run, negative counts and runs and the
    // one quotient that does not fit 32 bits among them.
    const LayoutInput inputs[] = {{A3, 90, 50, 4, 4, 100},
                                  {A4, 90, 50, 4, 4, 100},
                                  {A3, 90, 50, 4, 4, -100},
                                  {A3, 90, 50, 4, 4, -7},
                                  {A3, 90, 50, 400, 4, 100},
                                  {A3, -90, 50, 4, 4, 100},
                                  {A3, 1, 1, 0, 0, INT32_MAX},
                                  {A3, 1, 1, 0, 0, INT32_MIN},
                                  {A3, -250, 250, 4, 4, INT32_MIN},
                                  {A3, -250, 250, 4, 4, INT32_MAX},
                                  {A4, 3, 7, 0, 0, 0},
                                  {A3, 297, 420, 0, 0, 100}};
    for (const LayoutInput& input : inputs) {
        // The split is given the count the calculation itself found, so only the division is
        // compared. INT32_MIN over a count of -1 is the case whose true quotient, 2147483648, does
        // not fit.
        const LayoutOutcome outcome = CalcLayout(input);
        const auto* result = std::get_if<LayoutResult>(&outcome);
        ASSERT_NE(result, nullptr);
        const std::optional<RunSplit> split = SplitRun(result->NumPerSheet, input.Tiraj);
        ASSERT_TRUE(split);
        EXPECT_EQ(*split, (RunSplit{result->MakedPages, result->PiecesOnPages, result->Ostatok}))
            << result->NumPerSheet << " a sheet, run " << input.Tiraj;
    }
    // A count of 0 gives no split whatever the run is, even 0. A run of 0 with a real count does
    // split, as the row with 3 by 7 copies shows.
    EXPECT_FALSE(SplitRun(0, 100));
    EXPECT_FALSE(SplitRun(0, 0));
}

} // namespace

// The copies on the sheet itself: as many as the plan counts, every trim box inside the usable
// area where the margins put it (half of each margin in, so an odd margin starts half a
// millimetre in), turned ones a quarter turn round, the bleed box the trim grown by the bleed.
TEST(CopiesOnSheet, WhereTheMarginsPutTheUsableArea) {
    struct Case {
        SheetSize sheet;
        LayoutInput layout;
        PlanOptions options;
    };
    const Case cases[] = {
        {{297, 420}, {0, 90, 50, 4, 4, 100}, {}},
        {{297, 420}, {0, 90, 50, 5, 7, 100}, {}},
        {{320, 450}, {0, 55, 85, 10, 10, 500}, {3, 5, 2, GrainRule::Any}},
        {{210, 297}, {0, 60, 40, 9, 0, 100}, {0, 0, 3, GrainRule::Turned}},
    };
    for (const Case& c : cases) {
        const SheetPlan planned = Planned(c.sheet, c.layout, c.options);
        const std::vector<SheetCopy> copies = CopiesOnSheet(planned);
        ASSERT_EQ(copies.size(), static_cast<std::size_t>(planned.Layout.Count));
        const Tenths left = c.layout.HorizField * 5, top = c.layout.VertField * 5;
        EXPECT_EQ(planned.Origin, (SheetPoint{left, top}));
        const Tenths right = left + planned.Job.Across * 10, bottom = top + planned.Job.Down * 10;
        const Tenths bleed = c.options.Bleed * 10;
        for (const SheetCopy& copy : copies) {
            const Tenths across = (copy.Turned ? c.layout.Height : c.layout.Width) * 10;
            const Tenths down = (copy.Turned ? c.layout.Width : c.layout.Height) * 10;
            EXPECT_EQ(copy.Trim.Width, across);
            EXPECT_EQ(copy.Trim.Height, down);
            EXPECT_EQ(copy.Bleed, (SheetRect{copy.Trim.X - bleed, copy.Trim.Y - bleed,
                                             across + 2 * bleed, down + 2 * bleed}));
            EXPECT_GE(copy.Bleed.X, left);
            EXPECT_GE(copy.Bleed.Y, top);
            EXPECT_LE(copy.Bleed.X + copy.Bleed.Width, right);
            EXPECT_LE(copy.Bleed.Y + copy.Bleed.Height, bottom);
            EXPECT_TRUE(copy.Turned || c.options.Grain != GrainRule::Turned);
        }
    }
}
