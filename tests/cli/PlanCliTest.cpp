// One job with --plan in process: the text and JSON answers against the planner's own result,
// the options read as strictly as the others, the sheets compared, and the picture written.

#include "InProcessRun.h"
#include "PlanSvg.h"
#include "SheetChoice.h"
#include "SheetPlan.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using clitest::Calc;
using clitest::CalcRun;
namespace plan = vendaro::plan;

// The window's own four lines for the default job: A3 with 4 mm off each way, copies of 90 x 50, a
// run of 100. Upright gives 293 / 90 = 3 by 416 / 50 = 8, so 24; turned gives 5 by 4, so 20; 100 /
// 24 is 4 full sheets, 96 copies, 4 left. Gap, bleed and grain do not enter these counts, so rows
// that change only those reuse the lines unchanged.
const std::string DefaultLines = "Всего для портрета: 24 шт.\n"
                                 "Всего для ландшафта: 20 шт.\n"
                                 "Полных листов: 4 (96 шт.)\n"
                                 "Осталось: 4 шт.\n";
// Expected as the very last line of a text answer whose plan is not proved the best. Rows compared
// in full against a proved plan would fail if it appeared there.
const std::string NotProved = "План лучший из найденных, но не доказано, что он наилучший.\n";

// One command line with everything it must produce. The three results are compared whole, not
// searched, so a new line in the answer has to be added to every row it reaches. The name becomes
// part of the test's name, so it must be unique and hold only letters and digits.
struct TextCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
};

// GoogleTest prints a failing row's parameter through this operator; without it the report would
// show the raw bytes of the struct. It has to stay in the same namespace as TextCase to be found.
std::ostream& operator<<(std::ostream& os, const TextCase& c) {
    return os << c.name;
}

class PlanText : public ::testing::TestWithParam<TextCase> {};

// The window's lines must come out first and untouched, and the plan's after them. The plan's
// figures follow from its count: 26 a sheet and a run of 100 give 3 full sheets, 78 copies and 22
// left over.
TEST_P(PlanText, AddsThePlansLinesToTheWindowsAnswer) {
    const TextCase& c = GetParam();
    const CalcRun run = Calc(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
}

// The gain is measured against the best single direction under the same options, not against the
// window's count: with gap 2 and bleed 1 the plan's 23 stands against 21, so the gain is 2
// although the window says 24. Where the window can count but the plan cannot, its lines still go
// to out, the reason goes to err and the status is 1. Negative counts come from division that
// drops the fraction: 297 - 400 = -103, / 90 = -1, x 8 = -8.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanText,
    ::testing::Values(
        // A3, margins 4: 293 x 416, 8 upright in a strip and 2 + 16 beside it.
        TextCase{"Defaults",
                 {"--plan"},
                 0,
                 DefaultLines + "По плану на листе: 26 шт.\n"
                                "Полных листов по плану: 3 (78 шт.)\n"
                                "Осталось по плану: 22 шт.\n"
                                "Выигрыш плана: 2 шт.\n",
                 ""},
        // The usable areas of the hand-checked table: 289 x 412 is A3 with margins 8.
        TextCase{"A3MarginsEight",
                 {"--plan", "--hmargin=8", "--vmargin", "8", "--run", "1000"},
                 0,
                 "Всего для портрета: 24 шт.\nВсего для ландшафта: 20 шт.\n"
                 "Полных листов: 41 (984 шт.)\nОсталось: 16 шт.\n"
                 "По плану на листе: 25 шт.\nПолных листов по плану: 40 (1000 шт.)\n"
                 "Осталось по плану: 0 шт.\nВыигрыш плана: 1 шт.\n",
                 ""},
        TextCase{"A6OnA3MarginsEight",
                 {"--plan", "--hmargin=8", "--vmargin=8", "--width=148", "--height=105"},
                 0,
                 "Всего для портрета: 3 шт.\nВсего для ландшафта: 4 шт.\n"
                 "Полных листов: 25 (100 шт.)\nОсталось: 0 шт.\n"
                 "По плану на листе: 5 шт.\nПолных листов по плану: 20 (100 шт.)\n"
                 "Осталось по плану: 0 шт.\nВыигрыш плана: 1 шт.\n",
                 ""},
        TextCase{"CardsOnSra3",
                 {"--sheet=320x450", "--hmargin=8", "--vmargin=8", "--width=55", "--height=85",
                  "--plan"},
                 0,
                 "Всего для портрета: 25 шт.\nВсего для ландшафта: 24 шт.\n"
                 "Полных листов: 4 (100 шт.)\nОсталось: 0 шт.\n"
                 "По плану на листе: 29 шт.\nПолных листов по плану: 3 (87 шт.)\n"
                 "Осталось по плану: 13 шт.\nВыигрыш плана: 4 шт.\n",
                 ""},
        // Each of the plan's options asks for the plan by itself.
        TextCase{"GrainUprightIsTheWindowsUprightCount",
                 {"--grain=upright"},
                 0,
                 DefaultLines + "По плану на листе: 24 шт.\nПолных листов по плану: 4 (96 шт.)\n"
                                "Осталось по плану: 4 шт.\nВыигрыш плана: 0 шт.\n",
                 ""},
        TextCase{"GrainTurnedIsTheWindowsTurnedCount",
                 {"--grain", "TURNED"},
                 0,
                 DefaultLines + "По плану на листе: 20 шт.\nПолных листов по плану: 5 (100 шт.)\n"
                                "Осталось по плану: 0 шт.\nВыигрыш плана: 0 шт.\n",
                 ""},
        // 293 x 416 with 90 x 50 and a gap of 2 both ways: 3 x 8 upright still fit.
        TextCase{"Gap",
                 {"--gap", "2"},
                 0,
                 DefaultLines + "По плану на листе: 24 шт.\nПолных листов по плану: 4 (96 шт.)\n"
                                "Осталось по плану: 4 шт.\nВыигрыш плана: 0 шт.\n",
                 ""},
        // With a bleed of 1 too, 94 x 54 a copy upright: 3 x 7 = 21 one way round, 23 planned.
        TextCase{"GapAndBleed",
                 {"--gap", "2", "--bleed=1"},
                 0,
                 DefaultLines + "По плану на листе: 23 шт.\nПолных листов по плану: 4 (92 шт.)\n"
                                "Осталось по плану: 8 шт.\nВыигрыш плана: 2 шт.\n",
                 ""},
        // The window's message comes first, and the job is not planned.
        TextCase{"WindowsMessageFirst",
                 {"--plan", "--width", "500"},
                 1,
                 "",
                 "Не должно равняться нулю (шт. на листе).\n"},
        TextCase{"WindowsInputMessage",
                 {"--gap=3", "--height", "5,0"},
                 1,
                 "",
                 "Неправильный ввод (высота, мм).\n"},
        // A bleed that leaves no copy room: a plan of 0 copies, the run not divided.
        TextCase{"PlanOfNoCopy",
                 {"--bleed=150"},
                 1,
                 DefaultLines + "По плану на листе: 0 шт.\nВыигрыш плана: 0 шт.\n",
                 "Не должно равняться нулю (шт. на листе).\n"},
        // The window counts with a margin wider than the sheet; there is no sheet to plan.
        TextCase{"NoUsableArea",
                 {"--plan", "--hmargin", "400"},
                 1,
                 "Всего для портрета: -8 шт.\nВсего для ландшафта: -8 шт.\n"
                 "Полных листов: -12 (96 шт.)\nОсталось: 4 шт.\n",
                 "Должно быть больше нуля (ширина листа без поля, мм).\n"},
        TextCase{"NegativeWidth",
                 {"--plan", "--width=-90"},
                 1,
                 "Всего для портрета: -24 шт.\nВсего для ландшафта: -20 шт.\n"
                 "Полных листов: -5 (100 шт.)\nОсталось: 0 шт.\n",
                 "Должно быть больше нуля (ширина, мм).\n"},
        // The window splits a run or counts with a margin below 0; there is no plan for them.
        TextCase{"NegativeRunIsNoPlan",
                 {"--plan", "--run=-100"},
                 1,
                 "Всего для портрета: 24 шт.\nВсего для ландшафта: 20 шт.\n"
                 "Полных листов: -4 (-96 шт.)\nОсталось: -4 шт.\n",
                 "Не должно быть меньше нуля (всего).\n"},
        TextCase{"NegativeMarginsAreNoPlan",
                 {"--plan", "--hmargin", "-100", "--vmargin", "-100"},
                 1,
                 "Всего для портрета: 40 шт.\nВсего для ландшафта: 35 шт.\n"
                 "Полных листов: 2 (80 шт.)\nОсталось: 20 шт.\n",
                 "Не должно быть меньше нуля (горизонтальное поле, мм).\n"},
        TextCase{"NegativeEdgeIsNoPlan",
                 {"--margins", "10,0,-1,0", "--gap", "1"},
                 1,
                 "Всего для портрета: 24 шт.\nВсего для ландшафта: 20 шт.\n"
                 "Полных листов: 4 (96 шт.)\nОсталось: 4 шт.\n",
                 "Не должно быть меньше нуля (поле снизу, мм).\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// The JSON answer is the window's object, every key in its place, with "plan" after them.
TEST(PlanJson, WindowsKeysThenThePlan) {
    // The default job again, so the figures below are those of the Defaults row in the text table.
    const CalcRun run = Calc({"--plan", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The window's answer ends in a closing brace and a line end. Cutting those 2 characters
    // leaves the open object, which must be followed at once by the plan's key. The comparison is
    // made on the text because a parsed object would no longer show the order of the keys.
    const std::string window = Calc({"--json"}).out;
    ASSERT_EQ(run.out.rfind(window.substr(0, window.size() - 2) + ",\"plan\":{", 0), 0u) << run.out;
    // Not const, since the copies are taken out of it below and checked apart from the rest.
    auto plan = nlohmann::json::parse(run.out)["plan"];
    // A copy of the array, taken before the erase that would otherwise destroy it.
    const auto copies = plan["copies"];
    plan.erase("copies");
    // The blocks add up to the count: 1 x 8 + 2 x 1 + 4 x 4 = 26. Their places are measured from
    // the corner of the usable area, so the first is at 0, 0, and they stay within 293 x 416: the
    // turned block ends at 90 + 4 x 50 = 290 across and 50 + 4 x 90 = 410 down.
    EXPECT_EQ(plan, nlohmann::json::parse(R"js({"per_sheet": 26, "full_sheets": 3,
        "on_full_sheets": 78, "left_over": 22, "gain": 2, "one_way": 24, "proved": true,
        "blocks": [{"x": 0, "y": 0, "columns": 1, "rows": 8, "turned": false},
                   {"x": 90, "y": 0, "columns": 2, "rows": 1, "turned": false},
                   {"x": 90, "y": 50, "columns": 4, "rows": 4, "turned": true}]})js"));
    // The copies on the sheet, 2 mm in from its top-left corner (half of each 4 mm margin):
    // the first block's, then the second's, then the turned ones, 50 across by 90 down.
    ASSERT_EQ(copies.size(), 26u);
    // Block place 0, 0 plus the 2 mm of margin on each side.
    EXPECT_EQ(copies[0], nlohmann::json::parse(
                             R"js({"x": 2, "y": 2, "width": 90, "height": 50, "turned": false})js"));
    // Index 8 is the first copy after the 8 of the first block, at 90 + 2 across.
    EXPECT_EQ(copies[8], nlohmann::json::parse(
                             R"js({"x": 92, "y": 2, "width": 90, "height": 50, "turned": false})js"));
    // Index 10 follows 8 + 2 upright copies. Width and height are those of the copy as it lies, so
    // a turned one reads 50 by 90.
    EXPECT_EQ(copies[10], nlohmann::json::parse(
                              R"js({"x": 92, "y": 52, "width": 50, "height": 90, "turned": true})js"));
    // The far corner of the turned block: 2 + 90 + 3 x 50 = 242 across and 2 + 50 + 3 x 90 = 322
    // down.
    EXPECT_EQ(copies[25], nlohmann::json::parse(
                              R"js({"x": 242, "y": 322, "width": 50, "height": 90, "turned": true})js"));
}

// An odd margin puts the usable area half a millimetre in: the copies' places say so.
TEST(PlanJson, CopiesHalfAMillimetreInWithAnOddMargin) {
    // Half of 5 is 2.5 and half of 7 is 3.5. Whole-number halving would give 2 and 3, and
    // different margins also show up a swap of the two axes.
    const CalcRun run = Calc({"--plan", "--json", "--hmargin=5", "--vmargin=7"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto plan = nlohmann::json::parse(run.out)["plan"];
    ASSERT_EQ(plan["copies"].size(), plan["per_sheet"].get<std::size_t>());
    EXPECT_EQ(plan["copies"][0]["x"], 2.5);
    EXPECT_EQ(plan["copies"][0]["y"], 3.5);
    // Looks at the written text as well, because the parsed comparison would accept other
    // spellings of the same number, such as 2.50.
    EXPECT_NE(run.out.find(R"("x":2.5,"y":3.5,)"), std::string::npos) << run.out;
}

TEST(PlanJson, NoPlanAndNoCopyAndTheWindowsMessage) {
    // With a bleed of 150 a copy needs 90 + 300 = 390 mm across and 50 + 300 = 350 down, more than
    // the usable 293 either way round. Asking for the bleed is enough to get a plan without
    // --plan.
    CalcRun run = Calc({"--json", "--bleed", "150"});
    EXPECT_EQ(run.status, 1);
    // A plan of no copy is still a plan: the count and the gain are 0 and the lists are empty,
    // while the figures that need the run divided by the count are null.
    EXPECT_EQ(nlohmann::json::parse(run.out)["plan"],
              nlohmann::json::parse(R"js({"per_sheet": 0, "full_sheets": null,
        "on_full_sheets": null, "left_over": null, "gain": 0, "one_way": 0, "proved": true,
        "blocks": [], "copies": [], "message": "Не должно равняться нулю (шт. на листе)."})js"));

    run = Calc({"--json", "--plan", "--vmargin", "520"}); // the window counts -5 a sheet
    EXPECT_EQ(run.status, 1);
    // With 420 - 520 = -100 mm of height there is no plan at all, so the object holds the message
    // and nothing else. The outer parentheses keep the macro from splitting its argument at the
    // comma inside the braces.
    EXPECT_EQ(
        nlohmann::json::parse(run.out)["plan"],
        (nlohmann::json{{"message", "Должно быть больше нуля (высота листа без поля, мм)."}}));

    run = Calc({"--json", "--plan", "--width", "abc"});
    EXPECT_EQ(run.status, 1);
    // An input that does not read leaves the plan null instead of an object with a message; the
    // message is the window's own and stands at the top level beside the field to focus.
    EXPECT_EQ(run.out, "{\"message\":\"Неправильный ввод (ширина, мм).\",\"focus\":\"edInWidth\","
                       "\"plan\":null}\n");
    // In JSON the message travels inside the object, so nothing is repeated on err.
    EXPECT_EQ(run.err, "");
}

// The answer is the planner's for the options as read: gaps across and down apart, bleed,
// grain, in every form the options take.
TEST(PlanOptions, ReadAsTheInputBoxesReadThemAndPassedOn) {
    // The options are listed as gap across, gap down, bleed, grain. A single gap value fills both
    // directions. In the longest form, 0x3x0x5, splitting at the first x leaves 3x0x5, which is no
    // number; splitting at the second gives 0x3 and 0x5, hence 3 and 5. The bleed has no H x V
    // form, so x2 is simply hexadecimal 2.
    const struct {
        std::vector<std::string> args;
        plan::PlanOptions options;
    } cases[] = {
        {{"--gap=3"}, {3, 3, 0, plan::GrainRule::Any}},
        {{"--gap", "2x0"}, {2, 0, 0, plan::GrainRule::Any}},
        {{"--gap", "0x2"}, {0, 2, 0, plan::GrainRule::Any}},
        {{"--gap", "0X7"}, {0, 7, 0, plan::GrainRule::Any}},    // H x V, not hexadecimal 7
        {{"--gap", "0x1A"}, {26, 26, 0, plan::GrainRule::Any}}, // no split reads: hexadecimal
        {{"--gap", "$3x$5"}, {3, 5, 0, plan::GrainRule::Any}},
        {{"--gap", "0x3x0x5"}, {3, 5, 0, plan::GrainRule::Any}}, // the first x where both read
        {{"--gap", "  +4x 1"}, {4, 1, 0, plan::GrainRule::Any}},
        {{"--bleed", "3"}, {0, 0, 3, plan::GrainRule::Any}},
        {{"--bleed", "x2", "--gap=1x4", "--grain=Upright"}, {1, 4, 2, plan::GrainRule::Upright}},
        {{"--grain=any"}, {0, 0, 0, plan::GrainRule::Any}},
        {{"--grain=turned", "--width=60", "--height=40"}, {0, 0, 0, plan::GrainRule::Turned}},
        {{"--width=60", "--height=40", "--gap=1x0"}, {1, 0, 0, plan::GrainRule::Any}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        // From here on args has one element more than the row, which is why the trace below looks
        // for a size above 2 before it shows the second one.
        args.push_back("--json");
        const CalcRun run = Calc(args);
        SCOPED_TRACE(args[0] + " " + (args.size() > 2 ? args[1] : ""));
        ASSERT_EQ(run.status, 0) << run.err;
        const auto json = nlohmann::json::parse(run.out);
        // The planner must be given the job the command line describes. Only the exact text
        // --width=60 is recognised, and a height of 40 is taken to come with it, so a row with any
        // other size needs this and the next line extended.
        const bool small = std::find(args.begin(), args.end(), "--width=60") != args.end();
        const vendaro::LayoutInput layout{0, small ? 60 : 90, small ? 40 : 50, 4, 4, 100};
        // The expected answer is planned here directly, so the test checks that the options arrive
        // as read; it does not check by itself that the plan is a good one.
        const auto expected = plan::PlanSheet(layout, c.options);
        // Stops the test before std::get below, which would throw if the planner had answered with
        // something other than a plan.
        ASSERT_TRUE(std::holds_alternative<plan::SheetPlan>(expected));
        const plan::Plan& layoutPlan = std::get<plan::SheetPlan>(expected).Layout;
        EXPECT_EQ(json["plan"]["per_sheet"], layoutPlan.Count);
        EXPECT_EQ(json["plan"]["one_way"], layoutPlan.OneWayBest);
        // Must be an ASSERT: the loop below indexes the parsed array, and reading a const array
        // past its end is undefined.
        ASSERT_EQ(json["plan"]["blocks"].size(), layoutPlan.Blocks.size());
        for (std::size_t i = 0; i < layoutPlan.Blocks.size(); ++i) {
            EXPECT_EQ(json["plan"]["blocks"][i]["x"], layoutPlan.Blocks[i].X);
            EXPECT_EQ(json["plan"]["blocks"][i]["turned"], layoutPlan.Blocks[i].Turned);
        }
    }
    // Gaps across and down are not the same thing: 293 x 416 with 90 x 50.
    EXPECT_EQ(nlohmann::json::parse(Calc({"--json", "--gap=3x0"}).out)["plan"]["per_sheet"], 25);
    // The two counts differ, 25 for a gap across and 23 for a gap down, so gaps passed on in the
    // wrong order cannot go unnoticed.
    EXPECT_EQ(nlohmann::json::parse(Calc({"--json", "--gap=0x3"}).out)["plan"]["per_sheet"], 23);
}

// Three kinds of row: values that do not read, values out of range, and options that exclude each
// other, such as --svg or --sheets with --batch. Spaces are accepted in front of a gap's number
// but not behind it, so the row with 2x3 and a trailing space is an error.
TEST(PlanOptions, BadValuesAreUsageErrorsNamingTheOption) {
    const struct {
        std::vector<std::string> args;
        const char* named;
    } cases[] = {
        {{"--gap=abc"}, "--gap"},
        {{"--gap="}, "--gap"},
        {{"--gap", "-1"}, "--gap"},
        {{"--gap", "2x-1"}, "--gap"},
        {{"--gap", "2x"}, "--gap"},
        {{"--gap", "2x3 "}, "--gap"},
        {{"--gap", "1,5"}, "--gap"},
        {{"--bleed", "1.5"}, "--bleed"},
        {{"--bleed", "-1"}, "--bleed"},
        {{"--bleed", "1x1"}, "--bleed"},
        {{"--grain", "sideways"}, "--grain"},
        {{"--grain="}, "--grain"},
        {{"--grain", " any"}, "--grain"},
        {{"--svg="}, "--svg"},
        {{"--svg", "plan.svg", "--batch", "-"}, "--svg"},
        {{"--sheets="}, "--sheets"},
        {{"--sheets", "A3,,A4"}, "--sheets"},
        {{"--sheets", "A3,"}, "--sheets"},
        {{"--sheets", "A3, A4"}, "--sheets"},
        {{"--sheets", "A7"}, "--sheets"},
        {{"--sheets", "SRA5"}, "--sheets"},
        {{"--sheets", "A3,0x450"}, "--sheets"},
        {{"--sheets", "A3", "--format", "A4"}, "--sheets"},
        {{"--sheets", "A3", "--sheet", "320x450"}, "--sheets"},
        {{"--sheets", "A3", "--batch", "-"}, "--sheets"},
    };
    for (const auto& c : cases) {
        const CalcRun run = Calc(c.args);
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        // Status 2 marks a command line that was refused, apart from status 1 for a job without a
        // usable answer.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        // The first line end is also the last character, so the message is exactly one line. An
        // empty err would pass this line too, since npos equals 0 - 1; the check for the option's
        // name above rules that out.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
}

// Where the search runs out of its work or memory the best plan found is given, and said to be
// unproved: 3 by 7 on 100 by 100 metres has far too many sizes for the search's tables.
// The plan is made of the inputs as the window read them, so a job spelt another way (hex,
// spaces in front, a sign) answers byte for byte the same, on one sheet, on several (the first
// taking no copy, so the run comes from the next) and with the press's figures.
TEST(PlanInputs, SpeltAnotherWayAJobAnswersTheSame) {
    // The job in plain decimal. Each entry has its counterpart at the same place in the list
    // below.
    const std::vector<std::string> plain = {"--width=150", "--height=90", "--hmargin=4",
                                            "--vmargin=6", "--run=1000"};
    // The same values spelt differently: hexadecimal 96 is 150 and hexadecimal 3E8 is 1000. The
    // prefixes $, x and 0x all mean hexadecimal.
    const std::vector<std::string> spelt = {"--width=$96", "--height=  90", "--hmargin=+4",
                                            "--vmargin=0x6", "--run=x3E8"};
    // What is asked about the job, added unchanged to both spellings. An answer that echoed the
    // input text instead of the number read would differ in one of them.
    const std::vector<std::vector<std::string>> asks = {
        {"--plan"},
        {"--cuts", "--json", "--gap=2", "--bleed=1"},
        {"--sheets=A6,A3,320x450", "--json"},
        {"--sheets=A6,SRA3"},
        {"--spoilage=3%", "--makeready=20", "--parent=B1", "--json"},
    };
    for (const std::vector<std::string>& ask : asks) {
        std::vector<std::string> a = plain;
        std::vector<std::string> b = spelt;
        a.insert(a.end(), ask.begin(), ask.end());
        b.insert(b.end(), ask.begin(), ask.end());
        const CalcRun expected = Calc(a);
        const CalcRun run = Calc(b);
        SCOPED_TRACE(ask.front());
        // Two runs that fail alike would also compare equal, so the plain one must succeed before
        // the comparison means anything.
        ASSERT_EQ(expected.status, 0) << expected.err;
        EXPECT_EQ(run.status, expected.status);
        EXPECT_EQ(run.out, expected.out);
        EXPECT_EQ(run.err, expected.err);
    }
    // A6 takes no copy of 150 x 90; A3's plan takes 7, so 143 sheets.
    const auto json = nlohmann::json::parse(
        Calc({"--width=$96", "--height=90", "--run=x3E8", "--sheets=A6,A3", "--json"}).out);
    // A6 less 4 mm is 101 x 144, too small for a side of 150 either way round. With no copies a
    // sheet there is no number of sheets for the run, so null, not 0.
    EXPECT_TRUE(json["sheets"][0]["sheets_for_run"].is_null());
    EXPECT_EQ(json["sheets"][1]["plan"]["per_sheet"], 7);
    // Rounded up: 142 sheets hold 994 copies, and the last 6 need one more.
    EXPECT_EQ(json["sheets"][1]["sheets_for_run"], 143);
}

// Registered as a plain test; the table's rows run under the prefix Cases/, so the two do not
// share a suite.
TEST(PlanText, UnprovedPlanSaysSo) {
    const CalcRun run = Calc({"--plan", "--sheet=100000x100000", "--hmargin=0", "--vmargin=0",
                              "--width=3", "--height=7"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Guards the subtraction below: on a shorter answer it would wrap round and substr would throw
    // instead of reporting a failure.
    ASSERT_GE(run.out.size(), NotProved.size());
    // Only the end is compared, since the counts are not the point here.
    EXPECT_EQ(run.out.substr(run.out.size() - NotProved.size()), NotProved) << run.out;
}

// ---- --sheets ---------------------------------------------------------------------------

TEST(PlanSheets, EachSheetAnswersAsAloneAndTheBestAreMarked) {
    // 90 x 50, run 130: A3 takes 26 a sheet (5 sheets), A4 12 (11), 330 x 487 33 (4).
    const std::vector<std::string> sheets = {"A3", "a4", "330x487"};
    // The list mixes a format, a format in lower case and a size in millimetres, and the entries
    // must come back in the order given.
    const CalcRun run = Calc({"--sheets=A3,a4,330x487", "--run", "130", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    ASSERT_EQ(json["sheets"].size(), sheets.size());
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        auto entry = json["sheets"][i];
        // Decides which option asks for the sheet alone: names that start with the letter A go to
        // --format, sizes to --sheet. Another kind of format name, such as SRA3, would need its
        // own case here.
        const bool format = sheets[i][0] == 'A' || sheets[i][0] == 'a';
        const CalcRun alone = Calc(
            {"--plan", "--run", "130", "--json", (format ? "--format=" : "--sheet=") + sheets[i]});
        const auto expected = nlohmann::json::parse(alone.out);
        // The number of sheets for the run is the one key an entry has beyond the answer for that
        // sheet alone. Once it is gone the two objects must be equal, message and plan included.
        entry.erase("sheets_for_run");
        EXPECT_EQ(entry, expected) << sheets[i];
    }
    EXPECT_EQ(json["sheets"][0]["sheets_for_run"], 5);
    EXPECT_EQ(json["sheets"][1]["sheets_for_run"], 11);
    EXPECT_EQ(json["sheets"][2]["sheets_for_run"], 4);
    // Paper: A3 5 x 124740 mm², 330 x 487 4 x 160710 mm².
    EXPECT_EQ(json["least_paper"], 0);
    // Both results are positions in the list, counted from 0. The paper is 623700 mm² for A3,
    // 642840 for 330 x 487 and 686070 for A4 at 11 sheets, so the sheet with the fewest sheets is
    // not the one with the least paper, and the two answers cannot be mixed up.
    EXPECT_EQ(json["fewest_sheets"], 2);

    const CalcRun text = Calc({"--sheets=A3,a4,330x487", "--run", "130"});
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.err, "");
    // The line end in front stands for the blank line that separates the last sheet from the
    // summary.
    const std::string tail = "\nМеньше всего бумаги на тираж: A3 (420, 297)\n"
                             "Меньше всего листов на тираж: 330x487\n";
    ASSERT_GE(text.out.size(), tail.size());
    EXPECT_EQ(text.out.substr(text.out.size() - tail.size()), tail) << text.out;
    // Only the start of the default lines is used, because a run of 130 changes them from the
    // third line on. The 52 are bytes: in UTF-8 the first line takes 45, and the cut falls within
    // the first word of the second, which does no harm to a comparison of bytes.
    EXPECT_EQ(text.out.rfind("Лист: A3 (420, 297)\n" + DefaultLines.substr(0, 52), 0), 0u)
        << text.out;
}

TEST(PlanSheets, TextAnswerInFull) {
    // Hexadecimal 140 by 1C2 is 320 x 450, and the answer names the sheet in decimal. Of its 316 x
    // 446 a copy of 300 x 50 takes 1 x 8 upright or 6 x 1 turned.
    const CalcRun run = Calc({"--sheets", "A4,$140x$1C2", "--width=300", "--bleed=2"});
    // A4 takes no copy, yet the status is 0: one sheet with a copy is enough.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Лист: A4 (210, 297)\n"
                       "Не должно равняться нулю (шт. на листе).\n"
                       "\n"
                       "Лист: 320x450\n"
                       "Всего для портрета: 8 шт.\n"
                       "Всего для ландшафта: 6 шт.\n"
                       "Полных листов: 12 (96 шт.)\n"
                       "Осталось: 4 шт.\n"
                       "По плану на листе: 8 шт.\n"
                       "Полных листов по плану: 12 (96 шт.)\n"
                       "Осталось по плану: 4 шт.\n"
                       "Выигрыш плана: 0 шт.\n"
                       "Листов на тираж по плану: 13\n"
                       "\n"
                       "Меньше всего бумаги на тираж: 320x450\n"
                       "Меньше всего листов на тираж: 320x450\n");
    // The message about A4 belongs to that sheet's part of the answer in out, so err stays empty.
    EXPECT_EQ(run.err, "");
}

TEST(PlanSheets, NoSheetTakesACopyOrTheInputsDoNotRead) {
    CalcRun run = Calc({"--sheets=A3,A4", "--width=500", "--json"});
    EXPECT_EQ(run.status, 1);
    const auto json = nlohmann::json::parse(run.out);
    // With no candidate there is no position to give, and 0 would point at the first sheet.
    EXPECT_TRUE(json["least_paper"].is_null());
    EXPECT_TRUE(json["fewest_sheets"].is_null());
    // The inputs read well and only the sheet is too small, so there is no field to focus and the
    // entry has null there.
    EXPECT_EQ(json["sheets"][1], nlohmann::json::parse(R"js({"format": "A4 (210, 297)",
        "message": "Не должно равняться нулю (шт. на листе).", "focus": null, "plan": null,
        "sheets_for_run": null})js"));

    // A message about the inputs themselves is the same on every sheet: answered once.
    for (const bool jsonAnswer : {false, true}) {
        // --plan is given from the start so that the run without --sheets asks for the same thing,
        // and the only difference between the two runs is the list.
        std::vector<std::string> args = {"--width=abc", "--plan"};
        if (jsonAnswer)
            args.push_back("--json");
        const CalcRun alone = Calc(args);
        // Added only after the run alone, which must not see it.
        args.push_back("--sheets=A4,330x487");
        run = Calc(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, alone.out);
        EXPECT_EQ(run.err, alone.err);
    }
}

// ---- --svg ------------------------------------------------------------------------------

// A folder of its own in the temporary folder, removed with the object.
class Folder {
public:
    // The random number keeps tests that run at the same time out of each other's folder. Each
    // object removes its folder when it goes, so a Folder is held in one place and not copied.
    Folder() {
        std::random_device entropy;
        path_ = std::filesystem::temp_directory_path() /
                ("vendaro-plan-cli-" + std::to_string(entropy()));
        std::filesystem::create_directories(path_);
    }
    ~Folder() {
        // The overload with an error code does not throw on a failed removal; an exception leaving
        // a destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }
    // Sorted because a directory is listed in no particular order. Comparing the full list is how
    // the tests notice a temporary file left beside the picture.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

// u8string gives char8_t, while the command line takes plain strings, so the bytes are copied over
// one by one. path.string() would not do, since on Windows it converts to the system's code page.
std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// Binary, so line ends are compared as written. A file that cannot be opened yields an empty
// string, which then fails the comparison with the expected picture.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The picture of the plan that --svg draws: the one of the fewest strokes.
std::string PictureOf(const vendaro::SheetSize& sheet, const vendaro::LayoutInput& layout,
                      const plan::PlanOptions& options = {}) {
    // The goal is part of what is checked: another goal may choose a different layout with the
    // same count, and the picture would no longer match byte for byte.
    const auto planned = plan::PlanSheet(sheet, layout, options, {}, plan::PlanGoal::FewestCuts);
    // Throws when the planner gave no plan, so it may be called only for jobs that have one; a
    // plan of 0 copies counts as one.
    return plan::PlanSvg(std::get<plan::SheetPlan>(planned));
}

TEST(PlanSvg, WritesThePlannedSheetByAnyNameAndReplacesTheOldPicture) {
    const Folder folder;
    // A space and Cyrillic letters in the name show that the path is taken as UTF-8 all the way to
    // the file.
    const std::filesystem::path picture = folder.Path() / u8"план листа.svg";
    {
        // The inner block closes the stream before the program runs, so the old text is on disk
        // and no open handle stands in the way of replacing the file.
        std::ofstream old(picture, std::ios::binary);
        old << "an older picture";
    }
    const CalcRun run = Calc({"--svg", Utf8(picture), "--gap=2x3", "--bleed=1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // --svg does not take the place of the text answer, and it brings in the plan without --plan
    // being given.
    EXPECT_EQ(run.out.rfind(DefaultLines + "По плану на листе:", 0), 0u) << run.out;
    EXPECT_EQ(ReadAll(picture), PictureOf({297, 420}, {0, 90, 50, 4, 4, 100}, {2, 3, 1}));
    // One name in the folder: the old picture was replaced and no temporary file remains.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{picture.filename().string()});
}

TEST(PlanSvg, WithSheetsItIsTheSheetOfLeastPaper) {
    const Folder folder;
    const std::filesystem::path picture = folder.Path() / "best.svg";
    // A3 is listed last and is not the one with the fewest sheets, so neither the first sheet nor
    // the other summary would give the expected picture.
    const CalcRun run = Calc({"--sheets=A4,330x487,A3", "--run=130", "--svg=" + Utf8(picture)});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadAll(picture), PictureOf({297, 420}, {0, 90, 50, 4, 4, 130}));
}

TEST(PlanSvg, PlanOfNoCopyIsDrawnNoPlanIsNot) {
    const Folder folder;
    const std::filesystem::path picture = folder.Path() / "plan.svg";
    CalcRun run = Calc({"--svg", Utf8(picture), "--bleed=150"});
    EXPECT_EQ(run.status, 1);
    // The sheet is drawn even with nothing placed on it, though the status is 1.
    EXPECT_EQ(ReadAll(picture),
              PictureOf({297, 420}, {0, 90, 50, 4, 4, 100}, {0, 0, 150, plan::GrainRule::Any}));

    // Four ways to have no plan: no usable area, a copy larger than the sheet, an input that does
    // not read, and a list where no sheet takes a copy. Only the first row spells out its type,
    // which fixes the type of the others.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--hmargin=400"},
          {"--width=500"},
          {"--width=x"},
          {"--sheets=A4,A3", "--width=300", "--height=300"}}) {
        std::vector<std::string> line = args;
        // The same path each time, so the picture drawn above is there to be overwritten by
        // mistake.
        line.insert(line.end(), {"--svg", Utf8(picture)});
        run = Calc(line);
        EXPECT_EQ(run.status, 1) << args[0];
        const std::string said =
            "vendaro-calc: " + Utf8(picture) + ": not written: there is no plan to draw\n";
        ASSERT_GE(run.err.size(), said.size()) << args[0];
        // Compared at the end of err, because the window's or the planner's own message may come
        // before it.
        EXPECT_EQ(run.err.substr(run.err.size() - said.size()), said) << args[0];
        // The picture of the run before stays.
        EXPECT_EQ(ReadAll(picture),
                  PictureOf({297, 420}, {0, 90, 50, 4, 4, 100}, {0, 0, 150, plan::GrainRule::Any}))
            << args[0];
    }
}

TEST(PlanSvg, AFailedWriteSaysWhyAndLeavesNothingBehind) {
    const Folder folder;
    // A folder where the picture should go: the rename over it fails, the new file goes.
    const std::filesystem::path inTheWay = folder.Path() / "plan.svg";
    // A folder under the picture's name makes the failure happen at the last step, after the new
    // file has been written beside it.
    std::filesystem::create_directory(inTheWay);
    CalcRun run = Calc({"--plan", "--svg", Utf8(inTheWay)});
    // Status 3 tells a failed write from a job without a plan, which is 1.
    EXPECT_EQ(run.status, 3);
    // The answer is complete in spite of the failed picture.
    EXPECT_EQ(run.out, DefaultLines +
                           "По плану на листе: 26 шт.\nПолных листов по плану: 3 (78 шт.)\n"
                           "Осталось по плану: 22 шт.\nВыигрыш плана: 2 шт.\n");
    // Only the start is fixed, as the reason after it comes from the system and its wording
    // varies.
    EXPECT_EQ(run.err.rfind("vendaro-calc: " + Utf8(inTheWay) + ": cannot be written: ", 0), 0u)
        << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_TRUE(std::filesystem::is_directory(inTheWay));
    // The folder in the way is the only entry, so the file written for the rename was removed
    // again.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"plan.svg"});

    // A folder that is not there.
    const std::filesystem::path nowhere = folder.Path() / "missing" / "plan.svg";
    run = Calc({"--plan", "--svg", Utf8(nowhere), "--json"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err.rfind("vendaro-calc: " + Utf8(nowhere) + ": cannot be written: ", 0), 0u)
        << run.err;
    // Missing parent folders are not created for the picture.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"plan.svg"});

    // A name with a control character is shown escaped.
    run = Calc({"--plan", "--svg", Utf8(folder.Path() / "missing" / "a\tb.svg")});
    EXPECT_EQ(run.status, 3);
    // The tab of the name appears as a backslash and a t, two visible characters, so a file name
    // cannot break up the message.
    EXPECT_NE(run.err.find("a\\tb.svg: cannot be written"), std::string::npos) << run.err;
}

} // namespace
