#include "CalcLayout.h"
#include "PaperFormat.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace vendaro;

constexpr std::int32_t A3 = 0;
constexpr std::int32_t A4 = 1;

TEST(PaperFormats, TableRowsAndOutOfTableIndex) {
    EXPECT_EQ(PaperFormats[0].ListText, "A3 (420, 297)");
    EXPECT_EQ(PaperFormats[1].ListText, "A4 (210, 297)");
    EXPECT_EQ(SetSheetSize(A3).ShortSide, 297);
    EXPECT_EQ(SetSheetSize(A3).LongSide, 420);
    EXPECT_EQ(SetSheetSize(A4).ShortSide, 210);
    EXPECT_EQ(SetSheetSize(A4).LongSide, 297);
    for (std::int32_t index : {-1, 2, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(SetSheetSize(index).ShortSide, 0) << index;
        EXPECT_EQ(SetSheetSize(index).LongSide, 0) << index;
        EXPECT_EQ(FormatListText(index), "") << index;
    }
}

struct LayoutCase {
    const char* name;
    LayoutInput input;
    // Expected: the six results; for a no-copy case only the first three count.
    LayoutResult expected;
    bool noCopyPerSheet = false;
};

std::ostream& operator<<(std::ostream& os, const LayoutCase& c) {
    return os << c.name;
}

class CalcLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CalcLayoutTable, GivesTheCountsAndTheRunSplit) {
    const LayoutCase& c = GetParam();
    const LayoutOutcome outcome = CalcLayout(c.input);
    if (c.noCopyPerSheet) {
        ASSERT_TRUE(std::holds_alternative<NoCopyPerSheet>(outcome));
        const PerSheetCounts expected{c.expected.NumForPrtret, c.expected.NumForLndscpe, 0};
        EXPECT_EQ(std::get<NoCopyPerSheet>(outcome).Counts, expected);
    } else {
        ASSERT_TRUE(std::holds_alternative<LayoutResult>(outcome));
        EXPECT_EQ(std::get<LayoutResult>(outcome), c.expected);
    }
}

// A sheet given by its sides calculates as the format row with those sides; the format
// index is then not read.
TEST_P(CalcLayoutTable, GivenSheetOfTheRowsSidesGivesTheSame) {
    LayoutInput input = GetParam().input;
    const SheetSize sheet = SetSheetSize(input.FormatIndex);
    const LayoutOutcome expected = CalcLayout(input);
    input.FormatIndex = 77;
    EXPECT_EQ(CalcLayout(sheet, input), expected);
}

// Inputs: {format, width, height, horizontal margin, vertical margin, run}.
// Results: {upright, turned, best, full sheets, copies on them, left over}.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalcLayoutTable,
    ::testing::Values(
        LayoutCase{"DefaultsA3", {A3, 90, 50, 4, 4, 100}, {24, 20, 24, 4, 96, 4}},
        LayoutCase{"DefaultsA4", {A4, 90, 50, 4, 4, 100}, {10, 12, 12, 8, 96, 4}},
        LayoutCase{"SwappedSidesSwapCounts", {A3, 50, 90, 4, 4, 100}, {20, 24, 24, 4, 96, 4}},
        LayoutCase{"SquareTies", {A3, 60, 60, 4, 4, 100}, {24, 24, 24, 4, 96, 4}},
        LayoutCase{"ExactFitUpright", {A3, 297, 420, 0, 0, 100}, {1, 0, 1, 100, 100, 0}},
        LayoutCase{"ExactFitTurned", {A3, 420, 297, 0, 0, 100}, {0, 1, 1, 100, 100, 0}},
        LayoutCase{"TooLargeBothWays", {A3, 500, 50, 4, 4, 100}, {0, 0, 0}, true},
        LayoutCase{"MarginJustOverSide", {A3, 90, 50, 300, 4, 100}, {0, 0, 0}, true},
        LayoutCase{
            "MarginFarOverSideNotClamped", {A3, 90, 50, 400, 4, 100}, {-8, -8, -8, -12, 96, 4}},
        LayoutCase{"RunOfZero", {A3, 90, 50, 4, 4, 0}, {24, 20, 24, 0, 0, 0}},
        LayoutCase{"RunBelowBest", {A3, 90, 50, 4, 4, 10}, {24, 20, 24, 0, 0, 10}},
        LayoutCase{"NegativeRunTruncates", {A3, 90, 50, 4, 4, -100}, {24, 20, 24, -4, -96, -4}},
        LayoutCase{"SmallNegativeRun", {A3, 90, 50, 4, 4, -7}, {24, 20, 24, 0, 0, -7}},
        LayoutCase{
            "NegativeWidthBestIsLarger", {A3, -90, 50, 4, 4, 100}, {-24, -20, -20, -5, 100, 0}},
        LayoutCase{"IndexPastTable", {2, 90, 50, 4, 4, 100}, {0, 0, 0}, true},
        LayoutCase{"NoRowSelected", {-1, 90, 50, 4, 4, 100}, {0, 0, 0}, true},
        LayoutCase{
            "ProductWrapsToZero", {A3, 1, 1, 297 - 65536, 420 - 65536, 100}, {0, 0, 0}, true},
        // 297 - (-2147483647) wraps to -2147483352.
        LayoutCase{"SubtractionWraps",
                   {A3, 1, 1, -2147483647, 419, 5},
                   {-2147483352, -2147483352, -2147483352, 0, 0, 5}},
        // The one quotient that does not fit 32 bits, INT32_MIN div -1, takes its wrapped
        // value: here as a usable extent of INT32_MIN divided by a width of -1 ...
        LayoutCase{"ExtentOfMinOverWidthOfMinusOne",
                   {A3, -1, 1, -2147483351, 419, INT32_MIN},
                   {INT32_MIN, INT32_MIN, INT32_MIN, 1, INT32_MIN, 0}},
        // ... and as a run of INT32_MIN over a best count of -1.
        LayoutCase{"RunOfMinOverBestOfMinusOne",
                   {A3, -210, 297, 0, 0, INT32_MIN},
                   {-1, -2, -1, INT32_MIN, INT32_MIN, 0}}),
    [](const auto& row) { return std::string(row.param.name); });

// Each margin comes off its own side, whichever side is longer; an extent whose true value
// passes 32 bits wraps round and says so.
TEST(UsableArea, EachMarginOffItsOwnSideAndWhetherItWraps) {
    const struct {
        const char* name;
        SheetSize sheet;
        std::int32_t horizField;
        std::int32_t vertField;
        UsableArea expected;
    } cases[] = {
        {"DefaultsA3", {297, 420}, 4, 4, {{293, false}, {416, false}}},
        {"ShortSideLonger", {487, 330}, 4, 6, {{483, false}, {324, false}}},
        {"MarginOverSide", {297, 420}, 400, 4, {{-103, false}, {416, false}}},
        {"LargestThatFits", {INT32_MAX - 1, 420}, -1, 4, {{INT32_MAX, false}, {416, false}}},
        {"OneMoreWrapsUp", {INT32_MAX, 420}, -1, 4, {{INT32_MIN, true}, {416, false}}},
        {"WrapsDown", {-2, 420}, INT32_MAX, 4, {{INT32_MAX, true}, {416, false}}},
        {"SmallestThatFits", {-1, 420}, INT32_MAX, 4, {{INT32_MIN, false}, {416, false}}},
        {"VertAlone", {297, 420}, 4, INT32_MIN, {{293, false}, {INT32_MIN + 420, true}}},
    };
    for (const auto& c : cases) {
        const LayoutInput input{77, 90, 50, c.horizField, c.vertField, 100};
        EXPECT_EQ(UsableAreaOf(c.sheet, input), c.expected) << c.name;
    }
}

// The per-axis quotients, each truncated toward zero, before their products: the worked
// example's on A3 and A4, and a margin far over its side.
TEST(GridsPerSheet, TheQuotientsOfEachOrientation) {
    const struct {
        const char* name;
        LayoutInput input;
        CopyGrid prtret;
        CopyGrid lndscpe;
    } cases[] = {
        {"DefaultsA3", {A3, 90, 50, 4, 4, 100}, {3, 8}, {4, 5}},
        {"DefaultsA4", {A4, 90, 50, 4, 4, 100}, {2, 5}, {3, 4}},
        {"MarginFarOverSide", {A3, 90, 50, 400, 4, 100}, {-1, 8}, {4, -2}},
        {"NegativeWidth", {A3, -90, 50, 4, 4, 100}, {-3, 8}, {-4, 5}},
    };
    for (const auto& c : cases) {
        const PerSheetGrids grids =
            GridsPerSheet(UsableAreaOf(SetSheetSize(c.input.FormatIndex), c.input), c.input);
        EXPECT_EQ(grids.Prtret, c.prtret) << c.name;
        EXPECT_EQ(grids.Lndscpe, c.lndscpe) << c.name;
    }
}

TEST(SplitTiraj, TruncatesTowardZeroKeepsTheRunsSignAndNeverDividesByZero) {
    const struct {
        std::int32_t tiraj;
        std::int32_t perSheet;
        std::optional<TirajSplit> expected;
    } cases[] = {
        {100, 24, TirajSplit{4, 96, 4}},
        {10, 24, TirajSplit{0, 0, 10}},
        {-100, 24, TirajSplit{-4, -96, -4}},
        {-7, 24, TirajSplit{0, 0, -7}},
        {100, -8, TirajSplit{-12, 96, 4}},
        {0, 24, TirajSplit{0, 0, 0}},
        {INT32_MIN, -1, TirajSplit{INT32_MIN, INT32_MIN, 0}},
        {INT32_MAX, 1, TirajSplit{INT32_MAX, INT32_MAX, 0}},
        {100, 0, std::nullopt},
        {0, 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitTiraj(c.tiraj, c.perSheet), c.expected)
            << c.tiraj << " over " << c.perSheet;
}

TEST(CalcLayoutOnASheet, HorizontalSideIsTheFirstWhicheverIsLonger) {
    const LayoutInput input{0, 90, 50, 4, 4, 100};
    // 330 x 487: usable 326 across and 483 down.
    EXPECT_EQ(CalcLayout({330, 487}, input), (LayoutOutcome{LayoutResult{27, 30, 30, 3, 90, 10}}));
    // The same sheet lying: 483 across and 326 down swaps the two counts.
    EXPECT_EQ(CalcLayout({487, 330}, input), (LayoutOutcome{LayoutResult{30, 27, 30, 3, 90, 10}}));
    EXPECT_EQ(CalcLayout({40, 40}, input), (LayoutOutcome{NoCopyPerSheet{{0, 0, 0}}}));
}

} // namespace
