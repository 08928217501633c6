// What the press and the paper add to a plan: the sheets to print with spoilage and makeready,
// press sheets cut from a parent with the grain kept, the paper's cost, a margin at each edge,
// and the window's counts where its 32 bits wrap them round.

#include "PressPlan.h"
#include "CalcLayout.h"
#include "PlanCheck.h"
#include "PlanTexts.h"
#include "SheetChoice.h"
#include "SheetCopies.h"
#include "WideCounts.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace {

using namespace vendaro;
using namespace vendaro::plan;

TEST(SheetsToPrint, TheRunsSheetsWithTheSpoilageRoundedUpAndTheMakeready) {
    const struct {
        std::int64_t forRun;
        Percent spoilage;
        std::int32_t makeready;
        std::optional<std::int64_t> toPrint;
    } cases[] = {
        {38, {3, 0}, 20, 60},   // 1.14 sheets spoiled: 2
        {100, {0, 0}, 0, 100},  // nothing lost
        {100, {25, 1}, 0, 103}, // 2.5 %: 2.5 sheets, 3
        {40, {25, 1}, 0, 41},   // exactly 1
        {7, {1, 6}, 0, 8},      // a millionth of a percent is still a sheet
        {1, {100, 0}, 0, 2},
        {0, {10, 0}, 15, 15}, // the press is still set up
        {INT64_MAX / 2, {100, 0}, 0, INT64_MAX - 1},
        {INT64_MAX / 2 + 1, {100, 0}, 0, std::nullopt},
        {INT64_MAX - 5, {0, 0}, 10, std::nullopt},
        {INT64_MAX, {999'999'999'999'999'999, 6}, INT32_MAX, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SheetsToPrint(c.forRun, {c.spoilage, c.makeready}), c.toPrint)
            << c.forRun << " sheets, " << c.spoilage.Units << "e-" << c.spoilage.Decimals
            << " %, makeready " << c.makeready;
    EXPECT_EQ(ParentSheets(60, 4), 15);
    EXPECT_EQ(ParentSheets(61, 4), 16);
    EXPECT_EQ(ParentSheets(0, 4), 0);
    EXPECT_EQ(ParentSheets(INT64_MAX, 1), INT64_MAX);
}

TEST(Money, CostsAreExactAndShownWithThePricesDecimals) {
    const struct {
        Money each;
        std::int64_t count;
        std::optional<std::string> text;
    } cases[] = {
        {{12'500'000, 2}, 38, "475,00"}, {{125'000, 3}, 3, "0,375"},
        {{12'000'000, 0}, 5, "60"},      {{1, 6}, 7, "0,000007"},
        {{0, 1}, 1000, "0,0"},           {{INT64_MAX / 2, 6}, 3, std::nullopt},
        {{-125'000, 3}, 1, "-0,125"},    {{INT64_MIN, 6}, 1, "-9223372036854,775808"},
    };
    for (const auto& c : cases) {
        const auto cost = Times(c.each, c.count);
        ASSERT_EQ(cost.has_value(), c.text.has_value()) << c.each.Millionths;
        if (cost) {
            EXPECT_EQ(MoneyText(*cost, ','), *c.text);
        }
    }
    EXPECT_EQ(MoneyValue({100'000, 1}), 0.1);
    EXPECT_EQ(MoneyValue({379'620'000, 2}), 379.62);
    EXPECT_EQ(MoneyText({379'620'000, 2}, '.'), "379.62");
}

// A cut as its fields, to compare: the parent, the press sheets a parent, proved, their lie and
// the job's grain.
std::string Fields(const ParentCut& cut) {
    return std::to_string(cut.Parent.ShortSide) + "x" + std::to_string(cut.Parent.LongSide) + " " +
           std::to_string(cut.PerParent) + (cut.Proved ? " proved" : " not proved") + " lie " +
           std::to_string(static_cast<int>(cut.Lie)) + " job " +
           std::to_string(static_cast<int>(cut.JobGrain));
}

// The cuts of a parent: with the grain free, press sheets either way; with it set, all one way
// round, the job's rule turning with them.
TEST(ParentCuts, KeepTheGrainOfTheParent) {
    const SheetSize b1{707, 1000}, b2{500, 707};
    auto cuts =
        std::get<std::vector<ParentCut>>(ParentCuts(b1, b2, GrainRule::Any, plantest::Unhurried));
    ASSERT_EQ(cuts.size(), 1u);
    EXPECT_EQ(Fields(cuts[0]), Fields({b1, 2, true, GrainRule::Any, GrainRule::Any}));

    cuts = std::get<std::vector<ParentCut>>(
        ParentCuts(b1, b2, GrainRule::Upright, plantest::Unhurried));
    ASSERT_EQ(cuts.size(), 2u);
    EXPECT_EQ(Fields(cuts[0]), Fields({b1, 1, true, GrainRule::Upright, GrainRule::Upright}));
    EXPECT_EQ(Fields(cuts[1]), Fields({b1, 2, true, GrainRule::Turned, GrainRule::Turned}));
    cuts = std::get<std::vector<ParentCut>>(
        ParentCuts(b1, b2, GrainRule::Turned, plantest::Unhurried));
    EXPECT_EQ(cuts[0].JobGrain, GrainRule::Turned);
    EXPECT_EQ(cuts[1].JobGrain, GrainRule::Upright);

    // 700 x 1000 gives four SRA3 as it stands and three turned; SRA1 four; SRA0 none.
    const SheetSize sra3{320, 450};
    cuts = std::get<std::vector<ParentCut>>(
        ParentCuts({700, 1000}, sra3, GrainRule::Upright, plantest::Unhurried));
    EXPECT_EQ(cuts[0].PerParent, 4);
    EXPECT_EQ(cuts[1].PerParent, 3);
    EXPECT_EQ(std::get<std::vector<ParentCut>>(
                  ParentCuts({640, 900}, sra3, GrainRule::Any, plantest::Unhurried))[0]
                  .PerParent,
              4);
    EXPECT_EQ(std::get<std::vector<ParentCut>>(
                  ParentCuts(sra3, {900, 1280}, GrainRule::Any, plantest::Unhurried))[0]
                  .PerParent,
              0);

    EXPECT_EQ(std::get<NoPlan>(ParentCuts({0, 1000}, sra3, GrainRule::Any)).Message,
              texts::BadParentSheet);
    EXPECT_EQ(std::get<NoPlan>(ParentCuts(b1, {320, -450}, GrainRule::Any)).Message,
              texts::BadSheet);
    EXPECT_EQ(std::get<NoPlan>(ParentCuts({INT32_MAX, INT32_MAX}, {1, 1}, GrainRule::Any)).Message,
              texts::TooManyPressSheets);
}

PressPlan Pressed(const SheetSize& sheet, const LayoutInput& layout, const PlanOptions& options,
                  const PressSetup& setup,
                  const std::optional<SheetMargins>& margins = std::nullopt) {
    auto outcome = PlanForPress(sheet, margins, layout, options, setup, plantest::Unhurried);
    if (const auto* no = std::get_if<NoPlan>(&outcome))
        ADD_FAILURE() << "no plan: " << no->Message;
    return std::get_if<PressPlan>(&outcome) ? std::get<PressPlan>(outcome) : PressPlan{};
}

TEST(PlanForPress, FiguresOfTheRun) {
    // SRA3 with the window's margins: 27 copies of 90 x 50 a sheet, 38 sheets for 1000.
    const PressPlan pressed = Pressed({320, 450}, {0, 90, 50, 4, 4, 1000}, {},
                                      {{{3, 0}, 20}, std::nullopt, Money{12'500'000, 2}});
    EXPECT_EQ(pressed.Sheet.Layout.Count, 27);
    EXPECT_EQ(pressed.Figures.SheetsForRun, SheetsForRun(27, 1000));
    EXPECT_EQ(pressed.Figures.SheetsToPrint, 60);
    EXPECT_FALSE(pressed.Figures.Cut);
    EXPECT_FALSE(pressed.Figures.ParentSheets);
    EXPECT_EQ(pressed.Figures.Cost, (Money{750'000'000, 2}));
    EXPECT_EQ(pressed.Figures.Message, "");
    // The same plan as without the press.
    const auto alone = PlanSheet({320, 450}, {0, 90, 50, 4, 4, 1000}, {}, plantest::Unhurried);
    EXPECT_EQ(pressed.Sheet.Layout, std::get<SheetPlan>(alone).Layout);

    // No copy: no sheets, no cost, and the plan's own message says why.
    const PressPlan none =
        Pressed({320, 450}, {0, 900, 50, 4, 4, 1000}, {}, {{}, SheetSize{700, 1000}, Money{1, 6}});
    EXPECT_EQ(none.Sheet.Layout.Count, 0);
    EXPECT_FALSE(none.Figures.SheetsForRun || none.Figures.SheetsToPrint ||
                 none.Figures.ParentSheets || none.Figures.Cost);
    EXPECT_EQ(none.Figures.Message, "");

    // A parent that takes no press sheet, a cost past 64 bits.
    const PressPlan small =
        Pressed({320, 450}, {0, 90, 50, 4, 4, 1000}, {}, {{}, SheetSize{300, 400}, std::nullopt});
    EXPECT_EQ(small.Figures.Cut->PerParent, 0);
    EXPECT_FALSE(small.Figures.ParentSheets);
    EXPECT_EQ(small.Figures.Message, texts::NoPressSheetOnParent);
    const PressPlan dear = Pressed({320, 450}, {0, 90, 50, 4, 4, INT32_MAX}, {},
                                   {{}, std::nullopt, Money{INT64_MAX / 2, 0}});
    EXPECT_FALSE(dear.Figures.Cost);
    EXPECT_EQ(dear.Figures.Message, texts::CostOutOfRange);
}

TEST(PlanForPress, TheCutOfFewestParentSheetsWithTheGrainItGives) {
    // B2 from B1 with the grain upright: as B1 stands one B2 (136 copies of 60 x 40, 8 sheets,
    // 8 parents), turned two, on which the copies must lie turned (132, 8 sheets, 4 parents).
    const PressPlan pressed =
        Pressed({500, 707}, {0, 60, 40, 4, 4, 1000}, {0, 0, 0, GrainRule::Upright},
                {{}, SheetSize{707, 1000}, {}});
    ASSERT_TRUE(pressed.Figures.Cut);
    EXPECT_EQ(pressed.Figures.Cut->Lie, GrainRule::Turned);
    EXPECT_EQ(pressed.Figures.Cut->PerParent, 2);
    EXPECT_EQ(pressed.Figures.ParentSheets, 4);
    EXPECT_EQ(pressed.Sheet.Job.Options.Grain, GrainRule::Turned);
    EXPECT_EQ(pressed.Sheet.Layout.Count, 132);
    for (const Block& block : pressed.Sheet.Layout.Blocks)
        EXPECT_TRUE(block.Turned);
    EXPECT_EQ(plantest::PlanFaults(pressed.Sheet.Job, pressed.Sheet.Layout), "");

    // A tie goes to press sheets as the parent stands.
    const PressPlan tie = Pressed({500, 500}, {0, 90, 50, 4, 4, 1000},
                                  {0, 0, 0, GrainRule::Upright}, {{}, SheetSize{1000, 1000}, {}});
    EXPECT_EQ(tie.Figures.Cut->Lie, GrainRule::Upright);
    EXPECT_EQ(tie.Sheet.Job.Options.Grain, GrainRule::Upright);

    // With the grain free, press sheets lie either way and the job keeps its rule.
    const PressPlan free =
        Pressed({500, 707}, {0, 60, 40, 4, 4, 1000}, {}, {{}, SheetSize{707, 1000}, {}});
    EXPECT_EQ(free.Figures.Cut->Lie, GrainRule::Any);
    EXPECT_EQ(free.Figures.Cut->PerParent, 2);
    EXPECT_EQ(free.Sheet.Job.Options.Grain, GrainRule::Any);
}

// A margin at each edge: the usable area from (left, top), the copies inside it, the counts as
// with the two margins of the window that add up to them.
TEST(SheetMargins, TheUsableAreaStartsAtTheLeftAndTopMargins) {
    const SheetMargins margins{12, 3, 5, 2};
    const LayoutInput layout{0, 55, 85, 0, 0, 500};
    const PlanOptions options{2, 3, 1, GrainRule::Any};
    const auto outcome = PlanSheet({320, 450}, margins, layout, options, plantest::Unhurried);
    ASSERT_TRUE(std::holds_alternative<SheetPlan>(outcome));
    const SheetPlan& planned = std::get<SheetPlan>(outcome);
    EXPECT_EQ(planned.Origin, (SheetPoint{20, 120}));
    EXPECT_EQ(planned.Job.Across, 315);
    EXPECT_EQ(planned.Job.Down, 433);
    const auto sums = PlanSheet({320, 450}, {0, 55, 85, 5, 17, 500}, options, plantest::Unhurried);
    EXPECT_EQ(planned.Layout, std::get<SheetPlan>(sums).Layout);
    for (const SheetCopy& copy : CopiesOnSheet(planned)) {
        EXPECT_GE(copy.Bleed.X, 20);
        EXPECT_GE(copy.Bleed.Y, 120);
        EXPECT_LE(copy.Bleed.X + copy.Bleed.Width, 3200 - 30);
        EXPECT_LE(copy.Bleed.Y + copy.Bleed.Height, 4500 - 50);
    }

    const struct {
        SheetMargins margins;
        std::string_view message;
    } faults[] = {
        {{-1, 0, 0, 0}, texts::NegativeTopMargin},
        {{0, -1, 0, 0}, texts::NegativeRightMargin},
        {{0, 0, INT32_MIN, 0}, texts::NegativeBottomMargin},
        {{0, 0, 0, -1}, texts::NegativeLeftMargin},
        {{0, INT32_MAX, 0, INT32_MAX}, texts::AcrossNotPositive},
        {{INT32_MAX, 0, 1, 0}, texts::DownNotPositive},
        {{0, 160, 0, 160}, texts::AcrossNotPositive},
    };
    for (const auto& f : faults)
        EXPECT_EQ(std::get<NoPlan>(PlanSheet({320, 450}, f.margins, layout, options)).Message,
                  f.message);
    EXPECT_EQ(std::get<NoPlan>(PlanSheet({0, 450}, margins, layout, options)).Message,
              texts::BadSheet);
}

// Where the window's 32-bit counts wrap round, the wide ones are what they stand for.
TEST(WideCounts, WhereTheWindowsCountsPass32Bits) {
    const struct {
        SheetSize sheet;
        LayoutInput layout;
        std::optional<WideCounts> wide;
    } cases[] = {
        {{297, 420}, {0, 90, 50, 4, 4, 100}, std::nullopt},
        {{100000, 100000}, {0, 1, 1, 0, 0, 100}, WideCounts{10'000'000'000, 10'000'000'000}},
        {{2'000'000'000, 2}, {0, 1, 1, 0, 0, 100}, WideCounts{4'000'000'000, 4'000'000'000}},
        {{100000, 100000}, {0, 1, 3, 0, 0, 100}, WideCounts{3'333'300'000, 3'333'300'000}},
        {{65536, 32768}, {0, 1, 1, 0, 0, 100}, WideCounts{2'147'483'648, 2'147'483'648}},
        {{65535, 32768}, {0, 1, 1, 0, 0, 100}, std::nullopt}, // 2^31 - 32768 fits
        {{100000, 100000}, {0, -1, 1, 0, 0, 100}, std::nullopt},
        {{100000, 100000}, {0, 1, 1, 100000, 0, 100}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto wide = CountsBeyond32Bits(c.sheet, c.layout);
        EXPECT_EQ(wide, c.wide) << c.sheet.ShortSide << "x" << c.sheet.LongSide;
        if (!wide)
            continue;
        // The window's figures are the wide counts wrapped round to 32 bits.
        const PerSheetCounts window = CountPerSheet(c.sheet, c.layout);
        EXPECT_EQ(window.NumForPrtret,
                  static_cast<std::int32_t>(static_cast<std::uint32_t>(wide->Portrait)));
        EXPECT_EQ(window.NumForLndscpe,
                  static_cast<std::int32_t>(static_cast<std::uint32_t>(wide->Landscape)));
    }
}

TEST(SheetChoice, TheCheapestOfThoseThatHaveACost) {
    const std::vector<SheetCandidate> sheets = {{{320, 450}, 27, Money{475'000'000, 2}},
                                                {{500, 707}, 63, std::nullopt},
                                                {{320, 450}, 27, Money{379'620'000, 2}},
                                                {{330, 487}, 0, Money{1, 6}},
                                                {{320, 450}, 27, Money{379'620'000, 2}}};
    const SheetChoice choice = ChooseSheets(sheets, 1000);
    EXPECT_EQ(choice.Cheapest, 2u); // not the sheet of no copy; a tie to the earlier
    EXPECT_EQ(choice.FewestSheets, 1u);
    EXPECT_FALSE(ChooseSheets(std::vector<SheetCandidate>{{{320, 450}, 27}}, 1000).Cheapest);
}

} // namespace
