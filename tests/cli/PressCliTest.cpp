// The press and the paper on the command line: a margin at each edge, the sheets to print,
// parent sheets, a priced stock list as spreadsheets save it, the window's counts past 32 bits,
// and job lists with them.

#include "DecimalText.h"
#include "Encodings.h"
#include "InProcessRun.h"
#include "ListTesting.h"
#include "PlanSvg.h"
#include "PressPlan.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using clitest::Calc;
using clitest::CalcRun;
namespace plan = vendaro::plan;

// Splits the output at newlines and parses each line as one JSON value, so the result keeps the
// order of the jobs. The newline after the last row adds no empty row, but a blank line in the
// middle or broken JSON makes parse throw and fails the calling test.
std::vector<nlohmann::json> JsonLines(const std::string& out) {
    std::vector<nlohmann::json> rows;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        rows.push_back(nlohmann::json::parse(line));
    return rows;
}

// ---- --margins --------------------------------------------------------------------------

TEST(Margins, EachEdgeItsOwnAndTheCountsOfTheirSums) {
    // The gaps and the bleed are part of the job on purpose: they bring a plan into the answer
    // without --plan, so the same two runs give both the window's counts and the positions of the
    // copies.
    const std::vector<std::string> job = {"--sheet=SRA3", "--width=55", "--height=85",
                                          "--gap=2x3",    "--bleed=1",  "--json"};
    std::vector<std::string> edges = job, sums = job;
    // The order is top, right, bottom, left. The sums below follow from it: left 2 and right 3
    // make --hmargin=5, top 12 and bottom 5 make --vmargin=17.
    edges.push_back("--margins=12,3,5,2");
    sums.insert(sums.end(), {"--hmargin=5", "--vmargin=17"});
    const auto byEdges = nlohmann::json::parse(Calc(edges).out);
    const auto bySums = nlohmann::json::parse(Calc(sums).out);
    // The counts may depend on the sums of opposite margins alone, so moving a margin from one
    // edge to the other must leave these keys unchanged.
    for (const char* key : {"portrait", "landscape", "per_sheet", "full_sheets", "left_over"})
        EXPECT_EQ(byEdges[key], bySums[key]) << key;
    // Blocks are compared between the two runs, while the copies are checked below against the
    // margins themselves, as their positions depend on how each sum is divided between its edges.
    EXPECT_EQ(byEdges["plan"]["blocks"], bySums["plan"]["blocks"]);
    // The copies lie from the left and top margins, their bleed inside all four.
    const auto& copies = byEdges["plan"]["copies"];
    // The loop below proves nothing about an empty list, so the number of copies is settled first.
    ASSERT_EQ(copies.size(), byEdges["plan"]["per_sheet"].get<std::size_t>());
    // Both start far beyond the sheet's 320 by 450 mm, so the first copy replaces them.
    double left = 1e9, top = 1e9;
    for (const auto& copy : copies) {
        const double x = copy["x"], y = copy["y"], w = copy["width"], h = copy["height"];
        left = std::min(left, x);
        top = std::min(top, y);
        // Widening the copy by its 1 mm bleed on each side gives the printed area, which has to
        // stay within 2 from the left, 12 from the top, 317 across and 445 down.
        EXPECT_GE(x - 1, 2);
        EXPECT_GE(y - 1, 12);
        EXPECT_LE(x + w + 1, 320 - 3);
        EXPECT_LE(y + h + 1, 450 - 5);
    }
    // The bounds in the loop would also hold for copies pushed too far inwards. These equalities
    // pin the corner: 2 + 1 = 3 across and 12 + 1 = 13 down.
    EXPECT_EQ(left, 3); // the bleed in from the left margin
    EXPECT_EQ(top, 13);

    // Without the plan the window's answer of the sums, a margin below 0 included.
    EXPECT_EQ(Calc({"--margins", "10,-3,4,-1"}).out, Calc({"--hmargin=-4", "--vmargin=14"}).out);
}

TEST(PressOptions, BadValuesAndCombinationsAreUsageErrors) {
    // Each case pairs arguments with the option its message must name. Of the less plain ones,
    // margins 0,2147483647,0,1 are single values that fit 32 bits, but right and left add up to
    // 2147483648, which does not. A spoilage of 1,5,5 has two decimal commas, and 0,1234567 has
    // seven decimals. The s.csv of the stock cases is never written here: the combination is
    // refused whatever the file holds.
    const struct {
        std::vector<std::string> args;
        const char* named;
    } cases[] = {
        {{"--margins=1,2,3"}, "--margins"},
        {{"--margins=1,2,3,4,5"}, "--margins"},
        {{"--margins=a,2,3,4"}, "--margins"},
        {{"--margins="}, "--margins"},
        {{"--margins=1, 2,3,4 "}, "--margins"},
        {{"--margins=0,2147483647,0,1"}, "--margins"},
        {{"--margins=1,2,3,4", "--hmargin=4"}, "--margins"},
        {{"--margins=1,2,3,4", "--vmargin=4"}, "--margins"},
        {{"--margins=1,2,3,4", "--batch", "-"}, "--margins"},
        {{"--spoilage=-1"}, "--spoilage"},
        {{"--spoilage=abc"}, "--spoilage"},
        {{"--spoilage=1,5,5"}, "--spoilage"},
        {{"--spoilage=0,1234567"}, "--spoilage"},
        {{"--spoilage=%"}, "--spoilage"},
        {{"--spoilage="}, "--spoilage"},
        {{"--makeready=-1"}, "--makeready"},
        {{"--makeready=1,5"}, "--makeready"},
        {{"--parent=A9"}, "--parent"},
        {{"--parent=0x1000"}, "--parent"},
        {{"--stock="}, "--stock"},
        {{"--stock=s.csv", "--sheets=A3,A4"}, "--stock"},
        {{"--stock=s.csv", "--format=A4"}, "--stock"},
        {{"--stock=s.csv", "--sheet=SRA3"}, "--stock"},
        {{"--stock=s.csv", "--parent=B1"}, "--stock"},
        {{"--stock=-", "--batch=-"}, "--stock"},
    };
    for (const auto& c : cases) {
        const CalcRun run = Calc(c.args);
        // Names the failing case by its first two arguments, so a case needs at least one
        // argument, and cases that differ from the third on would look alike in a failure.
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        EXPECT_EQ(run.status, 2);
        // Nothing may reach standard output on a usage error, so a script that reads the answer
        // never takes half of one.
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        // The first newline is also the last character, so the message is exactly one line. An
        // empty message would pass here, as both sides become npos, but the check for the option's
        // name has already failed it.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
    // The shares and counts that do read.
    for (const char* spoilage : {"3", "3%", "2,5 %", "2.5", "0", " 10 "})
        EXPECT_EQ(Calc({"--spoilage", spoilage}).status, 0) << spoilage;
}

// Prices and shares as people type them into a spreadsheet's cells.
TEST(DecimalText, ReadAsTyped) {
    // A number is held as whole units and a count of decimals, so no binary fraction is involved:
    // 12,50 is 1250 with 2 decimals, and its last zero is kept. Spaces may stand only between
    // proper groups, which is why 12 34 (a last group of two digits) and 1234 567 (a first group
    // of four) are refused.
    const struct {
        const char* text;
        std::optional<std::pair<std::int64_t, std::int32_t>> number;
    } cases[] = {
        {"12", std::pair{12, 0}},
        {"12,50", std::pair{1250, 2}},
        {"12.5", std::pair{125, 1}},
        {" 9,99 ", std::pair{999, 2}},
        {"1 234,5", std::pair{12345, 1}},
        {"1\u00A0234", std::pair{1234, 0}},        // a no-break space between groups
        {"12\u202F345\u202F678", std::pair{12345678, 0}}, // narrow ones
        {"0,000001", std::pair{1, 6}},
        {"999999999999999999", std::pair{999'999'999'999'999'999, 0}},
        {"0,0000001", std::nullopt}, // seven decimals
        {"1000000000000000000", std::nullopt},
        {"12 34", std::nullopt},
        {"1234 567", std::nullopt},
        {"1  234", std::nullopt},
        {"1 234 ,5", std::nullopt},
        {"1,234.50", std::nullopt},
        {",5", std::nullopt},
        {"5,", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {"1e3", std::nullopt},
        {"12 ₽", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const auto& c : cases) {
        // The 6 is the most decimals accepted: 0,000001 reads as 1 with 6 decimals, and one more
        // zero makes it unreadable. The whole number may have eighteen digits, not nineteen.
        const auto number = vendaro::cli::ReadDecimal(c.text, 6);
        // This has to stop the test on a mismatch, because the lines below dereference the
        // expected number whenever one was read.
        ASSERT_EQ(number.has_value(), c.number.has_value()) << "'" << c.text << "'";
        if (number) {
            EXPECT_EQ(number->Units, c.number->first) << c.text;
            EXPECT_EQ(number->Decimals, c.number->second) << c.text;
        }
    }
}

// ---- the sheets to print and the parent ---------------------------------------------------

const std::string Sra3Lines = "Всего для портрета: 24 шт.\nВсего для ландшафта: 24 шт.\n"
                              "Полных листов: 41 (984 шт.)\nОсталось: 16 шт.\n"
                              "По плану на листе: 27 шт.\nПолных листов по плану: 37 (999 шт.)\n"
                              "Осталось по плану: 1 шт.\nВыигрыш плана: 3 шт.\n";

TEST(PressFigures, TextAndJsonOfTheRunOnItsParent) {
    // There is no --plan here: the press options bring the plan's lines by themselves. The plan
    // puts 27 copies on a sheet, so 37 sheets give 999 and the run of 1000 needs a 38th.
    const std::vector<std::string> args = {"--sheet=SRA3", "--parent=700x1000", "--spoilage=3%",
                                           "--makeready=20", "--run=1000"};
    CalcRun run = Calc(args);
    EXPECT_EQ(run.status, 0) << run.err;
    // 38 sheets for the run, 2 spoiled (3 % of 38, rounded up), 20 to set up: 60 sheets, four
    // from each parent.
    EXPECT_EQ(run.out, Sra3Lines + "Листов на тираж по плану: 38\nЛистов в печать: 60\n"
                                   "Печатных листов из исходного: 4 шт.\nИсходных листов: 15\n");

    std::vector<std::string> json = args;
    json.push_back("--json");
    run = Calc(json);
    ASSERT_EQ(run.status, 0) << run.err;
    // Taken by value, since the parsed document is a temporary that is gone at the end of this
    // line; a reference into it would dangle.
    const auto planned = nlohmann::json::parse(run.out)["plan"];
    EXPECT_EQ(planned["sheets_for_run"], 38);
    EXPECT_EQ(planned["sheets_to_print"], 60);
    // Two sheets of 320 fit across 700 and two of 450 down 1000, hence 4 per parent and 60 / 4 =
    // 15 parents. Turned is null because no grain is set.
    EXPECT_EQ(planned["parent"], nlohmann::json::parse(R"js({"width": 700, "height": 1000,
        "per_parent": 4, "parent_sheets": 15, "turned": null})js"));
    // The key is present but null without a stock list, as the price comes from there.
    EXPECT_EQ(planned["cost"], nullptr);
    // Every key the plan had is there as before.
    std::vector<std::string> alone = {"--sheet=SRA3", "--run=1000", "--plan", "--json"};
    // Kept in a named variable because items() refers to the object it walks, which must outlive
    // the loop. The comparison goes one way: the plan with press options may have more keys, but
    // must not lose or change an old one.
    auto before = nlohmann::json::parse(Calc(alone).out)["plan"];
    for (const auto& [key, value] : before.items())
        EXPECT_EQ(planned[key], value) << key;

    // With the grain set, how the press sheets lie on the parent.
    run = Calc({"--sheet=B2", "--parent=B1", "--grain=upright", "--width=60", "--height=40",
                "--run=1000"});
    // B2 is 500x707 and B1 is 707x1000. Set upright, one B2 fits each way; with its 707 side
    // across the parent, two lie one above the other at 500 each. Hence two per parent, and
    // turned.
    EXPECT_NE(run.out.find("Печатных листов из исходного: 2 шт.\n"
                           "Печатные листы на исходном листе: повёрнуты на четверть оборота\n"
                           "Исходных листов: 4\n"),
              std::string::npos)
        << run.out;

    // A parent smaller than the press sheet: the plan stands, and the message says why there
    // are no parent sheets.
    run = Calc({"--sheet=SRA3", "--parent=A3", "--json"});
    // Status 1 means the answer was given but holds an error, unlike 2 for bad usage, so the
    // output can still be parsed.
    EXPECT_EQ(run.status, 1);
    const auto small = nlohmann::json::parse(run.out)["plan"];
    EXPECT_EQ(small["per_sheet"], 27);
    // SRA3 is 320x450 and A3 is 297x420, so none fits. The count is a true 0, while the number of
    // parents is null because it would need a division by that 0.
    EXPECT_EQ(small["parent"]["per_parent"], 0);
    EXPECT_EQ(small["parent"]["parent_sheets"], nullptr);
    EXPECT_EQ(small["message"], "Не должно равняться нулю (листов из исходного листа).");
    run = Calc({"--sheet=SRA3", "--parent=A3"});
    EXPECT_EQ(run.err, "Не должно равняться нулю (листов из исходного листа).\n");
}

// Where the window's counts pass 32 bits, the answer gives them beside its wrapped figures.
TEST(PressFigures, TheWindowsCountsPast32Bits) {
    // With the margins at 0 the whole sheet is used: 100000 copies of 1 mm each way make 10^10,
    // more than 32 bits hold.
    const std::vector<std::string> job = {"--sheet=100000x100000", "--width=1", "--height=1",
                                          "--hmargin=0", "--vmargin=0"};
    const CalcRun window = Calc(job);
    std::vector<std::string> planned = job;
    planned.push_back("--plan");
    CalcRun run = Calc(planned);
    EXPECT_EQ(run.status, 1);
    // The exact counts come after the window's text, which must stay byte for byte the same as
    // without --plan.
    EXPECT_EQ(run.out, window.out + "Всего для портрета без переполнения: 10000000000 шт.\n"
                                    "Всего для ландшафта без переполнения: 10000000000 шт.\n");
    EXPECT_EQ(run.err, "Вне допустимого диапазона (шт. на листе).\n");
    planned.push_back("--json");
    const auto json = nlohmann::json::parse(Calc(planned).out);
    // 10^10 less twice 2^32, that is 10000000000 - 8589934592, leaves 1410065408.
    EXPECT_EQ(json["per_sheet"], 1410065408); // 10^10 wrapped round, as the window has it
    EXPECT_EQ(json["exact_counts"],
              nlohmann::json::parse(R"js({"portrait": 10000000000, "landscape": 10000000000})js"));
    // For a job whose counts fit, the key is left out altogether, not set to null.
    EXPECT_FALSE(nlohmann::json::parse(Calc({"--plan", "--json"}).out).contains("exact_counts"));
}

// ---- --stock ------------------------------------------------------------------------------

// Three press sheets: SRA3 bought as it is, B2 cut from B1 with the grain upright, SRA3 cut
// from SRA1; prices with decimal commas and a grouped thousand, as people type them.
std::string StockText(char sep) {
    // The third sheet leaves width and height empty, so its size is looked up by its name, and its
    // parent is named too.
    std::string text = "Поставщик;name;width;height;price;grain;parent\r\n"
                       "Бумага-М;SRA3 мелованная;320;450;12,50;;\r\n"
                       "Бумага-М;B2 офсет;500;707;\"1 234,5\";upright;B1\r\n"
                       ";SRA3;;;9,99;;SRA1\r\n";
    // Every semicolon becomes sep, so no cell may hold one of its own. A comma will not do for
    // sep: the price 12,50 stands without quotes and would split into two cells. The tests pass a
    // semicolon or a tab.
    for (char& c : text)
        if (c == ';')
            c = sep;
    return text;
}

TEST(Stock, EveryDialectOfASpreadsheetGivesTheSameAnswer) {
    const clitest::TempFolder folder("stock");
    const std::string utf8 = folder.Write("stock.csv", StockText(';'));
    // This answer is the reference for the whole test: each other form of the list must give the
    // same bytes.
    const CalcRun run = Calc({"--stock", utf8, "--run=1000", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    ASSERT_EQ(json["sheets"].size(), 3u);
    EXPECT_EQ(json["sheets"][0]["stock"], "SRA3 мелованная");
    // The price is for a press sheet, not for a parent: 38 x 12,50 = 475, 16 x 1234,5 = 19752 and
    // 38 x 9,99 = 379,62.
    EXPECT_EQ(json["sheets"][0]["plan"]["cost"], 475);
    EXPECT_EQ(json["sheets"][1]["plan"]["sheets_to_print"], 16);
    EXPECT_EQ(json["sheets"][1]["plan"]["cost"], 19752);
    EXPECT_EQ(json["sheets"][1]["plan"]["parent"]["turned"], true);
    EXPECT_EQ(json["sheets"][2]["plan"]["cost"], 379.62);
    // 38 press sheets at four to a parent are nine and a half parents, rounded up to 10.
    EXPECT_EQ(json["sheets"][2]["plan"]["parent"]["parent_sheets"], 10);
    // These three are indexes into sheets. Entries 0 and 2 have the same size and need the same 38
    // sheets, so they tie for least paper and the first in the list is named.
    EXPECT_EQ(json["least_paper"], 0);
    EXPECT_EQ(json["fewest_sheets"], 1);
    EXPECT_EQ(json["cheapest"], 2);
    // Each entry is the answer of its sheet alone, with its price's cost.
    auto alone =
        nlohmann::json::parse(Calc({"--sheet=SRA3", "--parent=SRA1", "--run=1000", "--json"}).out);
    // A copy, because the keys that a stock list adds are removed and the cost set back to null
    // before the entry is compared as a whole.
    auto entry = json["sheets"][2];
    EXPECT_EQ(entry["plan"]["sheets_to_print"], alone["plan"]["sheets_to_print"]);
    entry.erase("stock");
    entry.erase("sheets_for_run");
    entry["plan"]["cost"] = nullptr;
    EXPECT_EQ(entry, alone);

    for (const auto& saved : clitest::AsSpreadsheetsSaveIt(StockText(';'), StockText('\t'))) {
        // Each form overwrites the same file, so the run has to follow its write within the same
        // pass.
        const std::string path = folder.Write("saved.csv", saved.bytes);
        const CalcRun again = Calc({"--stock", path, "--run=1000", "--json"});
        EXPECT_EQ(again.status, 0) << saved.name << ": " << again.err;
        EXPECT_EQ(again.out, run.out) << saved.name;
    }
    // From standard input too.
    EXPECT_EQ(Calc({"--stock", "-", "--run=1000", "--json"}, StockText(';')).out, run.out);

    // In text the cost keeps the decimals of the price: 12345 tenths times 16 are 197520 tenths,
    // written 19752,0.
    const CalcRun text = Calc({"--stock", utf8, "--run=1000"});
    EXPECT_NE(text.out.find("Лист: B2 офсет (500x707)\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Стоимость бумаги: 19752,0\n"), std::string::npos) << text.out;
    const std::string tail = "\nМеньше всего бумаги на тираж: SRA3 мелованная (320x450)\n"
                             "Меньше всего листов на тираж: B2 офсет (500x707)\n"
                             "Дешевле всего: SRA3 (320x450)\n";
    // Compared from the end, so nothing may follow the three closing lines. The newline at the
    // start of tail makes sure that the first of them begins a line.
    EXPECT_EQ(text.out.substr(text.out.size() - tail.size()), tail) << text.out;
}

TEST(Stock, ThePictureIsOfTheCheapest) {
    const clitest::TempFolder folder("stock-svg");
    const std::string stock = folder.Write("stock.csv", StockText(';'));
    const std::string picture = (folder / "plan.svg").string();
    ASSERT_EQ(Calc({"--stock", stock, "--run=1000", "--svg", picture}).status, 0);
    // The expected plan is made directly from the library for the cheapest sheet, 320x450, with
    // the job the command line takes by default and the run of 1000. The picture must then match
    // byte for byte; std::get throws if the planning gave an error instead of a plan.
    const auto planned = plan::PlanSheet({320, 450}, {0, 90, 50, 4, 4, 1000}, {});
    EXPECT_EQ(clitest::ReadAll(picture), plan::PlanSvg(std::get<plan::SheetPlan>(planned)));
}

TEST(Stock, AListThatIsNoStockStopsNamingItsLine) {
    const struct {
        const char* list;
        const char* said; // after "FILE:"
    } cases[] = {
        {"name;price\n", " no sheet in the stock list"},
        {"", " no header row naming the columns"},
        {"width;height;price\n1;2;3\n", "1: the header names no column name and price"},
        {"name;width;price\nA;320;1\n", "1: the header names one of width and height"},
        {"name;Name;price\n", "1: column 'Name' named twice"},
        {"name;width;height;price\nA;320;450;abc\n", "2: price 'abc' is no price"},
        {"name;width;height;price\nA;320;450;-1\n", "2: price '-1' is no price"},
        {"name;width;height;price\n\nA;320;450;1,1234567\n", "3: price '1,1234567' is no price"},
        {"name;width;height;price\nA;320;0;1\n", "2: height '0' is not above 0 (mm)"},
        {"name;width;height;price\nA;;450;1\n", "2: width '' is not above 0 (mm)"},
        {"name;price\nSRA9;1\n", "2: no width and height, and 'SRA9' names no known sheet"},
        {"name;price;grain\nSRA3;1;sideways\n", "2: grain 'sideways' is none of any"},
        {"name;price;parent\nSRA3;1;A9\n", "2: parent 'A9' is neither a named sheet"},
        {"name;width;height;price\nA;320;450\n", "2: 3 cells where the header names 4"},
        {"name;price\n\"SRA3;1\n", "2: "},
    };
    const clitest::TempFolder folder("stock-faults");
    for (const auto& c : cases) {
        const std::string path = folder.Write("stock.csv", c.list);
        const CalcRun run = Calc({"--stock", path});
        SCOPED_TRACE(c.list);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        const std::string said = "vendaro-calc: " + path + ":" + c.said;
        // Searching backwards from position 0 tests the start of the message, so said may be just
        // its beginning. The unclosed quote relies on this: its case fixes the line and leaves the
        // wording open.
        EXPECT_EQ(run.err.rfind(said, 0), 0u) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
    // A file that cannot be opened is reported with the same status as a faulty list.
    const CalcRun missing = Calc({"--stock", (folder / "none.csv").string()});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("none.csv: cannot be opened"), std::string::npos) << missing.err;
}

// ---- job lists ----------------------------------------------------------------------------

TEST(PressBatch, ThePressColumnsAreTheSingleAnswersFigures) {
    // The middle job, 500x700, cannot fit on SRA3 in either direction. It stands between two good
    // ones to show that a failed job does not stop those after it.
    const std::string list =
        "Заказ;width;height;run\r\nВизитки;90;50;1000\r\nКрупный;500;700;10\r\n"
        "Листовки;148;210;5000\r\n";
    const std::vector<std::string> options = {"--sheet=SRA3", "--parent=700x1000", "--spoilage=3",
                                              "--makeready=20"};
    std::vector<std::string> args = {"--batch", "-", "--json"};
    args.insert(args.end(), options.begin(), options.end());
    const CalcRun run = Calc(args, list);
    EXPECT_EQ(run.status, 1) << run.err; // the large job takes no copy
    const auto rows = JsonLines(run.out);
    ASSERT_EQ(rows.size(), 3u);
    // Only the two jobs that fit are repeated as single runs, with the same press options; row is
    // the job's place in the list, counted from 0.
    for (const auto& [row, width, height, runLength] :
         {std::tuple{0, "90", "50", "1000"}, std::tuple{2, "148", "210", "5000"}}) {
        std::vector<std::string> single = options;
        single.insert(single.end(),
                      {"--json", std::string("--width=") + width, std::string("--height=") + height,
                       std::string("--run=") + runLength});
        const auto plan = nlohmann::json::parse(Calc(single).out)["plan"];
        const auto& r = rows[static_cast<std::size_t>(row)];
        EXPECT_EQ(r["plan_sheets_for_run"], plan["sheets_for_run"]);
        EXPECT_EQ(r["plan_sheets_to_print"], plan["sheets_to_print"]);
        EXPECT_EQ(r["plan_per_parent"], plan["parent"]["per_parent"]);
        EXPECT_EQ(r["plan_parent_sheets"], plan["parent"]["parent_sheets"]);
        // Without a stock there is no price, so the column is absent and not null.
        EXPECT_FALSE(r.contains("plan_cost"));
    }
    // The failed job keeps the column with null, so the rows of one list have the same shape here.
    EXPECT_EQ(rows[1]["plan_sheets_to_print"], nullptr);
    // A fixed figure beside the comparisons above, which would also hold if both sides were null:
    // 38 for the run, 2 spoiled and 20 to set up.
    EXPECT_EQ(rows[0]["plan_sheets_to_print"], 60);

    // The columns come only with the press's options: a list with --plan alone is as it was.
    const CalcRun plain = Calc({"--batch", "-", "--plan"}, list);
    EXPECT_EQ(plain.out.find("plan_sheets"), std::string::npos);
    const CalcRun csv = Calc({"--batch", "-", "--plan", "--makeready=1"}, list);
    // The new header is cut at the newline and so still ends in a carriage return, while the old
    // one is cut before it; that is why the expected text adds one. The four columns come together
    // and at the end, even though only --makeready was given.
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
              plain.out.substr(0, plain.out.find('\r')) +
                  ";plan_sheets_for_run;plan_sheets_to_print;plan_per_parent;plan_parent_sheets\r");
}

TEST(PressBatch, WithAStockEachJobOnItsCheapestSheet) {
    const clitest::TempFolder folder("stock-batch");
    const std::string stock = folder.Write("stock.csv", StockText(';'));
    // Three outcomes in one list: a job that leaves its sheet to the stock, one that names a sheet
    // and so conflicts with it, and one of 600x800 that is too large for all three stock sheets.
    const std::string list = "Заказ;sheet;width;height;run\r\nВизитки;;90;50;1000\r\n"
                             "Свой лист;A4;90;50;10\r\nКрупный;;600;800;10\r\n";
    const CalcRun run = Calc({"--batch", "-", "--stock", stock, "--json"}, list);
    EXPECT_EQ(run.status, 1) << run.err;
    const auto rows = JsonLines(run.out);
    ASSERT_EQ(rows.size(), 3u);
    // No width or height is given, so this matches the first job because the calculator's default
    // copy is also 90 by 50.
    const auto single = nlohmann::json::parse(Calc({"--stock", stock, "--run=1000", "--json"}).out);
    // A reference into single, which must therefore stay alive and unchanged while the rows are
    // compared.
    const auto& cheapest = single["sheets"][single["cheapest"].get<std::size_t>()];
    EXPECT_EQ(rows[0]["sheet"], "320x450");
    EXPECT_EQ(rows[0]["plan_stock"], cheapest["stock"]);
    EXPECT_EQ(rows[0]["plan_cost"], cheapest["plan"]["cost"]);
    EXPECT_EQ(rows[0]["per_sheet"], cheapest["per_sheet"]);
    EXPECT_EQ(rows[0]["plan_per_sheet"], cheapest["plan"]["per_sheet"]);
    EXPECT_EQ(rows[0]["plan_parent_sheets"], cheapest["plan"]["parent"]["parent_sheets"]);
    EXPECT_EQ(rows[1]["message"], "Формат и лист не должны задаваться вместе со складом.");
    // The job was refused before any sheet was chosen, so no stock is named, unlike the job that
    // is too large.
    EXPECT_EQ(rows[1]["plan_stock"], nullptr);
    // No sheet of the stock takes the large job: the first one's answer says so.
    EXPECT_EQ(rows[2]["message"], "Не должно равняться нулю (шт. на листе).");
    EXPECT_EQ(rows[2]["plan_stock"], "SRA3 мелованная");

    // In CSV the cost has the decimal comma of a list split at semicolons, else a point.
    const CalcRun semicolons = Calc({"--batch", "-", "--stock", stock}, list);
    // Stock and cost are the last two columns, so the match runs to the end of the row.
    EXPECT_NE(semicolons.out.find(";SRA3;379,62\r\n"), std::string::npos) << semicolons.out;
    std::string commas = list;
    // Safe to replace throughout, as no cell of this list holds a comma. The stock file keeps its
    // semicolons: the cost follows the separator of the job list, not that of the stock.
    std::replace(commas.begin(), commas.end(), ';', ',');
    const CalcRun points = Calc({"--batch", "-", "--stock", stock}, commas);
    EXPECT_NE(points.out.find(",SRA3,379.62\r\n"), std::string::npos) << points.out;
}

} // namespace
