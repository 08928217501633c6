// Differential: today's command lines and job lists, each answered without and with --plan.
// The plan only adds: the answer without it is every byte of the answer with it once the plan's
// part is taken out (its lines after the window's four, its last JSON key, its columns), so the
// code path of the plan cannot change what the calculator has always said.

#include "CsvReader.h"
#include "Encodings.h"
#include "InProcessRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using clitest::Calc;
using clitest::CalcRun;

std::vector<std::string> With(std::vector<std::string> args, const std::string& option) {
    args.push_back(option);
    return args;
}

std::string Line(const std::vector<std::string>& args) {
    std::string line;
    for (const std::string& arg : args)
        line += (line.empty() ? "" : " ") + arg;
    return line;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(PlanAddsOnly, TodaysCommandLines) {
    const std::vector<std::vector<std::string>> table = {
        {},
        {"--format", "A4"},
        {"--format=a4", "--width", "90", "--height", "50"},
        {"--json"},
        {"--json", "--format", "A4"},
        {"--json", "--width", "500"},
        {"--width", "500"},
        {"--width", "0"},
        {"--json", "--width", "0", "--height", "0"},
        {"--json", "--vmargin", "abc", "--width", "0"},
        {"--json", "--format", "-1", "--hmargin=-300", "--vmargin", "-300"},
        {"--format", "1", "--run", "$FF", "--width", "x5A", "--height", "0x32"},
        {"--width", "  90"},
        {"--width", "90 "},
        {"--width", "+90", "--height", "-50"},
        {"--width="},
        {"--run", "0"},
        {"--run", "2147483647", "--json"},
        {"--run", "-2147483648"},
        {"--run", "$FFFFFFFF"},
        {"--run", "2147483648", "--json"},
        {"--hmargin", "210", "--format", "A4", "--json"},
        {"--hmargin", "400"},
        {"--format", "2"},
        {"--sheet", "330x487"},
        {"--sheet=$14Ax$1E7", "--json"},
        {"--sheet", "487x330", "--width", "5,0"},
        {"--width", "1", "--height", "1", "--hmargin", "-65239", "--vmargin", "-65116"},
        {"--width", "-2147483648", "--hmargin", "-2147483351"},
        {"--format", "A5"},
        {"--sheet", "0x450"},
        {"--format", "A4", "--sheet", "330x487"},
        {"--bogus"},
        {"--width", "1", "--width", "2"},
        {"stray"},
        {"--json", "--width", "О"},
        {"--delimiter=;"},
        {"--help"},
        {"--version"},
    };
    for (const std::vector<std::string>& args : table) {
        SCOPED_TRACE(Line(args));
        const CalcRun today = Calc(args);
        const CalcRun planned = Calc(With(args, "--plan"));
        const bool json = std::find(args.begin(), args.end(), "--json") != args.end();
        if (today.status == 2 || args == std::vector<std::string>{"--help"} ||
            args == std::vector<std::string>{"--version"}) {
            EXPECT_EQ(planned.status, today.status);
            EXPECT_EQ(planned.out, today.out);
            EXPECT_EQ(planned.err, today.err);
            continue;
        }
        if (today.status == 1) { // the window's message: the job is not planned
            EXPECT_EQ(planned.status, 1);
            EXPECT_EQ(planned.err, today.err);
            if (json) {
                ASSERT_TRUE(EndsWith(today.out, "}\n")) << today.out;
                EXPECT_EQ(planned.out,
                          today.out.substr(0, today.out.size() - 2) + ",\"plan\":null}\n");
            } else {
                EXPECT_EQ(planned.out, today.out);
            }
            continue;
        }
        ASSERT_EQ(today.status, 0) << today.err;
        EXPECT_EQ(today.err, "");
        if (json) {
            const std::string open = today.out.substr(0, today.out.size() - 2) + ",\"plan\":{";
            EXPECT_EQ(planned.out.rfind(open, 0), 0u) << planned.out;
            EXPECT_TRUE(EndsWith(planned.out, "}}\n")) << planned.out;
        } else {
            EXPECT_EQ(planned.out.rfind(today.out, 0), 0u) << planned.out;
            // The plan's lines, or the plan's message (a sheet the window counts with a margin
            // wider than it, a layout wider than 32 bits can plan).
            if (planned.out.size() == today.out.size())
                EXPECT_TRUE(planned.status == 1 && !planned.err.empty()) << planned.err;
            else
                EXPECT_EQ(planned.out.find("По плану на листе: ", today.out.size()),
                          today.out.size())
                    << planned.out;
        }
    }
}

// The answer to a job list, taken apart: its encoding and byte-order mark, its line ends, and
// its rows of cells (its header row first: the answers in this test have no rows above it).
struct ParsedAnswer {
    std::string encoding;
    bool crLf = false;
    std::vector<std::vector<std::string>> rows;
};

ParsedAnswer ParseAnswer(const std::string& answer, char separator) {
    ParsedAnswer parsed;
    std::istringstream in(answer);
    vendaro::cli::CsvOptions options;
    options.Separator = separator;
    options.SeparatorLine = true;
    options.Encoding = vendaro::cli::TextEncoding::Detect;
    vendaro::cli::CsvReader reader(in, options);
    while (reader.Next() == vendaro::cli::CsvReader::Status::Row)
        parsed.rows.emplace_back(reader.Cells().begin(), reader.Cells().end());
    parsed.encoding = std::to_string(static_cast<int>(reader.Encoding())) +
                      (reader.HadByteOrderMark() ? " with a mark" : "") +
                      (reader.HadSeparatorLine() ? ", sep= line" : "");
    parsed.crLf = reader.CrLf();
    return parsed;
}

// A planned answer's rows without the plan's columns: gap, bleed and grain, and plan_*.
std::vector<std::vector<std::string>> WithoutPlan(const ParsedAnswer& planned) {
    if (planned.rows.empty())
        return {};
    std::vector<bool> keep;
    for (const std::string& name : planned.rows.front())
        keep.push_back(name != "gap" && name != "bleed" && name != "grain" &&
                       name.rfind("plan_", 0) != 0);
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : planned.rows) {
        rows.emplace_back();
        for (std::size_t i = 0; i < row.size(); ++i)
            if (keep[i])
                rows.back().push_back(row[i]);
    }
    return rows;
}

// A JSON Lines answer's line without the plan's keys, as the writer writes them for a list that
// names no plan column: the options' texts after "run", the plan's keys last.
std::string WithoutPlanKeys(std::string line) {
    for (const std::string options : {R"js(,"gap":"0","bleed":"0","grain":"any")js",
                                      R"js(,"gap":null,"bleed":null,"grain":null)js"})
        if (const std::size_t at = line.find(options); at != std::string::npos)
            line.erase(at, options.size());
    if (const std::size_t at = line.find(R"js(,"plan_per_sheet":)js"); at != std::string::npos)
        line = line.substr(0, at) + "}";
    return line;
}

std::string TodaysList(unsigned seed) {
    std::mt19937 random(seed);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    std::string list = "Заказчик,format,sheet,width,height,hmargin,vmargin,run,Заметка\r\n";
    const char* formats[] = {"", "A3", "a4", "2", "A5"};
    const char* sheets[] = {"", "", "320x450", "0x450"};
    const char* texts[] = {"", "abc", "0", "-0", "$5A", "  90", "90 ", "2147483648", "\"9,0\""};
    for (int i = 0; i < 200; ++i) {
        list += (i % 3 ? "\"ООО «Ромашка», цех\"" : "Smith") + std::string(",");
        const std::string format = formats[pick(5)];
        list += format + "," + (format.empty() ? sheets[pick(4)] : "");
        for (int k = 0; k < 5; ++k) {
            list += ",";
            list += pick(10) == 0 ? texts[pick(9)] : std::to_string(pick(k < 2 ? 400 : 60) - 5);
        }
        list += i % 7 ? ",\r\n" : ",заметка\r\n";
    }
    return list;
}

TEST(PlanAddsOnly, TodaysJobLists) {
    const std::string generated = TodaysList(std::random_device{}());
    // Commas outside quotes become semicolons; the customer's comma stays inside them.
    std::string semicolons;
    bool quoted = false;
    for (const char c : generated) {
        quoted = c == '"' ? !quoted : quoted;
        semicolons += c == ',' && !quoted ? ';' : c;
    }
    const struct {
        const char* name;
        std::string list;
        std::vector<std::string> args;
        char separator;
    } table[] = {
        {"generated", generated, {}, ','},
        {"generated, semicolons, BOM", "\xEF\xBB\xBF" + semicolons, {}, ';'},
        {"generated, semicolons, CP1251", clitest::Cp1251(semicolons), {}, ';'},
        {"generated, UTF-16 LE", "\xFF\xFE" + clitest::Utf16(semicolons, false), {}, ';'},
        {"generated, options", generated, {"--sheet=330x487", "--run=7"}, ','},
        {"mixed", "format,width,height,run\nA4,90,50,100\nA3,abc,50,100\nA5,90,50,100\n", {}, ','},
        {"sheets", "format,sheet\n,330x487\nA4,330x487\n,0x487\n,330\nA4,\n,\n", {}, ','},
        {"quoting", "\"width\",\"run\"\n\"9\"\"0\",100\n90,\"1,00\"\n\"90\n\",100\n", {}, ','},
        {"sep= and tabs", "sep=\t\r\nwidth\trun\r\n90\t100\r\n", {}, '\t'},
        {"other columns everywhere", "a,width,b,run,c\n1,90,2,100,3\n", {}, ','},
        {"strict", " Width , RUN\n90,100\n", {"--strict"}, ','},
        {"stops at a fault", "width,run\n90,1\n90\n", {}, ','},
        {"no job column", "format|width\nA4|90\n", {}, ','},
        {"unknown column, strict", "width,colour\n90,red\n", {"--strict"}, ','},
        {"empty", "", {}, ','},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"--batch", "-"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CalcRun today = Calc(args, c.list);
        const CalcRun planned = Calc(With(args, "--plan"), c.list);
        // Where the header names the columns a list may have, it names the plan's too.
        std::string plannedErr = planned.err;
        if (const std::size_t at = plannedErr.find(", gap, bleed, grain"); at != std::string::npos)
            plannedErr.erase(at, std::string(", gap, bleed, grain").size());
        EXPECT_EQ(plannedErr, today.err);
        EXPECT_TRUE(planned.status == today.status || (today.status == 0 && planned.status == 1))
            << today.status << " " << planned.status;
        const ParsedAnswer before = ParseAnswer(today.out, c.separator);
        const ParsedAnswer after = ParseAnswer(planned.out, c.separator);
        EXPECT_EQ(after.encoding, before.encoding);
        EXPECT_EQ(after.crLf, before.crLf);
        EXPECT_EQ(WithoutPlan(after), before.rows);

        // JSON Lines: byte for byte once the plan's keys are out.
        const CalcRun todayJson = Calc(With(args, "--json"), c.list);
        const CalcRun plannedJson = Calc(With(With(args, "--json"), "--plan"), c.list);
        std::istringstream todayLines(todayJson.out);
        std::istringstream plannedLines(plannedJson.out);
        std::string todayLine;
        std::string plannedLine;
        while (std::getline(todayLines, todayLine)) {
            ASSERT_TRUE(std::getline(plannedLines, plannedLine));
            EXPECT_EQ(WithoutPlanKeys(plannedLine), todayLine);
        }
        EXPECT_FALSE(std::getline(plannedLines, plannedLine)) << plannedLine;
    }
}

} // namespace
