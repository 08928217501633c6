// Job lists (--batch) in process: a table of lists with their exact answers, every column left
// out once, malformed lists, and a differential check of batch rows against single jobs.

#include "InProcessRun.h"
#include "ListTesting.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using clitest::Calc;
using clitest::CalcRun;
using clitest::CsvCell;

// Puts "--batch -" in front of the options and gives the list text to Calc as the program's
// standard input, the name its messages use. With no options given, the answer is CSV with the
// window's default values.
CalcRun Batch(const std::string& jobs, std::vector<std::string> args = {}) {
    args.insert(args.begin(), {"--batch", "-"});
    return Calc(args, jobs);
}

// The header row of a list without other columns: seven job columns, then eight answer columns. A
// case whose answer begins differently, with a byte order mark, an empty row or another line end,
// sets head itself.
const std::string Header = "format,sheet,width,height,hmargin,vmargin,run,portrait,landscape,"
                           "per_sheet,full_sheets,on_full_sheets,left_over,message,focus\n";
// The answer to a job of default values. A3 less margins of 4 on each side is 289 x 412: 90 x 50
// goes 3 x 8 = 24 upright and 5 x 4 = 20 turned. A run of 100 fills 4 sheets of 24, which makes 96
// and leaves 4.
const std::string DefaultRow = "A3,,90,50,4,4,100,24,20,24,4,96,4,,\n";
// Fifteen columns need 14 commas, so this fits only lists without other columns.
const std::string EmptyRow = std::string(14, ',') + "\n"; // the answer to a row of nothing

// One list with its exact answer. The two last members have defaults that suit a list whose header
// is accepted, so most rows of the table leave them out.
struct BatchCase {
    const char* name;
    std::string jobs;
    std::vector<std::string> args;
    // 0 when no row has a message, 1 when one has, 2 when the list itself cannot be read on. Rows
    // answered before such a fault are still in out.
    int status;
    std::string out; // the rows after the header row
    std::string err;
    bool answered = true;      // false: a fault in the list's header, so no header row either
    std::string head = Header; // what the answer starts with: its header row
};

// GoogleTest prints a parameter through this operator. Without it a failure would show the bytes
// of the struct in place of the case's name.
std::ostream& operator<<(std::ostream& os, const BatchCase& c) {
    return os << c.name;
}

class BatchLists : public ::testing::TestWithParam<BatchCase> {};

// Compares status, output and error text whole. When answered is false the output must be empty,
// and the case's head and out are not used.
TEST_P(BatchLists, AnswerEveryJobInOrder) {
    const BatchCase& c = GetParam();
    const CalcRun run = Batch(c.jobs, c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.answered ? c.head + c.out : "");
    EXPECT_EQ(run.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BatchLists,
    ::testing::Values(
        BatchCase{"MixedGoodAndBadJobs",
                  "format,width,height,run\nA4,90,50,100\nA3,abc,50,100\nA5,90,50,100\n"
                  ",0,50,100\n1,90,50,-7\n",
                  {},
                  1,
                  "A4,,90,50,4,4,100,10,12,12,8,96,4,,\n"
                  "A3,,abc,50,4,4,100,,,,,,,\"Неправильный ввод (ширина, мм).\",edInWidth\n"
                  "A5,,90,50,4,4,100,,,,,,,Неправильный ввод (формат).,\n"
                  "A3,,0,50,4,4,100,,,,,,,Ширина не должна равняться нулю.,edInWidth\n"
                  "1,,90,50,4,4,-7,10,12,12,0,0,-7,,\n",
                  ""},
        BatchCase{"AllGoodIsStatusZero",
                  "run\n100\n$64\n",
                  {},
                  0,
                  DefaultRow + "A3,,90,50,4,4,$64,24,20,24,4,96,4,,\n",
                  ""},
        BatchCase{"EmptyCellsAreEmptyTexts",
                  "width,height,hmargin,vmargin,run\n,50,4,4,100\n90,,4,4,100\n90,50,,4,100\n"
                  "90,50,4,,100\n90,50,4,4,\n",
                  {},
                  1,
                  "A3,,,50,4,4,100,,,,,,,\"Неправильный ввод (ширина, мм).\",edInWidth\n"
                  "A3,,90,,4,4,100,,,,,,,\"Неправильный ввод (высота, мм).\",edInHeigth\n"
                  "A3,,90,50,,4,100,,,,,,,\"Неправильный ввод (горизонтальное поле, мм).\","
                  "edInHorizField\n"
                  "A3,,90,50,4,,100,,,,,,,\"Неправильный ввод (вертикальное поле, мм).\","
                  "edInVertField\n"
                  "A3,,90,50,4,4,,,,,,,,Неправильный ввод (всего).,edInTiraj\n",
                  ""},
        BatchCase{"SheetsAndTheirFaults",
                  "format,sheet\n,330x487\nA4,330x487\n,0x487\n,330\nA4,\n,\n",
                  {},
                  1,
                  ",330x487,90,50,4,4,100,27,30,30,3,90,10,,\n"
                  "A4,330x487,90,50,4,4,100,,,,,,,Формат и лист не должны задаваться вместе.,\n"
                  ",0x487,90,50,4,4,100,,,,,,,\"Неправильный ввод (лист, мм).\",\n"
                  ",330,90,50,4,4,100,,,,,,,\"Неправильный ввод (лист, мм).\",\n"
                  "A4,,90,50,4,4,100,10,12,12,8,96,4,,\n" +
                      EmptyRow, // ",": a row of empty cells, no job
                  ""},
        BatchCase{"OptionsStandInForColumnsLeftOut",
                  "width,format\n90,\n90,A4\n",
                  {"--sheet", "330x487", "--run", "50"},
                  0,
                  ",330x487,90,50,4,4,50,27,30,30,1,30,20,,\n"
                  "A4,,90,50,4,4,50,10,12,12,4,48,2,,\n",
                  ""},
        BatchCase{"Quoting",
                  "\"width\",\"run\"\n\"9\"\"0\",100\n90,\"1,00\"\n\"90\n\",100\n\"90\",\"\"\n",
                  {},
                  1,
                  "A3,,\"9\"\"0\",50,4,4,100,,,,,,,\"Неправильный ввод (ширина, мм).\",edInWidth\n"
                  "A3,,90,50,4,4,\"1,00\",24,20,24,0,0,1,,\n"
                  "A3,,\"90\n\",50,4,4,100,,,,,,,\"Неправильный ввод (ширина, мм).\",edInWidth\n"
                  "A3,,90,50,4,4,,,,,,,,Неправильный ввод (всего).,edInTiraj\n",
                  ""},
        BatchCase{"CrlfLineEnds",
                  "width,run\r\n90,100\r\n\"90\r\n\",1\r\n",
                  {},
                  1,
                  "A3,,90,50,4,4,100,24,20,24,4,96,4,,\r\n"
                  "A3,,\"90\r\n\",50,4,4,1,,,,,,,\"Неправильный ввод (ширина, мм).\",edInWidth\r\n",
                  "",
                  true,
                  Header.substr(0, Header.size() - 1) + "\r\n"},
        BatchCase{"LoneCarriageReturnIsText",
                  "width\n90\r5\n",
                  {},
                  1,
                  "A3,,\"90\r5\",50,4,4,100,,,,,,,\"Неправильный ввод (ширина, мм).\","
                  "edInWidth\n",
                  ""},
        BatchCase{"ByteOrderMarkSkippedAndGiven",
                  "\xEF\xBB\xBFwidth\n90\n",
                  {},
                  0,
                  DefaultRow,
                  "",
                  true,
                  "\xEF\xBB\xBF" + Header},
        BatchCase{"EmptyLinesAreAnsweredEmpty",
                  "\nwidth\n\n90\r\n\r\n\n90\n\r",
                  {},
                  0,
                  EmptyRow + DefaultRow + EmptyRow + EmptyRow + DefaultRow + EmptyRow,
                  "",
                  true,
                  EmptyRow + Header},
        BatchCase{"TitleAndDateAboveTheHeader",
                  "Заказы на март,,\n\"01,03,2024\",,\n,,\nnote,width,run\nx,90,100\n",
                  {"--strict"},
                  2,
                  "",
                  "vendaro-calc: standard input:4: unknown column 'note' (the columns are "
                  "format, sheet, width, height, hmargin, vmargin, run)\n",
                  false},
        BatchCase{"HeaderOnly", "width,height\n", {}, 0, "", ""},
        BatchCase{"UnknownColumnWhenStrict",
                  "width,colour\n90,red\n",
                  {"--strict"},
                  2,
                  "",
                  "vendaro-calc: standard input:1: unknown column 'colour' (the columns are "
                  "format, sheet, width, height, hmargin, vmargin, run)\n",
                  false},
        BatchCase{"ColumnNamesInAnyCaseWithSpacesAround",
                  " Width , RUN\n90,100\n",
                  {"--strict"},
                  0,
                  DefaultRow,
                  ""},
        BatchCase{"NoJobColumn",
                  "format|width\nA4|90\n",
                  {},
                  2,
                  "",
                  "vendaro-calc: standard input: no row names any of the columns "
                  "format, sheet, width, height, hmargin, vmargin, run (cells split at ',')\n",
                  false},
        BatchCase{"RepeatedColumn",
                  "\n\nwidth,run,width\n",
                  {},
                  2,
                  "",
                  "vendaro-calc: standard input:3: column 'width' named twice\n",
                  false},
        BatchCase{"NoHeader",
                  "",
                  {},
                  2,
                  "",
                  "vendaro-calc: standard input: no header row naming the columns\n",
                  false},
        BatchCase{"RowsBeforeAFaultAreAnswered",
                  "width\n90\n\"90\n100\n",
                  {},
                  2,
                  DefaultRow,
                  "vendaro-calc: standard input:3: a quote opened here is not closed\n"},
        BatchCase{"QuoteInsideAnUnquotedCell",
                  "width\n9\"0\n",
                  {},
                  2,
                  "",
                  "vendaro-calc: standard input:2: a quote inside a cell that does not begin "
                  "with one\n"},
        BatchCase{"TextAfterAClosingQuote",
                  "width\n\"90\" \n",
                  {},
                  2,
                  "",
                  "vendaro-calc: standard input:2: text after the closing quote of a cell\n"},
        BatchCase{"TooFewCells",
                  "width,run\n90,1\n90\n",
                  {},
                  2,
                  "A3,,90,50,4,4,1,24,20,24,0,0,1,,\n",
                  "vendaro-calc: standard input:3: 1 cell where the header names 2\n"},
        BatchCase{"TooManyCells",
                  "width\n90,\n",
                  {},
                  2,
                  "",
                  "vendaro-calc: standard input:2: 2 cells where the header names 1\n"},
        BatchCase{"LineOfAMegabyte",
                  "width\n" + std::string(1 << 20, '9') + "\n",
                  {},
                  2,
                  "",
                  "vendaro-calc: standard input:2: a row longer than 65536 bytes\n"},
        BatchCase{"InvalidUtf8",
                  "width\n9\xFF\n",
                  {"--encoding=utf-8"},
                  2,
                  "",
                  "vendaro-calc: standard input:2: bytes that are not UTF-8\n"},
        BatchCase{"InvalidUtf8InTheHeader",
                  "wid\xC0\xAFth\n",
                  {"--encoding=utf-8"},
                  2,
                  "",
                  "vendaro-calc: standard input:1: bytes that are not UTF-8\n",
                  false},
        BatchCase{"InvalidUtf8OnTheSecondLineOfACell",
                  "width\n\"9\n\xED\xA0\x80\"\n",
                  {"--encoding=utf-8"},
                  2,
                  "",
                  "vendaro-calc: standard input:3: bytes that are not UTF-8\n"},
        BatchCase{"Utf8SequenceSplitByAComma",
                  "width,run\n\xD1,\x88\n",
                  {"--encoding=utf-8"},
                  2,
                  "",
                  "vendaro-calc: standard input:2: bytes that are not UTF-8\n"},
        BatchCase{"NulByte",
                  std::string("width\n90\n9\0\n", 11),
                  {},
                  2,
                  DefaultRow,
                  "vendaro-calc: standard input:3: a NUL byte\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// Job texts come back as strings just as they were read, calculated values as numbers, and what is
// absent as null. The second width is a quoted cell: its doubled quote becomes one quote, the
// backslash is plain text in CSV, and both are then escaped for JSON.
TEST(Batch, JsonLinesCarryTextsNumbersAndNulls) {
    const CalcRun run = Batch("sheet,width\n330x487,90\n,\"a\"\"\\\"\n", {"--json"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              R"js({"format":"","sheet":"330x487","width":"90","height":"50","hmargin":"4",)js"
              R"js("vmargin":"4","run":"100","portrait":27,"landscape":30,"per_sheet":30,)js"
              R"js("full_sheets":3,"on_full_sheets":90,"left_over":10,"message":null,)js"
              R"js("focus":null})js"
              "\n"
              R"js({"format":"A3","sheet":"","width":"a\"\\","height":"50","hmargin":"4",)js"
              R"js("vmargin":"4","run":"100","portrait":null,"landscape":null,)js"
              R"js("per_sheet":null,"full_sheets":null,"on_full_sheets":null,)js"
              R"js("left_over":null,"message":"Неправильный ввод (ширина, мм).",)js"
              R"js("focus":"edInWidth"})js"
              "\n");
}

// JSON Lines has no header row to line up: a line for every row after the list's header, an
// empty row's with every value null.
TEST(Batch, JsonLinesForEveryRowAfterTheHeader) {
    // The title and the empty line above the header get no line in the answer. After the header,
    // an empty line and a row of a lone comma both count as empty rows, and neither is a fault, so
    // the status is 0.
    const CalcRun run = Batch("Заказы\n\nnote,run\nx,100\n\n,\n", {"--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    // An empty row still carries each key, note included, so a reader can rely on the same keys in
    // each line.
    const std::string empty = R"js({"note":null,"format":null,"sheet":null,"width":null,)js"
                              R"js("height":null,"hmargin":null,"vmargin":null,"run":null,)js"
                              R"js("portrait":null,"landscape":null,"per_sheet":null,)js"
                              R"js("full_sheets":null,"on_full_sheets":null,"left_over":null,)js"
                              R"js("message":null,"focus":null})js"
                              "\n";
    // Three rows follow the header, so three lines are expected: the job and the two empty rows.
    EXPECT_EQ(run.out,
              R"js({"note":"x","format":"A3","sheet":"","width":"90","height":"50",)js"
              R"js("hmargin":"4","vmargin":"4","run":"100","portrait":24,"landscape":20,)js"
              R"js("per_sheet":24,"full_sheets":4,"on_full_sheets":96,"left_over":4,)js"
              R"js("message":null,"focus":null})js"
              "\n" +
                  empty + empty);
}

// The cell is quoted so that its line break belongs to it and does not end the row. It is no
// number, hence status 1, but the text must still come back unharmed.
TEST(Batch, ControlCharactersAreEscapedInJson) {
    const CalcRun run = Batch("width\n\"\t\r\n\x01\"\n", {"--json"});
    ASSERT_EQ(run.status, 1) << run.err;
    // The parser refuses raw control characters inside a string, so parsing checks the escaping
    // and the comparison checks the value. The whole output can be parsed at once because there is
    // a single row.
    EXPECT_EQ(nlohmann::json::parse(run.out)["width"], "\t\r\n\x01");
}

// A row's texts are escaped as every other JSON answer escapes them: a line break in a cell
// is \n, not \u000a.
TEST(Batch, JsonRowsEscapeTextsAsTheLibraryDoes) {
    // Holds both kinds of control characters, those with a short escape and those without (\x01
    // and \x1f), together with a quote, a backslash and text outside ASCII.
    const std::string note = "строка\nвторая\r\n\t\x01\x1f\"\\";
    const CalcRun run = Batch("note,run\n" + CsvCell(note) + ",100\n", {"--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    // note stands first in the list and so first in the answer. rfind from position 0 matches only
    // at the start, so the text must be escaped byte for byte as the library does it.
    EXPECT_EQ(run.out.rfind("{\"note\":" + nlohmann::ordered_json(note).dump() + ",", 0), 0u)
        << run.out;
    // Checks the short form directly, whatever the library's own output is.
    EXPECT_EQ(run.out.find("\\u000a"), std::string::npos);
}

// Each column left out once takes the option's value, and the job answers as a single
// calculation with those values does.
TEST(Batch, EveryColumnLeftOutOnceTakesTheDefault) {
    const std::vector<std::string> columns = {"format",  "sheet",   "width", "height",
                                              "hmargin", "vmargin", "run"};
    // The given values differ from the window's defaults, so a column that takes its default
    // shows. The sheet is the exception: it has to stay empty, as a sheet beside the format A4
    // would be a fault.
    const std::vector<std::string> values = {"A4", "", "80", "60", "5", "6", "200"};
    // Each pass builds a list without one column and a single calculation without the same option,
    // then compares their numbers.
    for (std::size_t left = 0; left < columns.size(); ++left) {
        std::string header;
        std::string row;
        std::vector<std::string> single = {"--json"};
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c == left)
                continue;
            // A column name is never empty, so an empty header means that this is the first column
            // written.
            header += (header.empty() ? "" : ",") + columns[c];
            // The row cannot use the header's test, because the sheet's value is empty and leaves
            // the row empty after it was written. The first cell is therefore found by index:
            // column 0, or column 1 when column 0 is left out. Then the header "sheet,width,..."
            // meets ",80,60,5,6,200".
            row += (c == 0 || (left == 0 && c == 1) ? "" : ",") + values[c];
            // The empty sheet is not passed as an option; the command line then uses its own
            // default, as it does for the column left out.
            if (!values[c].empty())
                single.push_back("--" + columns[c] + "=" + values[c]);
        }
        const CalcRun batch = Batch(header + "\n" + row + "\n", {"--json"});
        // A stop here names the column that was left out, and the parsing below needs an answered
        // row.
        ASSERT_EQ(batch.status, 0) << columns[left] << ": " << batch.err;
        const auto answer = nlohmann::json::parse(batch.out);
        const auto expected = nlohmann::json::parse(Calc(single).out);
        for (const char* key :
             {"portrait", "landscape", "per_sheet", "full_sheets", "on_full_sheets", "left_over"})
            EXPECT_EQ(answer[key], expected[key]) << columns[left] << " left out: " << key;
        // The answer must also show the value that was filled in, in the same order as columns.
        // Equal results alone would not tell which value was used.
        const std::vector<std::string> windowDefaults = {"A3", "", "90", "50", "4", "4", "100"};
        EXPECT_EQ(answer[columns[left]], windowDefaults[left]) << columns[left];
    }
}

TEST(Batch, MissingOrUnreadableFileIsAClearError) {
    CalcRun run = Calc({"--batch", "/nonexistent/jobs.csv"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Only the beginning is compared, so whatever reason follows it is left open.
    EXPECT_EQ(run.err.rfind("vendaro-calc: /nonexistent/jobs.csv: cannot be opened", 0), 0u)
        << run.err;

    // A folder exists but cannot be read as a list. The check ends at "cannot be ", so the refusal
    // may come on opening or on reading.
    const std::string folder = std::filesystem::temp_directory_path().string();
    run = Calc({"--batch", folder});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("vendaro-calc: " + folder + ": cannot be ", 0), 0u) << run.err;
    // The first line break must be the last character, which means that the message is exactly one
    // line.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

// ---- Differential: a batch row answers as the single job with the same values -------------

struct GeneratedJob {
    // Either may be empty, both may be, and both may be filled, which is a fault that the row has
    // to report.
    std::string format, sheet;
    // Written into the list and compared with the answer as text, so the spelling matters and not
    // just the value.
    std::vector<std::string> inputs; // width, height, hmargin, vmargin, run: the list's cells
    // Runs parallel to inputs, index by index. The two differ where a cell is written as a
    // spreadsheet writes it: the cell "90,00" has "90" here.
    std::vector<std::string> single; // the same values as the command line takes them
};

// Draws jobs from one seeded engine, papers first and then the five numbers. An added or moved
// draw changes which jobs a seed gives.
class JobGenerator {
public:
    explicit JobGenerator(unsigned seed) : random_(seed) {}

    GeneratedJob Next() {
        GeneratedJob job;
        // 0 gives neither paper, 1 a format, 2 a sheet and 3 both, so about a quarter of the jobs
        // have the two together.
        const int paper = Pick(4);
        if (paper == 1 || paper == 3)
            job.format = One({"A3", "A4", "0", "1", "2", "-1", "A5", " A4", "a4"});
        // Mixes sheets in decimal and hexadecimal with ones that are incomplete, swapped, spaced,
        // tiny or as large as a 32-bit number allows.
        if (paper == 2 || paper == 3)
            job.sheet = One({"320x450", "330x487", "487x330", "$140x$1C2", "0x140x0x1C2", "0x450",
                             "320", "x", " 320x 450", "1x1", "2147483647x2147483647"});
        // The ranges stand in column order: width, height, the two margins, run. Margins and run
        // reach below zero on purpose, as a negative number is still readable: a run of -7 is
        // answered with 0 full sheets and -7 left over.
        for (const auto& [low, high] : {std::pair(1, 500), std::pair(1, 300), std::pair(-20, 40),
                                       std::pair(-20, 40), std::pair(-1000, 100000)}) {
            // Both texts are kept at once, so inputs and single stay the same length.
            const auto [cell, single] = Number(low, high);
            job.inputs.push_back(cell);
            job.single.push_back(single);
        }
        return job;
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    // choices must not be empty, since Pick needs at least one value to draw from. The result is a
    // copy, so it outlives the list.
    std::string One(std::initializer_list<const char*> choices) {
        return *(choices.begin() + Pick(static_cast<int>(choices.size())));
    }
    // Mostly a number in [low, high], written in one of the forms an input box reads or as a
    // spreadsheet writes a whole number; now and then a text that fails, or an extreme value.
    // The cell, and the text the command line gives the same value with.
    std::pair<std::string, std::string> Number(int low, int high) {
        // Drawn before the form is chosen, so this draw is made even when the form does not use
        // the value.
        const int value = std::uniform_int_distribution<int>(low, high)(random_);
        // For forms that are given to the list and to the command line alike. Whether such a text
        // is read or refused is not assumed here: the single job decides.
        const auto same = [](std::string text) { return std::pair(text, text); };
        // Six of the fourteen outcomes are special forms, the other eight give the plain number.
        switch (Pick(14)) {
        case 0:
            return same(One({"", "abc", "5,5", "9\"0", "90 ", "--1", "$", "0x", "2147483648",
                             "\n", "1 00", "5,", "1 000 ,0", "1,000"}));
        case 1:
            // The ends of the signed 32-bit range, two spellings of zero, and small or hexadecimal
            // extremes.
            return same(One({"0", "-0", "2147483647", "-2147483648", "$FFFFFFFF", "-1"}));
        case 2: {
            // The sign goes before the prefix and the magnitude after it: 100 gives "$64" and -20
            // gives "-$14". std::hex would write a negative int as its two's complement, so the
            // value is negated first.
            std::ostringstream hex;
            hex << (value < 0 ? "-" : "") << One({"$", "x", "0x", "X"}) << std::hex
                << (value < 0 ? -value : value);
            return same(hex.str());
        }
        case 3:
            return same("  +" + std::to_string(value));
        case 4: // a zero fraction
            // The list gets the fraction and the command line the whole number: "90,00" beside
            // "90". Three zeros are not among the endings; "1,000" stands with the texts of case
            // 0, given alike to both.
            return {std::to_string(value) + One({",0", ",00", ".0", ",0000"}),
                    std::to_string(value)};
        case 5: { // digits in groups of three
            // Grouping works on the magnitude, so that the sign is not counted as a digit. It is
            // put back when the cell is built.
            std::string digits = std::to_string(value < 0 ? -value : value);
            // Those that CP1251 holds too: the list is saved in it as well.
            const std::string separator = One({" ", "\u00A0"});
            // Goes from right to left, so a separator put in does not shift the places still to
            // come. "100000" gets one at 3 and becomes "100 000"; a number of three digits or
            // fewer gets none.
            for (std::size_t at = digits.size(); at > 3; at -= 3)
                digits.insert(at - 3, separator);
            return {(value < 0 ? "-" : "") + digits + One({"", ",00"}), std::to_string(value)};
        }
        default:
            return same(std::to_string(value));
        }
    }

    // Each draw moves this engine on. The same seed gives the same jobs as long as the standard
    // library's distributions are the same.
    std::mt19937 random_;
};

// Answers a generated list once as JSON and checks each line against the program run on that job
// alone. The list is then answered again in its other saved forms and as CSV, and those answers
// are held against the first one.
TEST(BatchDifferential, RowsEqualSingleJobsOnGeneratedLists) {
    const unsigned seed = clitest::ListSeed();
    SCOPED_TRACE("seed " + std::to_string(seed)); // VENDARO_BATCH_SEED=seed replays it
    JobGenerator generator(seed);
    std::vector<GeneratedJob> jobs;
    for (int i = 0; i < 400; ++i)
        jobs.push_back(generator.Next());
    // The list with a customer's name before each job, cells split at sep.
    const char* customers[] = {"ИП Ёлкин", "ООО «Ромашка»", "Smith; Sons", ""};
    // Writes the stored jobs with the given separator, so each call gives the same jobs in another
    // form. CsvCell gets the separator too: "Smith; Sons" is one cell at ',' but would split at
    // ';' without quotes.
    const auto listIn = [&](char sep) {
        std::string list = std::string("Заказчик") + sep + "format" + sep + "sheet" + sep +
                           "width" + sep + "height" + sep + "hmargin" + sep + "vmargin" + sep +
                           "run\r\n";
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            const GeneratedJob& job = jobs[i];
            list.append(CsvCell(customers[i % 4], sep)).push_back(sep);
            list.append(CsvCell(job.format, sep)).push_back(sep);
            list.append(CsvCell(job.sheet, sep));
            for (const std::string& input : job.inputs)
                list.append(1, sep).append(CsvCell(input, sep));
            // Line ends alternate after a header that ends in CR LF, so one list holds both kinds.
            list += i % 2 ? "\r\n" : "\n";
        }
        return list;
    };
    const std::string list = listIn(',');

    const CalcRun json = Batch(list, {"--json"});
    // Status 1 is normal here, as faulty jobs are mixed in. Status 2 would mean that the list was
    // not answered to its end, and the line by line comparison would have nothing to stand on.
    ASSERT_NE(json.status, 2) << json.err;
    std::istringstream lines(json.out);
    // In the order of inputs and single, which the index below relies on.
    const char* names[] = {"--width", "--height", "--hmargin", "--vmargin", "--run"};
    for (const GeneratedJob& job : jobs) {
        std::string line;
        ASSERT_TRUE(std::getline(lines, line));
        const auto row = nlohmann::json::parse(line);
        std::vector<std::string> args = {"--json"};
        // An empty paper cell is left out, so the command line chooses its default paper just as
        // the row does.
        if (!job.format.empty())
            args.push_back("--format=" + job.format);
        if (!job.sheet.empty())
            args.push_back("--sheet=" + job.sheet);
        // Numbers are passed even when empty, since an empty text is a fault of its own and not a
        // missing option. The value is an argument by itself, so negative ones such as -20 are
        // tried in that form too.
        for (std::size_t i = 0; i < job.inputs.size(); ++i) {
            args.push_back(names[i]);
            args.push_back(job.single[i]);
        }
        SCOPED_TRACE(line);
        const CalcRun single = Calc(args);
        if (single.status == 2) { // a format or sheet the command line refuses: the row's own
            // The single answer has no JSON to compare with, so the row's message must be one of
            // the three about paper, and its numbers must be null.
            EXPECT_TRUE(row["message"] == "Неправильный ввод (формат)." ||
                        row["message"] == "Неправильный ввод (лист, мм)." ||
                        row["message"] == "Формат и лист не должны задаваться вместе.");
            EXPECT_TRUE(row["portrait"].is_null());
            continue;
        }
        const auto answer = nlohmann::json::parse(single.out);
        // A number that cannot be used gives the same message in both answers, and the same focus,
        // the input box it belongs to.
        if (single.status == 1) {
            EXPECT_EQ(row["message"], answer["message"]);
            EXPECT_EQ(row["focus"], answer["focus"]);
            EXPECT_TRUE(row["portrait"].is_null());
        } else {
            for (const char* key : {"portrait", "landscape", "per_sheet", "full_sheets",
                                    "on_full_sheets", "left_over"})
                EXPECT_EQ(row[key], answer[key]) << key;
            EXPECT_TRUE(row["message"].is_null());
        }
        // The row repeats the cell as it was written, not the number read from it: "90,00" stays
        // "90,00". Width and run stand for the first and the last input.
        EXPECT_EQ(row["width"], job.inputs[0]);
        EXPECT_EQ(row["run"], job.inputs[4]);
    }

    // The same list as each spreadsheet saves it answers the same, cell for cell.
    for (const auto& saved : clitest::AsSpreadsheetsSaveIt(listIn(';'), listIn('\t'))) {
        // The bytes differ in separator or encoding, but the JSON answer holds neither, so the
        // whole text has to be equal.
        const CalcRun again = Batch(saved.bytes, {"--json"});
        EXPECT_EQ(again.status, json.status) << saved.name;
        EXPECT_EQ(again.out, json.out) << saved.name;
    }

    // The CSV answer holds the same cells as the JSON one.
    const CalcRun csv = Batch(list);
    // The form of the answer must not change the status: the same rows are faulty in CSV and in
    // JSON.
    EXPECT_EQ(csv.status, json.status);
    clitest::ExpectSameCells(csv.out, json.out);
}

} // namespace
