#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct CalcRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs vendaro-calc with exactly these arguments (no shell in between).
CalcRun Calc(const std::vector<std::string>& args) {
    char outPath[] = "/tmp/vendaro-calc-out-XXXXXX";
    char errPath[] = "/tmp/vendaro-calc-err-XXXXXX";
    const int outFd = mkstemp(outPath);
    const int errFd = mkstemp(errPath);
    std::vector<char*> argv;
    std::string program = VENDARO_CALC_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (auto& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    pid_t pid = 0;
    CalcRun run;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int wstatus = 0;
        waitpid(pid, &wstatus, 0);
        run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(outFd);
    close(errFd);
    run.out = Slurp(outPath);
    run.err = Slurp(errPath);
    std::remove(outPath);
    std::remove(errPath);
    return run;
}

TEST(CalcCli, DefaultsPrintTheFourCaptionedResults) {
    const CalcRun run = Calc({});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Всего для портрета: 24 шт.\n"
                       "Всего для ландшафта: 20 шт.\n"
                       "Полных листов: 4 (96 шт.)\n"
                       "Осталось: 4 шт.\n");
    EXPECT_EQ(run.err, "");
}

TEST(CalcCli, JsonCarriesTextsAndNumbers) {
    const CalcRun run = Calc({"--json", "--format", "A4"});
    ASSERT_EQ(run.status, 0);
    const auto expected = nlohmann::json::parse(R"js({"format": "A4 (210, 297)",
        "texts": ["10 шт.", "12 шт.", "8 (96 шт.)", "4 шт."], "portrait": 10, "landscape": 12,
        "per_sheet": 12, "full_sheets": 8, "on_full_sheets": 96, "left_over": 4})js");
    EXPECT_EQ(nlohmann::json::parse(run.out), expected);
    // Keys come in the documented order, Cyrillic unescaped.
    EXPECT_EQ(run.out.rfind(R"js({"format":"A4 (210, 297)","texts":["10 шт.")js", 0), 0u)
        << run.out;
}

TEST(CalcCli, FormatIndexOutsideTheTableIsUsedUnchecked) {
    const CalcRun run = Calc({"--json", "--format", "-1", "--hmargin=-300", "--vmargin", "-300"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["format"], "");
    EXPECT_EQ(json["portrait"], 18); // 300 div 90 = 3, 300 div 50 = 6
}

struct ValueCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
};

std::ostream& operator<<(std::ostream& os, const ValueCase& c) {
    return os << c.name;
}

class CalcCliValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(CalcCliValues, ReadsEachTextAsTheInputBoxWould) {
    const ValueCase& c = GetParam();
    const CalcRun run = Calc(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
}

const std::string Negative90 = "Всего для портрета: -24 шт.\nВсего для ландшафта: -20 шт.\n"
                               "Полных листов: -5 (100 шт.)\nОсталось: 0 шт.\n";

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

TEST(CalcCli, MessageAsJsonNamesTheBoxToFocus) {
    CalcRun run = Calc({"--json", "--vmargin", "abc", "--width", "0"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(nlohmann::json::parse(run.out),
              (nlohmann::json{{"message", "Неправильный ввод (вертикальное поле, мм)."},
                              {"focus", "edInVertField"}}));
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
        ASSERT_FALSE(run.err.empty()) << args[0];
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

} // namespace
