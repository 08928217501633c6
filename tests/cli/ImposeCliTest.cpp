// The imposition's options as the command line reads them: what goes with --impose, the
// values it takes, and the usage errors, before any job PDF is opened.

#include "CalcOptions.h"
#include "InProcessRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using clitest::Calc;
using vendaro::cli::CalcRequest;
using vendaro::cli::ParseCommandLine;
using vendaro::cli::UsageError;

// Checks the options from two sides. The table of usage errors runs the whole calculator in
// process through Calc, so exit status and both streams are seen as a shell would see them. The
// ImposeOptions tests stop earlier, at ParseCommandLine, and look into the CalcRequest it returns,
// where no job file needs to exist. Each case is a run of its own and shares no state with the
// others.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    std::string error; // the start of the one line on standard error
};

// GoogleTest prints a failing parameter through this operator, found because it stands in the
// namespace of UsageCase; without it the struct would be shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const UsageCase& c) {
    return os << c.name;
}

class ImposeUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(ImposeUsage, IsOneLineWithStatus2) {
    const UsageCase& c = GetParam();
    const auto run = Calc(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // rfind from position 0 can match only at the start, so error is a prefix and the rest of the
    // line stays free, as after "cannot be read: ".
    EXPECT_EQ(run.err.rfind("vendaro-calc: " + c.error, 0), 0u) << run.err;
    // The first line break must also be the last byte, which rules out a second line and a missing
    // line end.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

// No name function is passed, so the cases are numbered by position, and a row put in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImposeUsage,
    ::testing::Values(
        UsageCase{"OutputAlone", {"--output", "sheet.pdf"}, "--output, --marks and --duplex go with --impose"},
        UsageCase{"MarksAlone", {"--marks", "none"}, "--output, --marks and --duplex go with --impose"},
        UsageCase{"NoJob", {"--impose", "--output", "sheet.pdf"}, "--impose: '' is no file name"},
        UsageCase{"NoOutput", {"--impose", "job.pdf"}, "--output: '' is no file name"},
        UsageCase{"BothOnStdout", {"--impose", "job.pdf", "--output", "-", "--svg", "-"},
                  "--svg and --output: both name standard output"},
        UsageCase{"BadMarks", {"--impose", "job.pdf", "--output", "s.pdf", "--marks", "bold"},
                  "--marks: 'bold' is none of crop, none"},
        UsageCase{"BadDuplex", {"--impose", "job.pdf", "--output", "s.pdf", "--duplex", "side"},
                  "--duplex: 'side' is none of long, short"},
        UsageCase{"EmptyDuplex", {"--impose", "job.pdf", "--output", "s.pdf", "--duplex="},
                  "--duplex: '' is none of long, short"},
        // The job is opened only after the options have all been read.
        UsageCase{"MissingJob", {"--impose", "no such job.pdf", "--output", "s.pdf"},
                  "no such job.pdf: cannot be read: "}));

TEST(ImposeOptions, ImplyThePlanAndSayWhatWasGiven) {
    const auto parsed = ParseCommandLine(
        {"--impose", "job.pdf", "--output=sheet.pdf", "--width", "85", "--duplex=short", "--marks=none"});
    // A fatal check, since std::get on the next line throws if the parser returned another
    // alternative.
    ASSERT_TRUE(std::holds_alternative<CalcRequest>(parsed));
    const auto& request = std::get<CalcRequest>(parsed);
    ASSERT_TRUE(request.Plan.has_value());
    ASSERT_TRUE(request.Impose.has_value());
    EXPECT_EQ(request.Impose->JobPath, "job.pdf");
    EXPECT_EQ(request.Impose->OutputPath, "sheet.pdf");
    EXPECT_FALSE(request.Impose->CropMarks);
    EXPECT_EQ(request.Impose->Duplex, vendaro::impose::TurnEdge::Short);
    // Only --width is on the command line, so the three flags tell a value that was given from one
    // left at its default.
    EXPECT_TRUE(request.Impose->WidthGiven);
    EXPECT_FALSE(request.Impose->HeightGiven);
    EXPECT_FALSE(request.Impose->BleedGiven);
}

// With --batch both paths may stay empty, while the NoJob row above shows a single run refusing
// the same empty path.
TEST(ImposeOptions, AJobListMayLeaveTheFilesToItsColumns) {
    const auto parsed = ParseCommandLine({"--batch", "jobs.csv", "--impose"});
    ASSERT_TRUE(std::holds_alternative<CalcRequest>(parsed));
    const auto& request = std::get<CalcRequest>(parsed);
    ASSERT_TRUE(request.Impose.has_value());
    EXPECT_EQ(request.Impose->JobPath, "");
    EXPECT_EQ(request.Impose->OutputPath, "");
    EXPECT_TRUE(request.Impose->CropMarks);
    EXPECT_FALSE(request.Impose->Duplex.has_value());
}

} // namespace
