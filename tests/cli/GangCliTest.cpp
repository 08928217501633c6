// vendaro-calc --gang in process: the answer's JSON and text against what the list asks and
// against the planner's own count for one job, the jobs' messages, the lists that stop, the
// dialects of spreadsheets, the options, and a picture a layout.

#include "InProcessRun.h"
#include "ListTesting.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using clitest::Calc;
using clitest::CalcRun;
using nlohmann::json;

// Cards and flyers for SRA3, with a customer's name and a job PDF to repeat.
const std::string CardsAndFlyers = "customer,width,height,quantity,bleed,grain,overs,pdf\n"
                                   "Ромашка,90,50,150,2,,10%,cards-a.pdf\n"
                                   "Ромашка,90,50,320,2,,,cards-b.pdf\n"
                                   "Лютик,90,50,480,2,upright,20,cards-c.pdf\n"
                                   "Лютик,148,210,700,3,,,flyer.pdf\n"
                                   "Василёк,105,148,260,,any,5%,postcard.pdf\n";
// Margins of 10 are both sides together, so a 320x450 sheet keeps 310x440 to print on, from 5 to
// 315 across and from 5 to 445 down. The bleed of 1 serves the jobs whose own bleed cell is empty,
// here the fifth.
const std::vector<std::string> Sra3 = {"--sheet", "320x450", "--hmargin", "10",      "--vmargin",
                                       "10",      "--gap",   "2",         "--bleed", "1"};

// Puts "--gang -" before the test's own options, so the calculator reads the list from standard
// input, which is the text Calc is given as its second argument.
std::vector<std::string> Args(std::vector<std::string> args) {
    std::vector<std::string> all = {"--gang", "-"};
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

// Runs the list with --json and returns the "gang" object. The checks are EXPECT, since ASSERT
// cannot be used in a function that returns a value; output that is not JSON, or has no "gang",
// throws and fails the test that called. Standard error must be empty even where status 1 is
// expected.
json Gang(const std::string& list, std::vector<std::string> args, int status = 0) {
    args.push_back("--json");
    const CalcRun run = Calc(Args(args), list);
    EXPECT_EQ(run.status, status) << run.err;
    EXPECT_EQ(run.err, "");
    return json::parse(run.out).at("gang");
}

// Adds the answer up again from its smallest parts, the copies drawn on each layout, and holds
// every total and every job's figures to that sum.
TEST(GangCli, JsonAnswerPrintsEveryJobOnTheSheet) {
    const json gang = Gang(CardsAndFlyers, Sra3);
    const std::vector<long> quantities = {150, 320, 480, 700, 260};
    std::vector<long> printed(5, 0);
    long sheets = 0;
    for (const json& layout : gang.at("layouts")) {
        const long onSheets = layout.at("sheets");
        sheets += onSheets;
        // Jobs are numbered from 1 in the answer and from 0 in these vectors, hence the "- 1"
        // wherever a job's number is read. A job that a layout does not carry stays at 0.
        std::vector<long> perSheet(5, 0);
        for (const json& share : layout.at("per_sheet"))
            perSheet[share.at("job").get<std::size_t>() - 1] = share.at("copies");
        std::vector<long> drawn(5, 0);
        for (const json& copy : layout.at("copies")) {
            // Trim boxes in the sheet's frame, inside the usable area and its bleed: the
            // margins of 10 put the usable area 5 mm in.
            const std::size_t job = copy.at("job").get<std::size_t>() - 1;
            // The bleed by zero-based job: the fifth has an empty cell and takes --bleed 1, the
            // flyer asks for 3, the others for 2.
            const double bleed = job == 4 ? 1 : job == 3 ? 3 : 2;
            EXPECT_GE(copy.at("x").get<double>() - bleed, 5);
            EXPECT_GE(copy.at("y").get<double>() - bleed, 5);
            // The far edges are the near margin plus the usable size: 5 + 310 = 315 and 5 + 440 =
            // 445. The bleed is added because the box is the trimmed size, and the bleed must fit
            // as well.
            EXPECT_LE(copy.at("x").get<double>() + copy.at("width").get<double>() + bleed, 315);
            EXPECT_LE(copy.at("y").get<double>() + copy.at("height").get<double>() + bleed, 445);
            if (job == 2) {
                EXPECT_FALSE(copy.at("turned").get<bool>()); // its grain: upright only
            }
            ++drawn[job];
        }
        // The counts a layout states and the copies it places must agree for all five jobs, so a
        // copy of a job missing from per_sheet fails here too.
        EXPECT_EQ(drawn, perSheet);
        for (std::size_t j = 0; j < 5; ++j)
            printed[j] += perSheet[j] * onSheets;
    }
    // The totals must follow from the layouts. With neither --layout-cost nor --stock given, the
    // cost is simply the number of sheets.
    EXPECT_EQ(gang.at("sheets"), sheets);
    EXPECT_EQ(gang.at("layout_count"), gang.at("layouts").size());
    EXPECT_EQ(gang.at("cost"), sheets);
    // A lower bound above the sheets of a plan that exists would be no bound.
    EXPECT_LE(gang.at("lower_bound").get<long>(), sheets);
    EXPECT_TRUE(gang.at("bound_settled").get<bool>());
    const json& jobs = gang.at("jobs");
    ASSERT_EQ(jobs.size(), 5u);
    // An overs cell with a percent sign is a share of the quantity, a plain number such as 20 is a
    // count of pieces, and an empty cell accepts none.
    const std::vector<long> accepted = {15, 0, 20, 0, 13}; // 10 % of 150, 5 % of 260 down
    for (std::size_t j = 0; j < 5; ++j) {
        EXPECT_EQ(jobs[j].at("job"), j + 1);
        EXPECT_EQ(jobs[j].at("line"), j + 2);
        EXPECT_EQ(jobs[j].at("quantity"), quantities[j]);
        EXPECT_EQ(jobs[j].at("printed"), printed[j]);
        // No job may come out short; what is printed above its quantity is its overs.
        EXPECT_GE(printed[j], quantities[j]);
        EXPECT_EQ(jobs[j].at("overs"), printed[j] - quantities[j]);
        EXPECT_EQ(jobs[j].at("overs_accepted"), accepted[j]);
        // Only the overs past what the customer accepts count here, and never below zero. If 170
        // were printed of the first job, its overs would be 20 and 5 of them beyond the accepted
        // 15; at 160 none would be.
        EXPECT_EQ(jobs[j].at("overs_beyond"),
                  std::max(0L, printed[j] - quantities[j] - accepted[j]));
        EXPECT_TRUE(jobs[j].at("message").is_null());
    }
    // The customer and pdf cells come back as they were written. The comparison is of the whole
    // object, so the sizes, the quantity and an empty cell's column must not turn up in it.
    EXPECT_EQ(jobs[0].at("columns"), (json{{"customer", "Ромашка"}, {"pdf", "cards-a.pdf"}}));
    EXPECT_EQ(jobs[4].at("columns").at("customer"), "Василёк");
}

// A named sheet is its sides.
TEST(GangCli, NamedSheetIsItsSides) {
    // The whole answers are compared, so the name of the sheet must leave no difference anywhere
    // in the JSON.
    EXPECT_EQ(Gang(CardsAndFlyers, {"--sheet", "SRA3", "--hmargin", "10", "--vmargin", "10"}),
              Gang(CardsAndFlyers, {"--sheet", "320x450", "--hmargin", "10", "--vmargin", "10"}));
}

// One job alone is the planner's plan: its copies a sheet are what --plan finds for it, where
// the customer takes the overs; where not, the slots it does not need stay empty.
TEST(GangCli, OneJobTakesThePlannersCountASheet) {
    // The expected count comes from the planner itself, with the same default sheet, margins and
    // gap, so the test does not fix a number of its own.
    const CalcRun planned = Calc({"--plan", "--json", "--width", "90", "--height", "50"});
    const long perSheet = json::parse(planned.out).at("plan").at("per_sheet");
    // Division rounded up: at 24 copies a sheet, 100 copies take (100 + 23) / 24 = 5 sheets, which
    // hold 120.
    const long sheets = (100 + perSheet - 1) / perSheet;
    const long printed = sheets * perSheet;
    // The part of the text both runs share, up to the job's copies a sheet. The lower bound is
    // expected to equal the sheets, which makes the gap 0 %.
    const std::string totals =
        "Листов всего: " + std::to_string(sheets) +
        "\nРаскладок: 1\nСтоимость в листах: " + std::to_string(sheets) +
        "\nНижняя граница листов: " + std::to_string(sheets) +
        "\nРазница с границей: 0 %\nРаскладка 1, листов: " + std::to_string(sheets) +
        "\n  Заказ 1: ";
    // Overs of 50% allow 50 more than the 100 asked, so every slot may be filled. The expected
    // text has no words about overs beyond the accepted, so the printed total has to stay within
    // 150.
    const CalcRun takesOvers = Calc(Args({}), "width,height,quantity,overs\n90,50,100,50%\n");
    EXPECT_EQ(takesOvers.status, 0);
    EXPECT_EQ(takesOvers.out, totals + std::to_string(perSheet) +
                                  " шт. на листе\nЗаказ 1: напечатано " + std::to_string(printed) +
                                  " шт., сверх тиража " + std::to_string(printed - 100) + " шт.\n");
    const CalcRun noOvers = Calc(Args({}), "width,height,quantity\n90,50,100\n");
    EXPECT_EQ(noOvers.status, 0);
    // The fewest copies on each sheet that still reach 100 over the same number of sheets. At 16
    // slots there are 7 sheets, and (100 + 6) / 7 = 15 copies on each print 105, so the overs are
    // 5.
    const long needed = (100 + sheets - 1) / sheets; // of the slots, on each sheet
    const long overs = needed * sheets - 100;
    // This list has no overs column, so nothing above the quantity is accepted: if there are
    // overs, the whole of them is repeated as beyond the accepted, and if there are none that
    // phrase is absent.
    EXPECT_EQ(noOvers.out,
              totals + std::to_string(needed) + " шт. на листе\nЗаказ 1: напечатано " +
                  std::to_string(needed * sheets) + " шт., сверх тиража " + std::to_string(overs) +
                  " шт." +
                  (overs > 0 ? ", сверх допустимого " + std::to_string(overs) + " шт." : "") +
                  "\n");
}

// A fault in one row does not stop the list. The job gets its message, the sound one is still
// planned, and the status is 1.
TEST(GangCli, JobsWithFaultsHaveTheirMessagesAndTheOthersArePlanned) {
    const std::string list = "width,height,quantity,overs\n"
                             "90,50,100,\n"
                             "500,50,100,\n" // wider than the sheet either way
                             "90,50,0,\n"    // nothing to print
                             "90,50,-20,\n"
                             "90,5x,100,\n" // a height that does not read
                             "90,50,,\n"    // no quantity
                             "90,50,100,many\n";
    const json gang = Gang(list, {}, 1);
    // One message for each row of the list, in its order; the empty one marks the sound job. An
    // empty quantity is input that does not read, whereas 0 and -20 read well but are out of
    // range.
    const std::vector<std::string> messages = {"",
                                               "Макет с вылетом не помещается на лист.",
                                               "Должно быть больше нуля (тираж).",
                                               "Должно быть больше нуля (тираж).",
                                               "Неправильный ввод (высота, мм).",
                                               "Неправильный ввод (тираж).",
                                               "Неправильный ввод (сверх тиража)."};
    for (std::size_t j = 0; j < messages.size(); ++j) {
        const json& job = gang.at("jobs")[j];
        if (messages[j].empty()) {
            EXPECT_TRUE(job.at("message").is_null());
            EXPECT_GE(job.at("printed").get<long>(), 100);
        } else {
            EXPECT_EQ(job.at("message"), messages[j]) << j;
            // A job that was not planned has null here, not 0.
            EXPECT_TRUE(job.at("printed").is_null()) << j;
        }
    }
    // Only the first job is left to lay out, and one job takes one layout.
    EXPECT_EQ(gang.at("layout_count"), 1);

    // The same list without --json: the messages stand in the text on standard output, after the
    // job's number.
    const CalcRun text = Calc(Args({}), list);
    EXPECT_EQ(text.status, 1);
    EXPECT_NE(text.out.find("Заказ 2: Макет с вылетом не помещается на лист.\n"),
              std::string::npos);
    EXPECT_NE(text.out.find("Заказ 7: Неправильный ввод (сверх тиража).\n"), std::string::npos);
}

// A list that cannot be used at all. The name becomes part of the test's name, so it must be
// unique and without spaces or punctuation; err is what follows "standard input" in the message,
// starting with ":" and the line number where the fault has one.
struct StopCase {
    const char* name;
    std::string list;
    std::string err;
};

class GangListStops : public ::testing::TestWithParam<StopCase> {};

// Unlike a fault in one job, these give status 2 and no answer. The message is compared whole, so
// a second line on standard error would fail.
TEST_P(GangListStops, WithOneLineAndStatus2) {
    const CalcRun run = Calc(Args({}), GetParam().list);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "vendaro-calc: standard input" + GetParam().err + "\n");
}

// A list far over the limit. Each row is a valid job, so that the number of jobs is its only
// fault.
std::string TenThousandJobs() {
    std::string list = "width,height,quantity\n";
    // The quantities run from 100 to 999 and then start over, as j % 900 is at most 899.
    for (int j = 0; j < 10000; ++j)
        list += "90,50," + std::to_string(100 + j % 900) + "\n";
    return list;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GangListStops,
    ::testing::Values(
        StopCase{"NoQuantities", "width,height\n90,50\n",
                 ":1: the list names no quantity column (a gang's list names width, height "
                 "and quantity)"},
        StopCase{"NoJobs", "width,height,quantity\n\n,,\n", ": no job below the header"},
        StopCase{"NoHeader", "", ": no header row naming the columns"},
        StopCase{"ColumnTwice", "width,height,quantity,Width\n", ":1: column 'Width' named twice"},
        StopCase{"ShortRow", "width,height,quantity\n90,50\n",
                 ":2: 2 cells where the header names 3"},
        StopCase{"TenThousandJobs", TenThousandJobs(),
                 ":502: more than 500 jobs: a gang takes at most 500"}),
    [](const auto& test) { return std::string(test.param.name); });

// The same list as spreadsheets save it gives the same gang.
TEST(GangCli, EveryDialectGivesTheSameGang) {
    // Changing every comma is enough because no cell of this list has a comma inside it.
    const auto listIn = [](char sep) {
        std::string list = CardsAndFlyers;
        for (char& c : list)
            c = c == ',' ? sep : c;
        return list;
    };
    // The same but for the lines the jobs are on: a list after a sep= line starts a line on.
    const auto lineless = [](json gang) {
        // The gang is taken by value, so the answer passed in keeps its line numbers.
        for (json& job : gang.at("jobs"))
            job.erase("line");
        return gang;
    };
    // The plain comma list in UTF-8 is the measure for all the dialects below.
    const json expected = lineless(Gang(CardsAndFlyers, Sra3));
    for (const auto& saved : clitest::AsSpreadsheetsSaveIt(listIn(';'), listIn('\t'))) {
        SCOPED_TRACE(saved.name);
        EXPECT_EQ(lineless(Gang(saved.bytes, Sra3)), expected);
    }
    // A title and a date above the header, as a spreadsheet's sheet often has them.
    for (const char sep : {',', ';', '\t'}) {
        SCOPED_TRACE(std::string("a title above the header, separator ") + sep);
        const std::string titled =
            std::string("Заказы на январь") + sep + sep + "\n03.01.2027\n\n" + listIn(sep);
        EXPECT_EQ(lineless(Gang(titled, Sra3)), expected);
    }
}

// Here args is the whole command line, not passed through Args, since one case leaves --gang out.
// The err text is what stands between the program's name and the hint about --help.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    std::string err;
};

class GangUsage : public ::testing::TestWithParam<UsageCase> {};

// The list on standard input is a good one, so the refusal can come only from the options.
TEST_P(GangUsage, IsRefused) {
    const CalcRun run = Calc(GetParam().args, "width,height,quantity\n90,50,100\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "vendaro-calc: " + GetParam().err + " (see vendaro-calc --help)\n");
}

// The files named here, such as stock.csv and cards.pdf, are not made by the test: the expected
// messages are about the options, not about a file that cannot be opened.
INSTANTIATE_TEST_SUITE_P(
    Cases, GangUsage,
    ::testing::Values(
        UsageCase{"Width",
                  {"--gang", "-", "--width", "90"},
                  "--width does not go with --gang: its list gives the jobs"},
        UsageCase{"Plan",
                  {"--gang", "-", "--plan"},
                  "--plan does not go with --gang: its list gives the jobs"},
        UsageCase{"Batch",
                  {"--gang", "-", "--batch", "-"},
                  "--gang and --batch each read a job list: give one of them"},
        UsageCase{"Sheets", {"--gang", "-", "--sheets", "A3,SRA3"},
                  "--sheets does not go with --gang: its list gives the jobs"},
        UsageCase{"StockWithSheet", {"--gang", "-", "--stock", "stock.csv", "--sheet", "SRA3"},
                  "--stock gives the sheets: give it without --sheets, --format and --sheet"},
        UsageCase{"StockAndListOnStandardInput", {"--gang", "-", "--stock", "-"},
                  "--stock and --gang cannot both read standard input"},
        UsageCase{"ImposeAJob", {"--gang", "-", "--impose", "cards.pdf", "--output", "s.pdf"},
                  "--impose with --gang takes each job's PDF from the list's pdf column: give it "
                  "without a file"},
        UsageCase{"ImposeWithoutOutput", {"--gang", "-", "--impose"},
                  "--impose with --gang writes a press sheet of each layout: give --output a file "
                  "name (FILE.pdf gives FILE-1.pdf, FILE-2.pdf, ...)"},
        UsageCase{"SheetsToStandardOutput", {"--gang", "-", "--impose", "--output", "-"},
                  "--impose with --gang writes a press sheet of each layout: give --output a file "
                  "name (FILE.pdf gives FILE-1.pdf, FILE-2.pdf, ...)"},
        UsageCase{"PicturesToStandardOutput", {"--gang", "-", "--svg", "-"},
                  "--svg with --gang writes a picture of each layout: give it a file name"},
        UsageCase{"LayoutCostAlone", {"--layout-cost", "3"}, "--layout-cost goes with --gang"},
        UsageCase{"LayoutCostBelowZero",
                  {"--gang", "-", "--layout-cost", "-1"},
                  "--layout-cost: '-1' is no cost of 0 or more (12 or 12.5: sheets, or with "
                  "--stock money)"},
        UsageCase{"LayoutCostText",
                  {"--gang", "-", "--layout-cost", "much"},
                  "--layout-cost: 'much' is no cost of 0 or more (12 or 12.5: sheets, or with "
                  "--stock money)"}),
    [](const auto& test) { return std::string(test.param.name); });

// A layout that costs: fewer layouts, the cost their sheets and their make-readies.
TEST(GangCli, LayoutCostWeighsLayoutsAgainstSheets) {
    const json free = Gang(CardsAndFlyers, Sra3);
    std::vector<std::string> args = Sra3;
    // The cost is written with a decimal comma on purpose: "40,5" must read as 40.5, the figure
    // the sums below use.
    args.insert(args.end(), {"--layout-cost", "40,5"});
    const json costly = Gang(CardsAndFlyers, args);
    // This needs a list whose free plan takes at least two layouts; with a list that fits one
    // layout there would be nothing to save.
    EXPECT_LT(costly.at("layout_count").get<int>(), free.at("layout_count").get<int>());
    // Each layout adds its cost once, however many sheets are printed from it: 10 sheets in 2
    // layouts would cost 10 + 81 = 91.
    EXPECT_DOUBLE_EQ(costly.at("cost").get<double>(),
                     costly.at("sheets").get<double>() +
                         40.5 * costly.at("layout_count").get<double>());
    // The free plan is still possible when layouts cost, so the plan chosen must not be dearer
    // than that one priced the same way.
    EXPECT_LE(costly.at("cost").get<double>(),
              free.at("sheets").get<double>() + 40.5 * free.at("layout_count").get<double>());
}

// A picture a layout: FILE-1.svg, FILE-2.svg, ..., each of its layout's copies.
TEST(GangCli, SvgWritesAPictureOfEachLayout) {
    // A random number in the folder's name keeps runs at the same time apart, and the count of
    // files at the end relies on the folder starting empty.
    std::random_device entropy;
    const auto folder =
        std::filesystem::temp_directory_path() / ("vendaro-gang-cli-" + std::to_string(entropy()));
    std::filesystem::create_directories(folder);
    std::vector<std::string> args = Sra3;
    args.insert(args.end(), {"--svg", (folder / "gang.svg").string()});
    // The pictures and the JSON come from one run, so they describe the same layouts and can be
    // compared one to one.
    const json gang = Gang(CardsAndFlyers, args);
    const std::size_t layouts = gang.at("layouts").size();
    for (std::size_t l = 0; l < layouts; ++l) {
        // The files are numbered from 1 and the layouts here from 0. A file that is missing reads
        // as empty text, which gives 0 copies and fails the comparison below.
        std::ifstream in(folder / ("gang-" + std::to_string(l + 1) + ".svg"));
        const std::string svg((std::istreambuf_iterator<char>(in)), {});
        // Each copy is counted by its class attribute in the picture's text; the search goes on
        // one character past the last find.
        std::size_t drawn = 0;
        for (std::size_t at = svg.find("class=\"copy\""); at != std::string::npos;
             at = svg.find("class=\"copy\"", at + 1))
            ++drawn;
        EXPECT_EQ(drawn, gang.at("layouts")[l].at("copies").size()) << l;
    }
    // As many files as layouts, and no more: a picture under the plain name gang.svg or a leftover
    // temporary file would make the count too high.
    EXPECT_EQ(
        static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {})),
        layouts);
    // EXPECT does not leave the test when it fails, so the folder is removed after a failed
    // comparison as well.
    std::filesystem::remove_all(folder);
}

} // namespace
