// Which sheet of a list suits a run: the least paper, the fewest sheets.

#include "SheetChoice.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using namespace vendaro::plan;

TEST(SheetChoice, SheetsForRunCountAPartialLastSheetWhole) {
    EXPECT_EQ(SheetsForRun(25, 100), 4);
    EXPECT_EQ(SheetsForRun(24, 100), 5);
    EXPECT_EQ(SheetsForRun(24, 1), 1);
    EXPECT_EQ(SheetsForRun(24, 0), 0);
    EXPECT_EQ(SheetsForRun(24, -100), 0);
    EXPECT_EQ(SheetsForRun(1, INT32_MAX), INT32_MAX);
    EXPECT_EQ(SheetsForRun(INT32_MAX, INT32_MAX), 1);
    EXPECT_EQ(SheetsForRun(2, INT32_MAX), 1073741824); // no 32-bit overflow on the way
}

TEST(SheetChoice, LeastPaperAndFewestSheetsCanDiffer) {
    // A run of 1000: A3 (124740 mm²) at 26 takes 39 sheets, 4864860 mm²; A4 (62370 mm²) at
    // 12 takes 84, 5239080 mm²; 320 by 450 (144000 mm²) at 30 takes 34, 4896000 mm².
    const std::vector<SheetCandidate> sheets = {
        {{297, 420}, 26}, {{210, 297}, 12}, {{320, 450}, 30}};
    const SheetChoice choice = ChooseSheets(sheets, 1000);
    EXPECT_EQ(choice.LeastPaper, 0u);
    EXPECT_EQ(choice.FewestSheets, 2u);
}

TEST(SheetChoice, TiesGoToTheEarlierSheet) {
    const std::vector<SheetCandidate> sheets = {{{100, 200}, 5}, {{200, 100}, 5}, {{100, 200}, 5}};
    const SheetChoice choice = ChooseSheets(sheets, 12);
    EXPECT_EQ(choice.LeastPaper, 0u);
    EXPECT_EQ(choice.FewestSheets, 0u);
    // A run of none takes no sheet anywhere: the first sheet with a copy wins both.
    const std::vector<SheetCandidate> some = {{{100, 200}, 0}, {{300, 300}, 2}, {{10, 10}, 1}};
    const SheetChoice none = ChooseSheets(some, 0);
    EXPECT_EQ(none.LeastPaper, 1u);
    EXPECT_EQ(none.FewestSheets, 1u);
}

TEST(SheetChoice, SheetsWithoutACopyDoNotCount) {
    const std::vector<SheetCandidate> sheets = {
        {{297, 420}, std::nullopt}, {{210, 297}, 0}, {{320, 450}, 3}, {{0, 450}, 9}};
    const SheetChoice choice = ChooseSheets(sheets, 10);
    EXPECT_EQ(choice.LeastPaper, 2u);
    EXPECT_EQ(choice.FewestSheets, 2u);
    const std::vector<SheetCandidate> useless = {{{297, 420}, std::nullopt}, {{210, 297}, 0}};
    EXPECT_FALSE(ChooseSheets(useless, 10).LeastPaper);
    EXPECT_FALSE(ChooseSheets(useless, 10).FewestSheets);
    EXPECT_FALSE(ChooseSheets({}, 10).LeastPaper);
}

TEST(SheetChoice, PaperBeyondSixtyFourBitsStillCompares) {
    // The vast sheet's paper is about 10^28 mm²: it must lose to the small one, not wrap.
    const std::vector<SheetCandidate> sheets = {{{INT32_MAX, INT32_MAX}, 1}, {{10, 10}, 1}};
    const SheetChoice choice = ChooseSheets(sheets, INT32_MAX);
    EXPECT_EQ(choice.LeastPaper, 1u);
    EXPECT_EQ(choice.FewestSheets, 0u);
}

} // namespace
