// The numbers of a job list's cells: a spreadsheet's whole numbers (a zero fraction, digits in
// groups of three) read as those numbers, everything else as the window reads it; the gap's
// two sides alike.

#include "ListNumber.h"
#include "PlanValues.h"
#include "TextToInt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

// Checks reading in two steps: ListNumber turns a cell into text the window's reader accepts, and
// TextToInt makes the number of it, so "12 345,00" must come out as 12345. Gaps take the same path
// through ListGap and ParseGaps. Both helpers are handed a storage string that the caller owns. A
// cell that is no number is expected as an empty optional, never as zero.
struct NumberCase {
    const char* name;
    std::string cell;
    std::optional<std::int32_t> value; // none: the window's message
};

std::ostream& operator<<(std::ostream& os, const NumberCase& c) {
    return os << c.name;
}

class ListNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ListNumbers, ReadAsTheNumberTheyShow) {
    const NumberCase& c = GetParam();
    // Declared outside the call so that it outlives the view ListNumber returns, which TextToInt
    // reads in the same expression.
    std::string storage;
    EXPECT_EQ(vendaro::TextToInt(vendaro::cli::ListNumber(c.cell, storage)), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListNumbers,
    ::testing::Values(
        // Spreadsheets' whole numbers.
        NumberCase{"CommaZeros", "50,00", 50}, NumberCase{"PointZeros", "50.00", 50},
        NumberCase{"OneZero", "50,0", 50}, NumberCase{"FourZeros", "50.0000", 50},
        NumberCase{"ZeroItself", "0,00", 0}, NumberCase{"Negative", "-50,00", -50},
        NumberCase{"SignAndLeadingSpaces", "  +7,0", 7},
        NumberCase{"GroupedBySpace", "12 345", 12345},
        NumberCase{"GroupedByNoBreakSpace", "12\u00A0345", 12345},
        NumberCase{"GroupedByNarrowNoBreakSpace", "12\u202F345", 12345},
        NumberCase{"GroupedByThinSpace", "12\u2009345", 12345},
        NumberCase{"GroupedTwice", "1 234 567", 1234567},
        NumberCase{"GroupsMixed", "1\u00A0234 567", 1234567},
        NumberCase{"GroupedWithZeros", "12 345,00", 12345},
        NumberCase{"GroupedNegative", "-2 000", -2000},
        NumberCase{"SmallestInt32", "-2 147 483 648", INT32_MIN},
        NumberCase{"LargestInt32", "2 147 483 647,0", INT32_MAX},
        // The window's own forms, as the window reads them.
        NumberCase{"Plain", "90", 90}, NumberCase{"LeadingSpaces", "  90", 90},
        NumberCase{"Hexadecimal", "$5A", 90}, NumberCase{"HexadecimalX", "x10", 16},
        // Still the window's message.
        NumberCase{"RealFraction", "90,5", std::nullopt},
        NumberCase{"GroupedFraction", "12 345,50", std::nullopt},
        NumberCase{"NoDigitAfterTheComma", "50,", std::nullopt},
        NumberCase{"NoDigitBeforeTheComma", ",00", std::nullopt},
        NumberCase{"ThreeZerosAreAThousandElsewhere", "1,000", std::nullopt},
        NumberCase{"ThreeZerosAfterAPoint", "1.000", std::nullopt},
        NumberCase{"TwoFractions", "12,00,00", std::nullopt},
        NumberCase{"TrailingSpace", "12 345 ", std::nullopt},
        NumberCase{"TrailingSpaceAfterZeros", "50,00 ", std::nullopt},
        NumberCase{"TwoSpacesBetweenGroups", "12  345", std::nullopt},
        NumberCase{"FirstGroupTooLong", "1234 567", std::nullopt},
        NumberCase{"GroupTooShort", "12 34", std::nullopt},
        NumberCase{"GroupTooLong", "12 3456", std::nullopt},
        NumberCase{"SingleDigitGroups", "1 2 3", std::nullopt},
        NumberCase{"SpaceAfterTheSign", "- 12", std::nullopt},
        NumberCase{"HexadecimalWithZeros", "$50,00", std::nullopt},
        NumberCase{"PastInt32", "2 147 483 648", std::nullopt},
        NumberCase{"Empty", "", std::nullopt}, NumberCase{"Text", "abc", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// Compares addresses, not characters: for these cells the view must start at the cell's own first
// byte, so nothing was copied to storage. That includes "90,5" and "1,000", which TextToInt then
// refuses in their original form.
TEST(ListNumbers, TheWindowsOwnTextIsReadAsItIs) {
    std::string storage;
    // Each cell is a named string that lives through the loop body, so the view and the pointer
    // compared with it stay valid.
    for (const std::string cell : {"90", "  90", "$5A", "90,5", "1,000"}) {
        const std::string_view read = vendaro::cli::ListNumber(cell, storage);
        EXPECT_EQ(read.data(), cell.data()) << cell;
    }
}

// A single number sets both sides, so "2,00" gives 2 and 2, and either x or X splits two. Each
// side is read by itself: "$10x$8" gives 16 and 8, and one bad or empty side, as in "1,000x2" or
// "2x", refuses the whole gap.
TEST(ListGaps, EachSideAsAListNumber) {
    using vendaro::cli::Gaps;
    const struct {
        std::string cell;
        std::optional<Gaps> gaps;
    } table[] = {
        {"2,00", Gaps{2, 2}},      {"2 000", Gaps{2000, 2000}}, {"2,0x3,00", Gaps{2, 3}},
        {"1 000X2", Gaps{1000, 2}}, {"2x3", Gaps{2, 3}},         {"$10x$8", Gaps{16, 8}},
        {"1,5x2", std::nullopt},    {"2x", std::nullopt},        {"1,000x2", std::nullopt},
    };
    for (const auto& row : table) {
        std::string storage;
        EXPECT_EQ(vendaro::cli::ParseGaps(vendaro::cli::ListGap(row.cell, storage)), row.gaps)
            << row.cell;
    }
}

} // namespace
