/*
 * Tests the conversion of an input box's text to a 32-bit signed number, where a text that breaks
 * the rules gives an empty optional instead of a value. One parameterized test compares the result
 * with the expected optional, and two tables feed it, one of accepted and one of rejected texts. A
 * separate test covers texts of a million digits and more.
 */
#include "TextToInt.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using vendaro::TextToInt;

struct TextCase {
    const char* name;
    std::string text;
    std::optional<std::int32_t> expected;
};

std::ostream& operator<<(std::ostream& os, const TextCase& c) {
    return os << c.name;
}

class TextToIntTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextToIntTable, ReadsExactlyAsTheInputBoxRules) {
    const TextCase& c = GetParam();
    EXPECT_EQ(TextToInt(c.text), c.expected) << "text: \"" << c.text << "\"";
}

// Names the empty optional, so a rejected row cannot be confused with one that expects 0.
constexpr std::nullopt_t Fails = std::nullopt;

// $5A is 5 * 16 + 10 = 90. Hex digits fill a 32-bit pattern, so $FFFFFFFF is -1 and a minus sign
// before it gives 1, while negating $80000000 wraps back to INT32_MIN. Leading zeros do not count
// toward the eight hex digits.
INSTANTIATE_TEST_SUITE_P(
    Accepted, TextToIntTable,
    ::testing::Values(
        TextCase{"Plain", "90", 90}, TextCase{"Plus", "+90", 90},
        TextCase{"LeadingZero", "090", 90}, TextCase{"ManyLeadingZeros", "0000090", 90},
        TextCase{"Dollar", "$5A", 90}, TextCase{"LowerX", "x5A", 90},
        TextCase{"UpperXMixedCase", "X5a", 90}, TextCase{"ZeroX", "0x5a", 90},
        TextCase{"ZeroUpperX", "0X5A", 90}, TextCase{"PlusDollar", "+$5A", 90},
        TextCase{"Minus", "-90", -90}, TextCase{"MinusDollar", "-$5A", -90},
        TextCase{"MinusX", "-x5a", -90}, TextCase{"MinusZero", "-0", 0},
        TextCase{"DollarZero", "$0", 0}, TextCase{"ZeroXZero", "0x0", 0}, TextCase{"Zero", "0", 0},
        TextCase{"Max", "2147483647", 2147483647}, TextCase{"HexMax", "$7FFFFFFF", 2147483647},
        TextCase{"Min", "-2147483648", INT32_MIN}, TextCase{"HexMin", "$80000000", INT32_MIN},
        TextCase{"MinusHexMin", "-$80000000", INT32_MIN}, TextCase{"HexAllOnes", "$FFFFFFFF", -1},
        TextCase{"MinusHexAllOnes", "-$FFFFFFFF", 1},
        TextCase{"HexLeadingZerosBeyondEight", "$00000000FF", 255},
        TextCase{"DecimalLeadingZerosBeyondRange", "000000000002147483647", 2147483647},
        TextCase{"LeadingSpaces", "   90", 90}, TextCase{"SpacesThenSign", "  -90", -90}),
    [](const auto& row) { return std::string(row.param.name); });

// Spaces may lead but not trail, and a tab or no-break space is refused even in front. Two
// literals are split so that the escape does not swallow the digits after it; the explicit length
// of 3 keeps the NUL and the 0 behind it in the string.
INSTANTIATE_TEST_SUITE_P(
    Rejected, TextToIntTable,
    ::testing::Values(
        TextCase{"AboveMax", "2147483648", Fails}, TextCase{"BelowMin", "-2147483649", Fails},
        TextCase{"HexNineDigits", "$100000000", Fails},
        TextCase{"HugeDecimal", "99999999999999999999999", Fails}, TextCase{"Empty", "", Fails},
        TextCase{"SpacesOnly", "   ", Fails}, TextCase{"MinusOnly", "-", Fails},
        TextCase{"PlusOnly", "+", Fails}, TextCase{"DollarOnly", "$", Fails},
        TextCase{"XOnly", "x", Fails}, TextCase{"ZeroXOnly", "0x", Fails},
        TextCase{"MinusZeroXOnly", "-0x", Fails}, TextCase{"TrailingSpace", "90 ", Fails},
        TextCase{"LeadingTab", "\t90", Fails},
        TextCase{"NoBreakSpace",
                 "\xC2\xA0"
                 "90",
                 Fails},
        TextCase{"SpaceAfterSign", "- 90", Fails}, TextCase{"TwoMinus", "--90", Fails},
        TextCase{"PlusMinus", "+-90", Fails}, TextCase{"InnerMinus", "9-0", Fails},
        TextCase{"DecimalPoint", "1.5", Fails}, TextCase{"Comma", "1,5", Fails},
        TextCase{"Exponent", "1e3", Fails}, TextCase{"GroupSeparator", "1 000", Fails},
        TextCase{"BadHexDigit", "$5G", Fails}, TextCase{"LetterO", "9O", Fails},
        TextCase{"SignAfterPrefix", "$-5", Fails}, TextCase{"DoubleZeroX", "00x5", Fails},
        TextCase{"CyrillicDigitLookalike", "9\xD0\x9E", Fails},
        TextCase{"EmbeddedNul",
                 std::string("9\0"
                             "0",
                             3),
                 Fails}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(TextToInt, MegabyteOfDigitsFailsWithoutReadingAsAValue) {
    EXPECT_EQ(TextToInt(std::string(1 << 20, '9')), Fails);
    // Length alone must not cause a rejection: after 1048576 zeros the value is still 7, and in
    // hex 1F is still 31.
    EXPECT_EQ(TextToInt(std::string(1 << 20, '0') + "7"), 7);
    EXPECT_EQ(TextToInt("$" + std::string(1 << 20, '0') + "1F"), 31);
}

} // namespace
