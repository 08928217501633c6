/*
 * Checks the fixed texts, the full stop put after messages and the way an escaped exception
 * becomes a report. The later expectations build on the full stop: ErrorReportText ends its
 * message with one, and RunGuarded passes such a text to an ErrorReporter, here one that records
 * it and can be told to throw.
 */
#include "UiTexts.h"
#include "ErrorGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace vendaro;
using namespace vendaro::app;

TEST(UiTexts, TitleAndAboutTexts) {
    EXPECT_EQ(Title(), "Vendaro 1.2");
    EXPECT_EQ(ProgramName(), "Vendaro");
    EXPECT_EQ(Version(), "1.2");
    EXPECT_EQ(OkCaption, "OK");
    EXPECT_EQ(UnknownError, "\u041d\u0435\u0438\u0437\u0432\u0435\u0441\u0442\u043d\u0430\u044f "
                            "\u043e\u0448\u0438\u0431\u043a\u0430");
}

struct FullStopCase {
    const char* message;
    const char* expected;
};

class FullStop : public ::testing::TestWithParam<FullStopCase> {};

TEST_P(FullStop, IsAppendedAfterACharacterAboveTheFullStop) {
    EXPECT_EQ(WithFullStop(GetParam().message), GetParam().expected);
}

// The last byte decides: ')' is 0x29, ',' 0x2C and '-' 0x2D, all below '.' at 0x2E, while '/' is
// 0x2F and gets a full stop. The Cyrillic word ends in 0xB0 in UTF-8, so the comparison has to be
// unsigned; as a signed char that byte would be negative.
INSTANTIATE_TEST_SUITE_P(
    Messages, FullStop,
    ::testing::Values(FullStopCase{"", ""}, FullStopCase{"abc", "abc."},
                      FullStopCase{"range 9", "range 9."}, FullStopCase{"done.", "done."},
                      FullStopCase{"stop!", "stop!"}, FullStopCase{"a,", "a,"},
                      FullStopCase{"(a)", "(a)"}, FullStopCase{"dash-", "dash-"},
                      FullStopCase{"slash/", "slash/."}, FullStopCase{"ошибка", "ошибка."}));

TEST(ErrorReportText, MessageOfAStandardErrorOrTheUnknownError) {
    EXPECT_EQ(ErrorReportText(std::make_exception_ptr(std::runtime_error("Out of paper"))),
              "Out of paper.");
    // An int has no what(), and a null pointer holds no exception; both fall back to the same
    // text.
    EXPECT_EQ(ErrorReportText(std::make_exception_ptr(42)), std::string(UnknownError) + ".");
    EXPECT_EQ(ErrorReportText(nullptr), std::string(UnknownError) + ".");
}

class RecordingReporter : public ErrorReporter {
public:
    void ReportError(std::string_view text) override {
        // Recorded before the throw, so a failing report still counts as an attempt.
        reports.emplace_back(text);
        if (failing)
            throw std::runtime_error("the report failed too");
    }
    std::vector<std::string> reports;
    bool failing = false;
};

TEST(RunGuarded, AnEscapedErrorIsReportedAndGoesNoFurther) {
    RecordingReporter reporter;
    EXPECT_TRUE(RunGuarded(reporter, [] {}));
    EXPECT_TRUE(reporter.reports.empty());
    EXPECT_FALSE(RunGuarded(reporter, [] { throw std::length_error("too long"); }));
    EXPECT_FALSE(RunGuarded(reporter, [] { throw 1; }));
    EXPECT_EQ(reporter.reports,
              (std::vector<std::string>{"too long.", std::string(UnknownError) + "."}));
}

TEST(RunGuarded, AFailingReportIsDropped) {
    RecordingReporter reporter;
    reporter.failing = true;
    EXPECT_FALSE(RunGuarded(reporter, [] { throw std::runtime_error("first"); }));
    // A single entry: the reporter's own error is not reported in turn.
    EXPECT_EQ(reporter.reports, (std::vector<std::string>{"first."}));
}

} // namespace
