// --cuts in process: the cut program as a cutter reads it, its JSON against the planner's own
// program, with --sheets, and where it does not go; and the sheets that --sheets leaves
// unproved, named.

#include "CutProgram.h"
#include "CutTree.h"
#include "InProcessRun.h"
#include "PlanReport.h"
#include "SheetPlan.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using clitest::Calc;
using clitest::CalcRun;
namespace plan = vendaro::plan;

std::string After(const std::string& text, const std::string& from) {
    const std::size_t at = text.find(from);
    return at == std::string::npos ? std::string() : text.substr(at);
}

TEST(CutsText, TheProgramAsACutterReadsIt) {
    // Four copies filling the sheet: the right half comes off and is set aside, the left half
    // is turned and cut in two, then the right half is taken up and cut the same way.
    const CalcRun run = Calc(
        {"--cuts", "--sheet=200x200", "--width=100", "--height=100", "--hmargin=0", "--vmargin=0"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(After(run.out, "Выигрыш плана:"),
              "Выигрыш плана: 0 шт.\n"
              "Резов по плану: 3\n"
              "Рез 1: 100 мм от упора, отходит кусок 100 × 200 мм (2 шт.), отложить.\n"
              "Рез 2: повернуть на четверть оборота, 100 мм от упора, отходит макет.\n"
              "Рез 3: взять кусок от реза 1, 100 мм от упора, отходит макет.\n");
    EXPECT_EQ(run.err, "");
}

TEST(CutsText, MarginsBleedAndOddMillimetres) {
    // 120 by 120 with margins 5 (2.5 on each side) and bleed 2: each side's 4.5 mm come off
    // first, then the strips of bleed between the copies.
    const CalcRun run = Calc({"--cuts", "--sheet=120x120", "--width=50", "--height=50",
                              "--hmargin=5", "--vmargin=5", "--bleed=2"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string program = After(run.out, "Резов по плану:");
    EXPECT_EQ(program.rfind("Резов по плану: 10\n"
                            "Рез 1: 115,5 мм от упора, отходит обрезь 4,5 мм.\n"
                            "Рез 2: повернуть на четверть оборота, 115,5 мм от упора, "
                            "отходит обрезь 4,5 мм.\n",
                            0),
              0u)
        << program;
    // One line a stroke, numbered in order.
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = program.find("\nРез ", at)) != std::string::npos; ++at) {
        const std::string number = "Рез " + std::to_string(++lines) + ":";
        EXPECT_EQ(program.substr(at + 1, number.size()), number);
    }
    EXPECT_EQ(lines, 10u);
}

TEST(CutsJson, ThePlannersProgramInTheSheetsMillimetres) {
    const std::vector<std::string> job = {"--sheet=321x450", "--width=60",  "--height=40",
                                          "--hmargin=5",     "--vmargin=4", "--gap=3x1",
                                          "--bleed=1"};
    std::vector<std::string> args = job;
    args.insert(args.end(), {"--cuts", "--json"});
    const CalcRun run = Calc(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto plan = nlohmann::json::parse(run.out)["plan"];

    const auto planned = std::get<plan::SheetPlan>(
        plan::PlanSheet({321, 450}, {0, 60, 40, 5, 4, 100}, {3, 1, 1, plan::GrainRule::Any}, {},
                        plan::PlanGoal::FewestCuts));
    const std::vector<plan::Stroke> strokes = plan::CutStrokes(plan::CutTreeOf(planned));
    ASSERT_EQ(plan["cuts"].size(), strokes.size());
    EXPECT_EQ(plan["cut_count"], strokes.size());
    EXPECT_EQ(plan["cuts_proved"], planned.Layout.FewestCuts);
    const auto mm = [](plan::Tenths v) { return static_cast<double>(v) / 10; };
    for (std::size_t n = 0; n < strokes.size(); ++n) {
        const auto& cut = plan["cuts"][n];
        EXPECT_EQ(cut["from"], (nlohmann::json{mm(strokes[n].From.X), mm(strokes[n].From.Y)}));
        EXPECT_EQ(cut["to"], (nlohmann::json{mm(strokes[n].To.X), mm(strokes[n].To.Y)}));
    }
    // A margin of 5 puts the first trim 2.5 + 1 in.
    EXPECT_EQ(plan["cuts"][0]["from"][0], 3.5);

    // The plan is the one --svg draws; without --cuts the answer has no program.
    args = job;
    args.insert(args.end(), {"--plan", "--json"});
    const auto alone = nlohmann::json::parse(Calc(args).out)["plan"];
    EXPECT_FALSE(alone.contains("cuts") || alone.contains("cut_count"));
    auto withoutProgram = plan;
    for (const char* key : {"cuts", "cut_count", "cuts_proved"})
        withoutProgram.erase(key);
    EXPECT_EQ(withoutProgram["per_sheet"], alone["per_sheet"]);
    EXPECT_EQ(withoutProgram.size(), alone.size());
}

TEST(CutsJson, NoCopyNoStrokeAndNoPlanNoProgram) {
    auto json = nlohmann::json::parse(Calc({"--cuts", "--json", "--bleed=150"}).out);
    EXPECT_EQ(json["plan"]["cuts"], nlohmann::json::array());
    EXPECT_EQ(json["plan"]["cut_count"], 0);
    json = nlohmann::json::parse(Calc({"--cuts", "--json", "--width=x"}).out);
    EXPECT_TRUE(json["plan"].is_null());
    const CalcRun none = Calc({"--cuts", "--bleed=150"});
    EXPECT_EQ(none.out.find("Резов"), std::string::npos) << none.out;
}

TEST(CutsSheets, EachSheetWithItsProgram) {
    const CalcRun run = Calc({"--sheets=A3,320x450", "--cuts", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    for (const auto& [i, sheet] :
         {std::pair<std::size_t, const char*>{0, "--format=A3"}, {1, "--sheet=320x450"}}) {
        const auto alone = nlohmann::json::parse(Calc({"--cuts", "--json", sheet}).out)["plan"];
        EXPECT_EQ(json["sheets"][i]["plan"]["cuts"], alone["cuts"]) << sheet;
        EXPECT_EQ(json["sheets"][i]["plan"]["cut_count"], alone["cut_count"]) << sheet;
    }
    const CalcRun text = Calc({"--sheets=A3,320x450", "--cuts"});
    std::size_t programs = 0;
    for (std::size_t at = 0; (at = text.out.find("Резов по плану: ", at)) != std::string::npos;
         ++at)
        ++programs;
    EXPECT_EQ(programs, 2u) << text.out;
}

TEST(CutsOptions, OneJobsProgramOnly) {
    const CalcRun run = Calc({"--cuts", "--batch", "-"}, "width\n90\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--cuts gives one job's cut program: it does not go with --batch"),
              std::string::npos)
        << run.err;
    // --cuts asks for the plan by itself.
    EXPECT_NE(Calc({"--cuts"}).out.find("По плану на листе: 26 шт.\n"), std::string::npos);
}

TEST(PlanSheets, TheSheetsLeftUnprovedAreNamed) {
    // 3 by 7 on 100 by 100 metres is too large for the search's tables: not proved.
    const CalcRun text = Calc(
        {"--sheets=A3,100000x100000", "--width=3", "--height=7", "--hmargin=0", "--vmargin=0"});
    const std::string last = "Планы не доказаны наилучшими на листах: 100000x100000\n";
    ASSERT_GE(text.out.size(), last.size());
    EXPECT_EQ(text.out.substr(text.out.size() - last.size()), last);
    // In JSON by their index: here the second sheet's plan had no work to do at all.
    const std::vector<vendaro::cli::SheetEntry> sheets = {
        {vendaro::cli::FormatRow{0}, "A3"}, {vendaro::SheetSize{600, 600}, "600x600"}};
    const vendaro::CalcInputTexts inputs{"20", "21", "0", "0", "100"};
    vendaro::cli::JobSetup noWork;
    noWork.Limits.Work = 0;
    std::vector<vendaro::cli::PlannedJob> jobs = {
        vendaro::cli::PlanJob(sheets[0].Paper, inputs, {}),
        vendaro::cli::PlanJob(sheets[1].Paper, inputs, {}, noWork)};
    const auto report =
        vendaro::cli::MakeSheetsReport(sheets, jobs, plan::SheetChoice{0, 0, {}}, 100, true);
    EXPECT_EQ(nlohmann::json::parse(report.Stdout)["unproved"], nlohmann::json::array({1}));
    // All proved: an empty list, and no line.
    EXPECT_EQ(nlohmann::json::parse(Calc({"--sheets=A3,A4", "--json"}).out)["unproved"],
              nlohmann::json::array());
    EXPECT_EQ(Calc({"--sheets=A3,A4"}).out.find("Планы не доказаны"), std::string::npos);
}

} // namespace
