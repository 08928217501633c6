/*
 * Checks single calculations in process: most tests pass an argument list to Calc and compare the
 * exit status, output and error text it returns. Status 0 comes with results, 1 with a message
 * about an input, 2 with a one-line usage error and 3 when the answer cannot be written. Two
 * tables share ValueCase, one for the texts of the number options and one for --sheet, and each
 * has its own test body because they read the expected error differently. The last test calls
 * RunCalc directly so that it can choose the output stream.
 */
#include "InProcessRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

using clitest::Calc;
using clitest::CalcRun;

// Full sheets are counted with the larger of the two layouts: 100 div 24 = 4 sheets, 4 x 24 = 96
// copies, 4 left over.
TEST(CalcCli, DefaultsPrintTheFourCaptionedResults) {
    const CalcRun run = Calc({});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Всего для портрета: 24 шт.\n"
                       "Всего для ландшафта: 20 шт.\n"
                       "Полных листов: 4 (96 шт.)\n"
                       "Осталось: 4 шт.\n");
    EXPECT_EQ(run.err, "");
}

// A4 less the margins is 206 x 293. That gives 2 x 5 = 10 copies portrait and 3 x 4 = 12
// landscape, and 100 div 12 = 8 sheets with 96 copies.
TEST(CalcCli, JsonCarriesTextsAndNumbers) {
    const CalcRun run = Calc({"--json", "--format", "A4"});
    ASSERT_EQ(run.status, 0);
    // The raw string needs its js delimiter: the format text ends in a parenthesis followed by a
    // quote, which would close a plain raw string.
    const auto expected = nlohmann::json::parse(R"js({"format": "A4 (210, 297)",
        "texts": ["10 шт.", "12 шт.", "8 (96 шт.)", "4 шт."], "portrait": 10, "landscape": 12,
        "per_sheet": 12, "full_sheets": 8, "on_full_sheets": 96, "left_over": 4})js");
    // Comparing parsed values ignores the order of the keys, which is why the start of the text is
    // checked separately.
    EXPECT_EQ(nlohmann::json::parse(run.out), expected);
    // Keys come in the documented order, Cyrillic unescaped.
    EXPECT_EQ(run.out.rfind(R"js({"format":"A4 (210, 297)","texts":["10 шт.")js", 0), 0u)
        << run.out;
}

// Index -1 gives an empty format name and sides that count as 0. The margins are subtracted, so
// -300 leaves 300 on each side to divide. The two margins also use both ways of passing a negative
// value.
TEST(CalcCli, FormatIndexOutsideTheTableIsUsedUnchecked) {
    const CalcRun run = Calc({"--json", "--format", "-1", "--hmargin=-300", "--vmargin", "-300"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["format"], "");
    EXPECT_EQ(json["portrait"], 18); // 300 div 90 = 3, 300 div 50 = 6
}

// Shared by the two tables of this file, with one difference in how err is used.
struct ValueCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string out;
    // The whole error text, except in the sheet table with status 2, where it is a part that the
    // error must contain.
    std::string err;
};

// Shows a failing case by its name in the test report.
std::ostream& operator<<(std::ostream& os, const ValueCase& c) {
    return os << c.name;
}

class CalcCliValues : public ::testing::TestWithParam<ValueCase> {};

// The streams are compared whole, so a message must be on the error stream and leave the output
// empty.
TEST_P(CalcCliValues, ReadsEachTextAsTheInputBoxWould) {
    const ValueCase& c = GetParam();
    const CalcRun run = Calc(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
}

// A width of -90 makes each count negative: 293 div -90 = -3 times 8 is -24, and 416 div -90 = -4
// times 5 is -20. The larger is -20, so 100 div -20 = -5 sheets, -5 x -20 = 100 copies and none
// left.
const std::string Negative90 = "Всего для портрета: -24 шт.\nВсего для ландшафта: -20 шт.\n"
                               "Полных листов: -5 (100 шт.)\nОсталось: 0 шт.\n";

// An argument after an option is its value even when it begins with a minus: "--90" is read as a
// text for the height and fails there, not as an unknown option. "$FFFFFFFF" is read as -1, so 0
// full sheets and -1 left over. Spaces are accepted before a number but not after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalcCliValues,
    ::testing::Values(
        ValueCase{"NextArgumentBeginningWithMinus", {"--width", "-90"}, 0, Negative90, ""},
        ValueCase{"NextArgumentHexWithMinus", {"--width", "-x5a"}, 0, Negative90, ""},
        ValueCase{"JoinedValue", {"--width=-$5A"}, 0, Negative90, ""},
        ValueCase{"EmptyRunIsMessageSeven", {"--run", ""}, 1, "", "Неправильный ввод (всего).\n"},
        ValueCase{"JoinedEmptyRun", {"--run="}, 1, "", "Неправильный ввод (всего).\n"},
        ValueCase{
            "DoubleMinusIsAText", {"--height", "--90"}, 1, "", "Неправильный ввод (высота, мм).\n"},
        ValueCase{"LeadingSpacesKept",
                  {"--width=  90", "--run", "$FFFFFFFF"},
                  0,
                  "Всего для портрета: 24 шт.\nВсего для ландшафта: 20 шт.\n"
                  "Полных листов: 0 (0 шт.)\nОсталось: -1 шт.\n",
                  ""},
        ValueCase{
            "TrailingSpaceKept", {"--width", "90 "}, 1, "", "Неправильный ввод (ширина, мм).\n"},
        ValueCase{
            "NoCopyPerSheet", {"--width=500"}, 1, "", "Не должно равняться нулю (шт. на листе).\n"},
        ValueCase{"Version", {"--version"}, 0, "vendaro-calc 1.2.0.0\n", ""}),
    [](const auto& row) { return std::string(row.param.name); });

// With --json the message goes to the output instead of the error stream. Of two faults the
// unreadable margin is the one reported, although the width comes first: a text that is no number
// goes before a zero.
TEST(CalcCli, MessageAsJsonNamesTheBoxToFocus) {
    CalcRun run = Calc({"--json", "--vmargin", "abc", "--width", "0"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(nlohmann::json::parse(run.out),
              (nlohmann::json{{"message", "Неправильный ввод (вертикальное поле, мм)."},
                              {"focus", "edInVertField"}}));
    // A width of 500 is a valid number, but no copy fits on the sheet. No single box is at fault,
    // so focus is null.
    run = Calc({"--json", "--width", "500"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(nlohmann::json::parse(run.out),
              (nlohmann::json{{"message", "Не должно равняться нулю (шт. на листе)."},
                              {"focus", nullptr}}));
}

TEST(CalcCli, UsageErrorsExitTwoWithOneLine) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--colour=red"},
                                               {"--width"},
                                               {"--format=A5"},
                                               {"--format", "1.5"},
                                               {"--format=99999999999"},
                                               {"stray"}}) {
        const CalcRun run = Calc(args);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_EQ(run.out, "") << args[0];
        // An empty text must stop the test, because the next check would pass on it: find gives
        // npos, and size() - 1 wraps around to the same value.
        ASSERT_FALSE(run.err.empty()) << args[0];
        // The first line end is also the last character, so the error is one complete line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
    }
}

TEST(CalcCli, HelpNamesEveryOption) {
    const CalcRun run = Calc({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* option : {"--format", "--width", "--height", "--hmargin", "--vmargin", "--run",
                               "--json", "--version"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

// Looks for short pieces of the help text, so the wording around them can change freely.
TEST(CalcCli, HelpNamesTheSheetTheJobListAndEveryExitStatus) {
    const CalcRun run = Calc({"--help"});
    for (const char* text : {"--sheet", "--batch", "0 results", "1 a message", "2 a usage error",
                             "3 writing the answer to standard output failed"})
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
}

// 330 x 487 less the margins is 326 x 483: 3 x 9 = 27 portrait and 5 x 6 = 30 landscape, then 100
// div 30 = 3 sheets with 90 copies.
const std::string Sheet330x487 = "Всего для портрета: 27 шт.\nВсего для ландшафта: 30 шт.\n"
                                 "Полных листов: 3 (90 шт.)\nОсталось: 10 шт.\n";

// A class of its own gives this table its own test body; cases are bound to a suite by its name.
class CalcCliSheet : public ::testing::TestWithParam<ValueCase> {};

TEST_P(CalcCliSheet, ReadsBothSidesAsInputBoxesDo) {
    const ValueCase& c = GetParam();
    const CalcRun run = Calc(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    // The wording of a usage error is left open. Finding the option's name also shows that the
    // text is not empty, which the check for a single line relies on.
    if (c.status == 2) { // one line that names the option
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    } else {
        EXPECT_EQ(run.err, c.err);
    }
}

// $14A is 330 and $1E7 is 487. In "0x14Ax0x1E7" the second x separates the sides and the other two
// belong to the numbers. Each side may have leading spaces and a sign, but must come out above
// zero and fit in 32 bits: 2147483648 is one too many.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalcCliSheet,
    ::testing::Values(
        ValueCase{"Decimal", {"--sheet=330x487"}, 0, Sheet330x487, ""},
        ValueCase{"SplitForm", {"--sheet", "330x487"}, 0, Sheet330x487, ""},
        ValueCase{"CapitalX", {"--sheet", "330X487"}, 0, Sheet330x487, ""},
        ValueCase{"HexSides", {"--sheet", "$14Ax$1E7"}, 0, Sheet330x487, ""},
        ValueCase{"HexSidesWithTheirOwnX", {"--sheet", "0x14Ax0x1E7"}, 0, Sheet330x487, ""},
        ValueCase{"LeadingSpacesAndSign", {"--sheet", "  +330x 487"}, 0, Sheet330x487, ""},
        ValueCase{"LyingSheetSwapsTheCounts",
                  {"--sheet", "487x330"},
                  0,
                  "Всего для портрета: 30 шт.\nВсего для ландшафта: 27 шт.\n"
                  "Полных листов: 3 (90 шт.)\nОсталось: 10 шт.\n",
                  ""},
        ValueCase{"MessagesAsOnAFormat",
                  {"--sheet", "330x487", "--width", "5,0"},
                  1,
                  "",
                  "Неправильный ввод (ширина, мм).\n"},
        ValueCase{"ZeroWidth", {"--sheet=0x487"}, 2, "", "--sheet"},
        ValueCase{"NegativeHeight", {"--sheet=330x-487"}, 2, "", "--sheet"},
        ValueCase{"OneSide", {"--sheet=330"}, 2, "", "--sheet"},
        ValueCase{"Empty", {"--sheet="}, 2, "", "--sheet"},
        ValueCase{"TrailingSpace", {"--sheet", "330x487 "}, 2, "", "--sheet"},
        ValueCase{"ThirdSide", {"--sheet", "330x487x1"}, 2, "", "--sheet"},
        ValueCase{"OutOfRange", {"--sheet", "330x2147483648"}, 2, "", "--sheet"},
        ValueCase{"WithFormat", {"--format", "A4", "--sheet", "330x487"}, 2, "", "--sheet"}),
    [](const auto& row) { return std::string(row.param.name); });

// Here the sheet is an object with two numbers, not the text that was typed, and the format is
// still present but empty.
TEST(CalcCli, JsonNamesAGivenSheetAndKeepsEveryKey) {
    const CalcRun run = Calc({"--json", "--sheet", "330x487"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Pins the place of the sheet key, between format and texts, which the parsed comparison below
    // cannot see.
    EXPECT_EQ(run.out.rfind(R"js({"format":"","sheet":{"width":330,"height":487},"texts":)js", 0),
              0u)
        << run.out;
    const auto expected = nlohmann::json::parse(R"js({"format": "",
        "sheet": {"width": 330, "height": 487},
        "texts": ["27 шт.", "30 шт.", "3 (90 шт.)", "10 шт."], "portrait": 27, "landscape": 30,
        "per_sheet": 30, "full_sheets": 3, "on_full_sheets": 90, "left_over": 10})js");
    EXPECT_EQ(nlohmann::json::parse(run.out), expected);
}

TEST(CalcCli, AnswerThatCannotBeWrittenIsStatusThree) {
    std::istringstream in;
    // A stream without a buffer is in a failed state from the start and stays so, which lets both
    // calls below use it.
    std::ostream out(nullptr); // takes nothing
    std::ostringstream err;
    EXPECT_EQ(vendaro::cli::RunCalc({}, in, out, err), 3);
    // Help counts as an answer too, so losing it is the same failure.
    EXPECT_EQ(vendaro::cli::RunCalc({"--help"}, in, out, err), 3);
}

} // namespace
