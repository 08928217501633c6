// The built vendaro-calc as a script starts it: exit statuses and which stream gets what.
// Everything else is checked in process (CalcCliTest, BatchTest).

#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using clitest::RunProgram;

const std::string Calc = VENDARO_CALC_PATH;

TEST(CalcCliProgram, ResultsGoToStdoutMessagesAndErrorsToStderr) {
    const auto results = RunProgram(Calc, {"--format", "A4"});
    EXPECT_EQ(results.status, 0);
    EXPECT_EQ(results.out, "Всего для портрета: 10 шт.\nВсего для ландшафта: 12 шт.\n"
                           "Полных листов: 8 (96 шт.)\nОсталось: 4 шт.\n");
    EXPECT_EQ(results.err, "");

    const auto message = RunProgram(Calc, {"--width=500"});
    EXPECT_EQ(message.status, 1);
    EXPECT_EQ(message.out, "");
    EXPECT_EQ(message.err, "Не должно равняться нулю (шт. на листе).\n");

    const auto usage = RunProgram(Calc, {"--sheet", "0x450"});
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.out, "");
    EXPECT_NE(usage.err.find("--sheet"), std::string::npos) << usage.err;
}

TEST(CalcCliProgram, JobListFromStdinAnswersUpToAMalformedRow) {
    const auto run =
        RunProgram(Calc, {"--batch", "-"}, "width,run\r\n90,100\r\n500,1\r\n1,2,3\r\n");
    EXPECT_EQ(run.status, 2);
    // The list's CR LF line ends are the answer's.
    EXPECT_EQ(run.out, "format,sheet,width,height,hmargin,vmargin,run,portrait,landscape,"
                       "per_sheet,full_sheets,on_full_sheets,left_over,message,focus\r\n"
                       "A3,,90,50,4,4,100,24,20,24,4,96,4,,\r\n"
                       "A3,,500,50,4,4,1,,,,,,,Не должно равняться нулю (шт. на листе).,\r\n");
    EXPECT_EQ(run.err, "vendaro-calc: standard input:4: 3 cells where the header names 2\n");
}

TEST(CalcCliProgram, AnswerLostOnAFullDeviceIsStatusThree) {
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    const std::string why = "vendaro-calc: write error: No space left on device\n";
    const auto single = RunProgram(Calc, {"--json"}, {}, "/dev/full");
    EXPECT_EQ(single.status, 3);
    EXPECT_EQ(single.err, why);
    std::string jobs = "width\n";
    for (int i = 0; i < 20000; ++i)
        jobs += "90\n";
    const auto batch = RunProgram(Calc, {"--batch", "-"}, jobs, "/dev/full");
    EXPECT_EQ(batch.status, 3);
    EXPECT_EQ(batch.err, why);
    const auto help = RunProgram(Calc, {"--help"}, {}, "/dev/full");
    EXPECT_EQ(help.status, 3);
    EXPECT_EQ(help.err, why);
}

#ifndef _WIN32
// A picture that cannot be written whole (here: past the file-size limit of the process, with
// the signal for it ignored, so that the write itself fails) leaves the old picture as it was
// and no part of the new one, and says why.
TEST(CalcCliProgram, PictureCutShortLeavesTheOldOne) {
    const clitest::TempFile marker;
    const std::filesystem::path folder =
        marker.Path().parent_path() / (marker.Path().filename().string() + ".d");
    std::filesystem::create_directory(folder);
    const std::filesystem::path picture = folder / "plan.svg";
    {
        std::ofstream old(picture, std::ios::binary);
        old << "the picture of the last run";
    }
    // 10 x 10 mm copies on A3: over a thousand copies, a picture of a few hundred KiB.
    const auto run =
        RunProgram("/bin/sh", {"-c", "trap '' XFSZ; ulimit -f 16; exec \"$0\" \"$@\"", Calc,
                               "--width=10", "--height=10", "--svg", picture.string()});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err,
              "vendaro-calc: " + picture.string() + ": cannot be written: File too large\n");
    EXPECT_NE(run.out.find("По плану на листе: "), std::string::npos) << run.out;
    std::ifstream in(picture, std::ios::binary);
    std::ostringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), "the picture of the last run");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++files;
    EXPECT_EQ(files, 1u);
    std::filesystem::remove_all(folder);
}
#endif

} // namespace
