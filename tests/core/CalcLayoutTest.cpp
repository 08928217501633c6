#include "CalcLayout.h"
#include "PaperFormat.h"

#include <gtest/gtest.h>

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

TEST(CalcLayoutOnASheet, HorizontalSideIsTheFirstWhicheverIsLonger) {
    const LayoutInput input{0, 90, 50, 4, 4, 100};
    // 330 x 487: usable 326 across and 483 down.
    EXPECT_EQ(CalcLayout({330, 487}, input), (LayoutOutcome{LayoutResult{27, 30, 30, 3, 90, 10}}));
    // The same sheet lying: 483 across and 326 down swaps the two counts.
    EXPECT_EQ(CalcLayout({487, 330}, input), (LayoutOutcome{LayoutResult{30, 27, 30, 3, 90, 10}}));
    EXPECT_EQ(CalcLayout({40, 40}, input), (LayoutOutcome{NoCopyPerSheet{{0, 0, 0}}}));
}

} // namespace
