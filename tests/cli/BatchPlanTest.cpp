// Job lists with --plan in process: the plan's columns and the job columns gap, bleed and
// grain, a row's faults as its own messages, and a differential check of planned rows against
// single planned jobs, in each dialect a spreadsheet saves.

#include "InProcessRun.h"
#include "ListTesting.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using clitest::Calc;
using clitest::CalcRun;
using clitest::CsvCell;

// Puts "--batch -" ahead of the given options and hands the list text to Calc, so the program
// reads it as what its messages call standard input. args is taken by value: the caller's vector
// stays as it was, and the differential test passes the same one again for each saved form of the
// list.
CalcRun Batch(const std::string& jobs, std::vector<std::string> args) {
    args.insert(args.begin(), {"--batch", "-"});
    return Calc(args, jobs);
}

// The list never asks for --plan: --gap alone brings the plan's columns into the answer. The
// header also checks that names match in any case with spaces around them, and that an other
// column such as note keeps its place, here before grain, while the job columns come back under
// their lower-case names.
TEST(BatchPlan, PlanColumnsAfterTheWindowsAndEachRowsFaultItsOwn) {
    const CalcRun run = Batch(" GAP ,width,Bleed,note,grain\n"
                              ",90,,a,\n"
                              "2,90,1,b,upright\n"
                              "0x3,90,,c,TURNED\n"
                              "abc,90,,d,\n"
                              "-1,90,,e,\n"
                              ",90,x,f,\n"
                              ",90,,g,up\n"
                              ",500,,h,\n"
                              ",90,150,i,\n",
                              {"--gap", "1"});
    // A row with a message makes the status 1. Its text belongs in the row, so the error stream
    // stays empty.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    // The window's numbers ignore gap and bleed: A3 less margins of 4 on each side is 289 x 412,
    // which holds 3 x 8 = 24 upright or 5 x 4 = 20 turned. They stay filled when a plan cell is
    // wrong, and the fault goes to plan_message. plan_gain is not plan_per_sheet less per_sheet:
    // row b plans 21 against 24 and still has a gain of 0. Messages with a comma inside are
    // quoted, the others are not.
    EXPECT_EQ(
        run.out,
        "format,sheet,width,height,hmargin,vmargin,run,gap,bleed,note,grain,portrait,"
        "landscape,per_sheet,full_sheets,on_full_sheets,left_over,message,focus,"
        "plan_per_sheet,plan_full_sheets,plan_on_full_sheets,plan_left_over,plan_gain,"
        "plan_proved,plan_message\n"
        // An empty cell takes the option's value: a gap of 1 both ways.
        "A3,,90,50,4,4,100,1,0,a,any,24,20,24,4,96,4,,,25,4,100,0,1,1,\n"
        // 92 x 52 with the bleed, 94 x 54 with the gap: 3 across, 7 down, upright only.
        "A3,,90,50,4,4,100,2,1,b,upright,24,20,24,4,96,4,,,21,4,84,16,0,1,\n"
        // No gap across, 3 down, turned: 5 across, 4 down.
        "A3,,90,50,4,4,100,0x3,0,c,TURNED,24,20,24,4,96,4,,,20,5,100,0,0,1,\n"
        "A3,,90,50,4,4,100,abc,0,d,any,24,20,24,4,96,4,,,,,,,,,"
        "\"Неправильный ввод (зазор, мм).\"\n"
        "A3,,90,50,4,4,100,-1,0,e,any,24,20,24,4,96,4,,,,,,,,,"
        "\"Не должно быть меньше нуля (зазор по горизонтали, мм).\"\n"
        "A3,,90,50,4,4,100,1,x,f,any,24,20,24,4,96,4,,,,,,,,,"
        "\"Неправильный ввод (вылет, мм).\"\n"
        "A3,,90,50,4,4,100,1,0,g,up,24,20,24,4,96,4,,,,,,,,,"
        "Неправильный ввод (направление волокон).\n"
        // The window's message first: the job is not planned.
        "A3,,500,50,4,4,100,1,0,h,any,,,,,,,Не должно равняться нулю (шт. на листе).,,,,,,,,\n"
        // A plan of 0 copies: the run is not divided.
        "A3,,90,50,4,4,100,1,150,i,any,24,20,24,4,96,4,,,0,,,,0,1,"
        "Не должно равняться нулю (шт. на листе).\n");
}

// The cells are split at ';' here, found from the list itself. What the list or the options gave
// stays text, calculated values are numbers, and plan_proved is a boolean where CSV writes 1. The
// second row's empty grain becomes "any", and its fault in the window leaves each plan value null.
TEST(BatchPlan, JsonLinesCarryThePlanAsNumbersAndBooleans) {
    const CalcRun run = Batch("width;grain\n90;upright\n500;\n", {"--plan", "--json"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              R"js({"format":"A3","sheet":"","width":"90","height":"50","hmargin":"4",)js"
              R"js("vmargin":"4","run":"100","gap":"0","bleed":"0","grain":"upright",)js"
              R"js("portrait":24,"landscape":20,"per_sheet":24,"full_sheets":4,)js"
              R"js("on_full_sheets":96,"left_over":4,"message":null,"focus":null,)js"
              R"js("plan_per_sheet":24,"plan_full_sheets":4,"plan_on_full_sheets":96,)js"
              R"js("plan_left_over":4,"plan_gain":0,"plan_proved":true,"plan_message":null})js"
              "\n"
              R"js({"format":"A3","sheet":"","width":"500","height":"50","hmargin":"4",)js"
              R"js("vmargin":"4","run":"100","gap":"0","bleed":"0","grain":"any",)js"
              R"js("portrait":null,"landscape":null,"per_sheet":null,"full_sheets":null,)js"
              R"js("on_full_sheets":null,"left_over":null,)js"
              R"js("message":"Не должно равняться нулю (шт. на листе).","focus":null,)js"
              R"js("plan_per_sheet":null,"plan_full_sheets":null,"plan_on_full_sheets":null,)js"
              R"js("plan_left_over":null,"plan_gain":null,"plan_proved":null,)js"
              R"js("plan_message":null})js"
              "\n");
}

// The plan's columns are job columns only with --plan: without it a list that names them
// answers as it always did, and --strict refuses them as any other name.
TEST(BatchPlan, PlanColumnsAreOtherColumnsWithoutThePlan) {
    const std::string list = "width,gap,grain\n90,2,turned\n";
    // The gap of 2 is carried through as text and changes nothing: the row still has 24, 20 and a
    // status of 0.
    CalcRun run = Batch(list, {});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "format,sheet,width,height,hmargin,vmargin,run,gap,grain,portrait,"
                       "landscape,per_sheet,full_sheets,on_full_sheets,left_over,message,focus\n"
                       "A3,,90,50,4,4,100,2,turned,24,20,24,4,96,4,,\n");
    // A refused header stops the run with status 2, and the message lists the seven columns known
    // without the plan.
    run = Batch(list, {"--strict"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "vendaro-calc: standard input:1: unknown column 'gap' (the columns are "
                       "format, sheet, width, height, hmargin, vmargin, run)\n");
    run = Batch(list, {"--strict", "--plan"});
    EXPECT_EQ(run.status, 0) << run.err;
    // With --plan the same kind of message names ten columns, the plan's three among them.
    run = Batch("colour\nred\n", {"--plan"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "vendaro-calc: standard input: no row names any of the columns "
                       "format, sheet, width, height, hmargin, vmargin, run, gap, bleed, grain "
                       "(cells split at ',')\n");
    // gap and GAP are one column, since names are compared without regard to case. The message
    // quotes the second one as it was written.
    run = Batch("width,gap,GAP\n", {"--plan"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "vendaro-calc: standard input:1: column 'GAP' named twice\n");
}

// ---- Differential: a planned row answers as the single planned job ----------------------

struct PlannedJob {
    // The position is the meaning: 0 and 1 are the paper, 2 to 6 the window's numbers, 7 to 9 the
    // plan's cells. The test's names vector and its index checks rely on this order.
    std::vector<std::string> cells; // format, sheet, width, height, hmargin, vmargin, run, gap,
                                    // bleed, grain
};

// Draws jobs from one seeded engine. The order of the draws in Next decides both the cell
// positions and what a seed replays, so a draw added or moved changes each job after it.
class PlannedJobGenerator {
public:
    explicit PlannedJobGenerator(unsigned seed) : random_(seed) {}

    PlannedJob Next() {
        PlannedJob job;
        // 0 gives no paper, 1 a format, 2 a sheet. A format and a sheet are never given together
        // here.
        const int paper = Pick(3);
        job.cells.push_back(paper == 1 ? One({"A3", "A4", "a4", "0", "2", "A5"}) : "");
        job.cells.push_back(paper == 2 ? One({"320x450", "330x487", "$140x$1C2", "0x450"}) : "");
        job.cells.push_back(Number(10, 320));
        job.cells.push_back(Number(10, 320));
        job.cells.push_back(Number(-10, 30));
        job.cells.push_back(Number(-10, 30));
        job.cells.push_back(Number(-100, 20000));
        // An empty gap takes the option's value, a pair such as 2x5 gives one gap across and one
        // down, and the texts of case 2 try the edges of what is read. Cases 3 and 4 fall to the
        // default, a plain number from 0 to 5.
        switch (Pick(5)) {
        case 0:
            job.cells.push_back("");
            break;
        case 1:
            job.cells.push_back(std::to_string(Pick(6)) + One({"x", "X"}) +
                                std::to_string(Pick(6)));
            break;
        case 2:
            job.cells.push_back(One({"abc", "-1", "1x-1", "1,5", " 2", "2 "}));
            break;
        default:
            job.cells.push_back(std::to_string(Pick(6)));
        }
        // One job in four gets an unusual bleed, the others a number from 0 to 3.
        job.cells.push_back(Pick(4) == 0 ? One({"", "x", "-2", "$3"}) : std::to_string(Pick(4)));
        job.cells.push_back(One({"", "any", "upright", "turned", "Turned", "up"}));
        return job;
    }

private:
    // The distribution includes both ends, hence n - 1. n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    std::string One(std::initializer_list<const char*> choices) {
        return *(choices.begin() + Pick(static_cast<int>(choices.size())));
    }
    // About one call in fifteen ignores the range and gives an empty, unreadable or extreme text
    // instead.
    std::string Number(int low, int high) {
        if (Pick(15) == 0)
            return One({"", "abc", "0", "-0", "$FFFFFFFF", "2147483647"});
        return std::to_string(std::uniform_int_distribution<int>(low, high)(random_));
    }

    std::mt19937 random_;
};

// Runs one list with the plan's options, then asks for each job again as a single calculation and
// compares the two answers. The expected values come from the program itself, so this checks that
// the two ways agree, not that the numbers are right.
TEST(BatchPlanDifferential, RowsEqualSinglePlannedJobsInEveryDialect) {
    const unsigned seed = clitest::ListSeed();
    SCOPED_TRACE("seed " + std::to_string(seed)); // VENDARO_BATCH_SEED=seed replays it
    PlannedJobGenerator generator(seed);
    std::vector<PlannedJob> jobs;
    // The jobs are drawn once and kept, because the list is written three times, at ',', ';' and a
    // tab, and must hold the same jobs each time.
    for (int i = 0; i < 150; ++i)
        jobs.push_back(generator.Next());
    const std::vector<std::string> names = {"format",  "sheet", "width", "height", "hmargin",
                                            "vmargin", "run",   "gap",   "bleed",  "grain"};
    // The customer column is not a job column, so it has to be carried past the job's cells.
    // "Smith; Sons" holds a separator when the cells split at ';', which makes the quoting matter.
    const auto listIn = [&](char sep) {
        std::string list = "Заказчик";
        for (const std::string& name : names)
            list.append(1, sep).append(name);
        list += "\r\n";
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            list.append(CsvCell(i % 2 ? "ИП Ёлкин" : "Smith; Sons", sep));
            for (const std::string& cell : jobs[i].cells)
                list.append(1, sep).append(CsvCell(cell, sep));
            list += "\r\n";
        }
        return list;
    };
    // No --plan among them: these options bring the plan by themselves. They differ from the
    // defaults of 0, 0 and any in gap and bleed, so an empty cell that missed its option would
    // show.
    const std::vector<std::string> options = {"--gap=1x2", "--bleed=1", "--grain=any"};
    std::vector<std::string> args = options;
    args.push_back("--json");
    const CalcRun json = Batch(listIn(','), args);
    // Status 1 is expected, as some rows are faulty. Status 2 would mean that the list was refused
    // and lines may be missing.
    ASSERT_NE(json.status, 2) << json.err;

    std::istringstream lines(json.out);
    for (const PlannedJob& job : jobs) {
        std::string line;
        ASSERT_TRUE(std::getline(lines, line));
        SCOPED_TRACE(line);
        const auto row = nlohmann::json::parse(line);
        // The single job: the row's cells as options, the list's options where a plan cell is
        // empty.
        std::vector<std::string> single = {"--json", "--plan"};
        // The five numbers are passed even when empty, since an empty cell there is an empty text
        // and a fault: an empty width becomes "--width=". An empty paper or plan cell is left out
        // instead.
        for (std::size_t i = 0; i < names.size(); ++i)
            if (!(i < 2 || i >= 7) || !job.cells[i].empty())
                single.push_back("--" + names[i] + "=" + job.cells[i]);
        // The prefix up to and including '=' decides whether the job gave the option itself:
        // "--gap=1x2" is added only if nothing in single starts with "--gap=".
        for (const std::string& option : options)
            if (std::none_of(single.begin(), single.end(), [&](const std::string& given) {
                    return given.rfind(option.substr(0, option.find('=') + 1), 0) == 0;
                }))
                single.push_back(option);
        const CalcRun alone = Calc(single);
        if (alone.status == 2) {
            // A cell that the command line refuses is the row's own message: the paper's in
            // the window's columns, a plan option's in the plan's.
            const bool paperFault = !row["message"].is_null();
            // message can also hold a fault of the window's numbers: the window is answered first,
            // and a job that fails there is not planned, so plan_message stays empty even with a
            // bad plan cell.
            EXPECT_TRUE(paperFault || !row["plan_message"].is_null()) << alone.err;
            if (!paperFault) {
                EXPECT_TRUE(row["plan_per_sheet"].is_null());
                // The window's answer is the one without the plan's options.
                std::vector<std::string> window = {"--json"};
                for (std::size_t i = 0; i < 7; ++i)
                    if (i >= 2 || !job.cells[i].empty())
                        window.push_back("--" + names[i] + "=" + job.cells[i]);
                const auto answer = nlohmann::json::parse(Calc(window).out);
                EXPECT_EQ(row["per_sheet"], answer["per_sheet"]);
            }
            continue;
        }
        const auto answer = nlohmann::json::parse(alone.out);
        // A message at the top of the single answer is a fault of the window, so the row must have
        // no plan and no plan message.
        if (answer.contains("message")) {
            EXPECT_EQ(row["message"], answer["message"]);
            EXPECT_EQ(row["focus"], answer["focus"]);
            EXPECT_TRUE(row["plan_per_sheet"].is_null() && row["plan_message"].is_null());
            continue;
        }
        for (const char* key :
             {"portrait", "landscape", "per_sheet", "full_sheets", "on_full_sheets", "left_over"})
            EXPECT_EQ(row[key], answer[key]) << key;
        const auto& plan = answer["plan"];
        // A plan without per_sheet holds a message in place of its numbers. A plan of 0 copies is
        // different: it has both, and goes on to the comparison below.
        if (!plan.contains("per_sheet")) {
            EXPECT_EQ(row["plan_message"], plan["message"]);
            EXPECT_TRUE(row["plan_per_sheet"].is_null());
            continue;
        }
        for (const char* key :
             {"per_sheet", "full_sheets", "on_full_sheets", "left_over", "gain", "proved"})
            EXPECT_EQ(row[std::string("plan_") + key], plan[key]) << key;
        // The message must be there in both answers or in neither.
        EXPECT_EQ(row["plan_message"].is_null(), !plan.contains("message"));
    }

    // The same list as each spreadsheet saves it answers the same.
    for (const auto& saved : clitest::AsSpreadsheetsSaveIt(listIn(';'), listIn('\t'))) {
        // JSON lines carry nothing of the list's separator, line ends or encoding, so the whole
        // output can be compared as it is.
        const CalcRun again = Batch(saved.bytes, args);
        EXPECT_EQ(again.status, json.status) << saved.name;
        EXPECT_EQ(again.out, json.out) << saved.name;
    }

    // The CSV answer holds the same cells as the JSON one: 1 and 0 for true and false.
    const CalcRun csv = Batch(listIn(';'), options);
    EXPECT_EQ(csv.status, json.status);
    // The CSV answer is split at the separator of its list, so ';' has to be named here.
    clitest::ExpectSameCells(csv.out, json.out, ';');
}

} // namespace
