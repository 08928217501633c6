/*
 * Checks CalcCommand from the input texts to the four result texts or the message, on a format row
 * and on a sheet given by its sides. Inputs starts from default texts, With swaps one of them, Run
 * hands them to the command, and ResultsOf unwraps the outcome or records a failure. One
 * parameterised suite fixes the result texts, the other the message and the box to focus,
 * including which check wins when two inputs are bad. Last, seeded random inputs hold CalcNumbers
 * to the same outcomes as CalcCommand.
 */
#include "CalcCommand.h"
#include "LayoutState.h"
#include "Texts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

namespace vendaro {
// Failures show the four texts by label.
void PrintTo(const ResultLabelTexts& texts, std::ostream* os) {
    *os << "{" << texts.lbOutNumForPrtret << " | " << texts.lbOutNumForLndscpe << " | "
        << texts.lbOutMakedPages << " | " << texts.lbOutOstatok << "}";
}
} // namespace vendaro

namespace {

using namespace vendaro;

// The five input texts of one run, starting from the window's defaults.
struct Inputs {
    // Member order matters: rows such as Inputs{"0", "50", "4", "abc", "100"} fill the members by
    // position.
    std::string width = "90";
    std::string height = "50";
    std::string horizField = "4";
    std::string vertField = "4";
    std::string tiraj = "100";
    // Last, so that a list of five texts leaves it at row 0, which is A3; a sixth value of -1
    // stands for no row selected.
    std::int32_t format = 0;

    CalcOutcome Run() const {
        return CalcCommand(format, {width, height, horizField, vertField, tiraj});
    }
};

// GoogleTest's ASSERT macros need a void function, so a message outcome is recorded with
// ADD_FAILURE and empty texts go back, which then fail the caller's comparison too.
ResultLabelTexts ResultsOf(const CalcOutcome& outcome) {
    const auto* results = std::get_if<CalcResults>(&outcome);
    if (!results) {
        ADD_FAILURE() << "expected results, got message " << std::get<CalcMessage>(outcome).Text;
        return {};
    }
    return results->Texts;
}

using Texts4 = ResultLabelTexts;

TEST(CalcCommand, DefaultsGiveTheWorkedExampleOnBothFormats) {
    Inputs a3;
    // A3 less the margins leaves 293 x 416. Upright that is 293/90 = 3 by 416/50 = 8, so 24;
    // turned, 5 by 4, so 20. A run of 100 at 24 a sheet fills 4 sheets with 96 copies and leaves
    // 4. The parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(ResultsOf(a3.Run()), (Texts4{"24 шт.", "20 шт.", "4 (96 шт.)", "4 шт."}));
    Inputs a4;
    a4.format = 1;
    EXPECT_EQ(ResultsOf(a4.Run()), (Texts4{"10 шт.", "12 шт.", "8 (96 шт.)", "4 шт."}));
}

TEST(CalcCommand, OnAGivenSheetChecksAndCalculatesTheSame) {
    // Usable 326 x 483: upright 3 by 9 is 27, turned 6 by 5 is 30, so the best count comes from
    // the turned layout and 100 splits into 3 sheets of 30 and 10 left.
    EXPECT_EQ(ResultsOf(CalcCommand(SheetSize{330, 487}, {"90", "50", "4", "4", "100"})),
              (Texts4{"27 шт.", "30 шт.", "3 (90 шт.)", "10 шт."}));
    // Two faults at once, a zero width and an unreadable margin: the margin's message wins, as it
    // does on a format row.
    const CalcOutcome message = CalcCommand(SheetSize{330, 487}, {"0", "50", "4", "x", "100"});
    ASSERT_TRUE(std::holds_alternative<CalcMessage>(message));
    EXPECT_EQ(std::get<CalcMessage>(message).Text, texts::BadVertField);
}

TEST(CalcCommand, DefaultsOfTheResetStatePassEveryCheck) {
    LayoutState state;
    ResetInputs(state);
    // LayoutState declares the margins before the width, while the command takes width and height
    // first, so the fields are named one by one here.
    const auto outcome =
        CalcCommand(state.cbInFormat, {state.edInWidth, state.edInHeigth, state.edInHorizField,
                                       state.edInVertField, state.edInTiraj});
    EXPECT_EQ(ResultsOf(outcome), (Texts4{"24 шт.", "20 шт.", "4 (96 шт.)", "4 шт."}));
}

struct ResultCase {
    const char* name;
    Inputs inputs;
    Texts4 expected;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const ResultCase& c) {
    return os << c.name;
}

class CalcCommandResults : public ::testing::TestWithParam<ResultCase> {};

TEST_P(CalcCommandResults, FormsTheFourTexts) {
    EXPECT_EQ(ResultsOf(GetParam().inputs.Run()), GetParam().expected);
}

// Replaces the one field that the member pointer names and leaves the other defaults, so a case
// built with it can differ from the default outcome through that input alone.
Inputs With(std::string Inputs::*field, std::string value) {
    Inputs in;
    in.*field = std::move(value);
    return in;
}

const Texts4 DefaultA3{"24 шт.", "20 шт.", "4 (96 шт.)", "4 шт."};

// The Width cases are spellings of 90, such as $5A = 5*16 + 10. With margin 400 the extent is 297
// - 400 = -103, so upright gives -1 * 8 and turned -2 * 4, both -8, and 100 / -8 truncates to -12.
// In MinRenderedInFull, 297 + 2147483351 wraps to -2147483648, and dividing by -1 wraps to the
// same value. Both counts end there, and the equal run fills exactly 1 sheet. GoogleTest needs the
// names from the lambda to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalcCommandResults,
    ::testing::Values(
        ResultCase{"WidthWithLeadingSpaces", With(&Inputs::width, "   90"), DefaultA3},
        ResultCase{"WidthDollarHex", With(&Inputs::width, "$5A"), DefaultA3},
        ResultCase{"WidthZeroXHex", With(&Inputs::width, "0x5a"), DefaultA3},
        ResultCase{"WidthXHex", With(&Inputs::width, "x5A"), DefaultA3},
        ResultCase{"WidthPlus", With(&Inputs::width, "+90"), DefaultA3},
        ResultCase{"WidthLeadingZero", With(&Inputs::width, "090"), DefaultA3},
        ResultCase{"RunMax",
                   With(&Inputs::tiraj, "2147483647"),
                   {"24 шт.", "20 шт.", "89478485 (2147483640 шт.)", "7 шт."}},
        ResultCase{"RunMin",
                   With(&Inputs::tiraj, "-2147483648"),
                   {"24 шт.", "20 шт.", "-89478485 (-2147483640 шт.)", "-8 шт."}},
        ResultCase{"RunHexMinusOne",
                   With(&Inputs::tiraj, "$FFFFFFFF"),
                   {"24 шт.", "20 шт.", "0 (0 шт.)", "-1 шт."}},
        ResultCase{"MarginLargerThanSheet",
                   With(&Inputs::horizField, "400"),
                   {"-8 шт.", "-8 шт.", "-12 (96 шт.)", "4 шт."}},
        ResultCase{"MinRenderedInFull",
                   Inputs{"-1", "1", "-2147483351", "419", "-2147483648"},
                   {"-2147483648 шт.", "-2147483648 шт.", "1 (-2147483648 шт.)", "0 шт."}}),
    [](const auto& row) { return std::string(row.param.name); });

struct MessageCase {
    const char* name;
    Inputs inputs;
    // A view owns no text, so a row may name only text that outlives the tests, such as the
    // constants in texts.
    std::string_view message;
    InputBox focus;
};

std::ostream& operator<<(std::ostream& os, const MessageCase& c) {
    return os << c.name;
}

class CalcCommandMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(CalcCommandMessages, StopsAtTheFirstFailedCheck) {
    const MessageCase& c = GetParam();
    // Kept in a named variable because get_if returns a pointer into it.
    const CalcOutcome outcome = c.inputs.Run();
    const auto* message = std::get_if<CalcMessage>(&outcome);
    ASSERT_NE(message, nullptr) << "expected a message";
    EXPECT_EQ(message->Text, c.message);
    EXPECT_EQ(message->Focus, c.focus);
}

// "-0" and "$0" read as numbers, so they meet the zero test and not the unreadable-text one. A run
// of 2147483648 is one past INT32_MAX and is refused. Width 500 gives 293/500 = 0 upright and
// 416/500 = 0 turned, so both products are 0. Row -1 has a 0 x 0 sheet, where -4/90 also truncates
// to 0. Neither fault belongs to one box, hence no focus.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalcCommandMessages,
    ::testing::Values(
        MessageCase{"BadWidth", With(&Inputs::width, "abc"), texts::BadWidth, InputBox::edInWidth},
        MessageCase{"WidthTrailingSpace", With(&Inputs::width, "90 "), texts::BadWidth,
                    InputBox::edInWidth},
        MessageCase{"BadHeight", With(&Inputs::height, "5,0"), texts::BadHeight,
                    InputBox::edInHeigth},
        MessageCase{"BadHorizField", With(&Inputs::horizField, ""), texts::BadHorizField,
                    InputBox::edInHorizField},
        MessageCase{"BadVertField", With(&Inputs::vertField, "x"), texts::BadVertField,
                    InputBox::edInVertField},
        // Every size text is read before width and height are tested for zero ...
        MessageCase{"ZeroWidthThenBadVertField", Inputs{"0", "50", "4", "abc", "100"},
                    texts::BadVertField, InputBox::edInVertField},
        // ... and the run only after those tests.
        MessageCase{"ZeroWidthThenBadRun", Inputs{"0", "50", "4", "4", "abc"}, texts::ZeroWidth,
                    InputBox::edInWidth},
        MessageCase{"ZeroWidthAndHeight", Inputs{"0", "0", "4", "4", "100"}, texts::ZeroWidth,
                    InputBox::edInWidth},
        MessageCase{"MinusZeroWidth", With(&Inputs::width, "-0"), texts::ZeroWidth,
                    InputBox::edInWidth},
        MessageCase{"ZeroHeight", With(&Inputs::height, "$0"), texts::ZeroHeight,
                    InputBox::edInHeigth},
        MessageCase{"EmptyRun", With(&Inputs::tiraj, ""), texts::BadTiraj, InputBox::edInTiraj},
        MessageCase{"RunOutOfRange", With(&Inputs::tiraj, "2147483648"), texts::BadTiraj,
                    InputBox::edInTiraj},
        MessageCase{"NoCopyPerSheet", With(&Inputs::width, "500"), texts::NoCopyPerSheet,
                    InputBox::None},
        MessageCase{"NoRowSelected", Inputs{"90", "50", "4", "4", "100", -1}, texts::NoCopyPerSheet,
                    InputBox::None}),
    [](const auto& row) { return std::string(row.param.name); });

// Beside the results stand the inputs exactly as TextToInt read them, in any spelling, with
// the format row as given (0 on a sheet given by its sides): what a caller plans with.
TEST(CalcCommand, GivesTheInputsItReadBesideTheResults) {
    // Each row has to give a non-zero best count on all three sheets, or there are no results to
    // look into. The third on 330 x 487 just does: upright -70/-90 = 0, but turned -70/50 = -1
    // times 487/-90 = -5 makes 5.
    const struct {
        CalcInputTexts texts;
        LayoutInput read;
    } cases[] = {
        {{"90", "50", "4", "4", "100"}, {0, 90, 50, 4, 4, 100}},
        {{"$5A", "  0x32", "+4", "-x4", "$FFFFFFFF"}, {0, 90, 50, 4, -4, -1}},
        {{"-90", "050", "400", "$0", "-2147483648"}, {0, -90, 50, 400, 0, INT32_MIN}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.texts.Width) + " " + std::string(c.texts.Tiraj));
        for (const std::int32_t format : {0, 1}) {
            const CalcOutcome outcome = CalcCommand(format, c.texts);
            const auto* results = std::get_if<CalcResults>(&outcome);
            ASSERT_NE(results, nullptr);
            // Only the format row may differ between the two passes; the numbers read stay the
            // same.
            LayoutInput expected = c.read;
            expected.FormatIndex = format;
            EXPECT_EQ(results->Inputs, expected);
        }
        const SheetSize sheet{330, 487};
        const CalcOutcome onSheet = CalcCommand(sheet, c.texts);
        ASSERT_TRUE(std::holds_alternative<CalcResults>(onSheet));
        EXPECT_EQ(std::get<CalcResults>(onSheet).Inputs, c.read);
        const CalcNumbersOutcome numbers = CalcNumbers(sheet, c.texts);
        ASSERT_TRUE(std::holds_alternative<CalcValues>(numbers));
        EXPECT_EQ(std::get<CalcValues>(numbers).Inputs, c.read);
    }
}

// The job lists' path, the numbers without the texts, agrees with the window's on every
// outcome: the same message and focus, or the same numbers with the texts made from them.
TEST(CalcNumbers, AgreesWithTheWindowsCommand) {
    // The standard fixes this generator's sequence, so a given seed repeats the same draws and a
    // failing run can be reproduced.
    std::mt19937 random(17);
    const auto pick = [&random](std::initializer_list<const char*> texts) {
        return std::string(*(texts.begin() + random() % texts.size()));
    };
    // About one text in eight is an edge case, readable or not; the others are whole numbers from
    // low to high, both included.
    const auto number = [&random, &pick](int low, int high) {
        if (random() % 8 == 0)
            return pick({"", "0", "-0", "x", "90 ", "$FFFFFFFF", "-2147483648", "2147483648"});
        return std::to_string(low +
                              static_cast<int>(random() % static_cast<unsigned>(high - low + 1)));
    };
    for (int run = 0; run < 5000; ++run) {
        // Sides run from -50 to 549, so empty and negative sheets come up too. The cast comes
        // before the subtraction because the draw is unsigned and would wrap below zero.
        const SheetSize sheet{static_cast<std::int32_t>(random() % 600) - 50,
                              static_cast<std::int32_t>(random() % 600) - 50};
        // A braced list is evaluated left to right, so the draws always reach the same fields in
        // the same order.
        const std::string texts[] = {number(-20, 500), number(-20, 400), number(-50, 300),
                                     number(-50, 300), number(-1000, 100000)};
        const CalcInputTexts inputs{texts[0], texts[1], texts[2], texts[3], texts[4]};
        const CalcOutcome window = CalcCommand(sheet, inputs);
        const CalcNumbersOutcome numbers = CalcNumbers(sheet, inputs);
        SCOPED_TRACE(texts[0] + " " + texts[1] + " " + texts[2] + " " + texts[3] + " " + texts[4]);
        // Both variants must hold their alternatives in the same order for the indexes to compare.
        // Stopping here on a mismatch keeps the std::get calls below from throwing.
        ASSERT_EQ(window.index(), numbers.index());
        if (const auto* message = std::get_if<CalcMessage>(&window)) {
            EXPECT_EQ(std::get<CalcMessage>(numbers).Text, message->Text);
            EXPECT_EQ(std::get<CalcMessage>(numbers).Focus, message->Focus);
        } else {
            const auto& results = std::get<CalcResults>(window);
            EXPECT_EQ(std::get<CalcValues>(numbers).Values, results.Values);
            // Forming the texts from the bare numbers must give what the window's command formed
            // itself.
            EXPECT_EQ(ResultTexts(std::get<CalcValues>(numbers).Values), results.Texts);
        }
    }
}

} // namespace
