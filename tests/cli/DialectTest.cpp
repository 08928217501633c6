// Job lists as spreadsheets save them: each separator, a sep= line, byte-order marks, CP1251,
// UTF-16 in both byte orders, CR LF, padded and cased header names, other columns, empty rows;
// the answer in the list's own dialect and encoding. Then the reader over every seam of those
// encodings.

#include "CsvReader.h"
#include "Encodings.h"
#include "InProcessRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using clitest::Calc;
using clitest::CalcRun;
using clitest::Cp1251;
using clitest::Utf16;

// Kept apart from the text that follows it: written in one literal, the "f" of "format" would be
// read as one more digit of the last hex escape.
const std::string Bom = "\xEF\xBB\xBF";

// The answer's header row with this separator and line end, other columns put in as given:
// before "format" (front) and after "run" (back).
std::string Head(char sep, const std::string& end = "\n", const std::string& front = "",
                 const std::string& back = "") {
    // front may hold several names, already joined by the same separator; only the separator after
    // the last of them is added here.
    std::string head = front.empty() ? "" : front + sep;
    for (const char* name : {"format", "sheet", "width", "height", "hmargin", "vmargin", "run"})
        head.append(name).push_back(sep);
    // An empty back means no extra column at all, so a column that exists but has no name cannot
    // be asked for this way; EmptyBackColumn makes that header.
    if (!back.empty())
        head.append(back).push_back(sep);
    for (const char* name : {"portrait", "landscape", "per_sheet", "full_sheets", "on_full_sheets",
                             "left_over", "message"})
        head.append(name).push_back(sep);
    // Each name before this one brought its own separator, so the row ends without one: 15 columns
    // and 14 separators when front and back are empty.
    return head + "focus" + end;
}

// An answer row with nothing in it, for the header's columns.
std::string EmptyRow(const std::string& head, const std::string& end = "\n") {
    // The separator is read from the header itself, as the character after the first "format" (six
    // letters). A front column whose name contains "format" would be found first and could give
    // the wrong character.
    const char sep = head[head.find("format") + 6];
    // A row of n separators has n + 1 empty cells, so counting the header's separators gives a row
    // of the same width: 14 for a plain Head, 15 with one other column.
    return std::string(static_cast<std::size_t>(std::count(head.begin(), head.end(), sep)), sep) +
           end;
}

// The same with a column of no name after "run".
std::string EmptyBackColumn(std::string head) {
    // Doubles the separator after "run": "run;portrait" becomes "run;;portrait", a header cell
    // with nothing in it. The first "run" in the header is the one changed, so no column before it
    // may contain those letters.
    return head.replace(head.find("run"), 3, std::string("run") + head[head.find("run") + 3]);
}

// One list and everything the program must give back for it. list and answer are raw bytes in the
// list's encoding, byte-order mark included. In these cases status is 0 when no row has a message,
// 1 when a row was answered with one, and 2 when the list or its header was refused; err is then
// the whole of standard error.
struct DialectCase {
    const char* name;
    std::string list;
    std::vector<std::string> args;
    int status;
    std::string answer; // all of standard output
    std::string err;
};

// GoogleTest prints a parameter through this operator. Without it a failing case would be shown as
// a dump of the struct's bytes.
std::ostream& operator<<(std::ostream& os, const DialectCase& c) {
    return os << c.name;
}

class SpreadsheetLists : public ::testing::TestWithParam<DialectCase> {};

// Both streams are compared byte for byte, so a changed line end, a lost mark or an extra quote
// fails the case as surely as a wrong number.
TEST_P(SpreadsheetLists, AnswerInTheListsOwnDialect) {
    const DialectCase& c = GetParam();
    // The list is given as standard input, which is why the messages in the table say "standard
    // input" and a line number where a file name could stand.
    std::vector<std::string> args = {"--batch", "-"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CalcRun run = Calc(args, c.list);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.answer);
    EXPECT_EQ(run.err, c.err);
}

// The answer to an A4 job 90 wide with the other cells left to their defaults: 12 copies a sheet,
// so a run of 100 fills 8 sheets (96 copies) and leaves 4. The two separators at the end are the
// empty message and focus. There is no line end, so that each case adds its own.
const std::string A4Row = "A4;;90;50;4;4;100;10;12;12;8;96;4;;";
// Goes straight after the run cell: seven separators pass over the six empty result cells to the
// message. The message contains a comma but needs no quotes here, since the separator is a
// semicolon; in a comma list the same text is quoted, as NulInCp1251 shows.
const std::string BadWidthSemicolon = ";;;;;;;Неправильный ввод (ширина, мм).;edInWidth";
// A list as Russian Excel saves it: semicolons, CR LF, a customer's name before the job.
const std::string RussianList = "Заказчик;Формат;format;width\r\nООО «Ромашка»;A4 лист;A4;90\r\n"
                                ";;;\r\n";
// One text for three cases, which encode it as CP1251, as UTF-8 with a mark and as plain UTF-8.
// "Формат" is not taken for the job column "format" but passed through like the customer's name,
// and the list's row of four empty cells comes back as an empty row of the answer's full width.
const std::string RussianAnswerText =
    Head(';', "\r\n", "Заказчик;Формат") +
    "ООО «Ромашка»;A4 лист;A4;;90;50;4;4;100;10;12;12;8;96;4;;\r\n" +
    EmptyRow(Head(';', "\r\n", "Заказчик;Формат"), "\r\n");

// Rows above the header, titles and dates included, are answered by empty rows, so the answer
// keeps the list's row count. A fault in the header or the sep= line leaves standard output empty,
// while a fault further down comes after the answers to the rows before it. In
// MostFrequentSeparatorWins the header has two semicolons against one comma, so "run,x" is a
// single name. In NumbersAsSpreadsheetsWriteThem a run of 12 345 at 40 a sheet fills 308 sheets
// (12320 copies) and leaves 25, yet its cells come back as they were typed; a width of 90,5 is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpreadsheetLists,
    ::testing::Values(
        DialectCase{"SemicolonsAndCrLf",
                    "format;width\r\nA4;90\r\nA3;90,5\r\n",
                    {},
                    1,
                    Head(';', "\r\n") + A4Row + "\r\nA3;;90,5;50;4;4;100" + BadWidthSemicolon +
                        "\r\n",
                    ""},
        DialectCase{"SepLineNamesTheSeparator",
                    "sep=;\nformat,x;width\nA4,x;90\n",
                    {},
                    0,
                    "sep=;\n" + Head(';', "\n", "format,x") +
                        "A4,x;A3;;90;50;4;4;100;24;20;24;4;96;4;;\n",
                    ""},
        DialectCase{"SepLineOfTabs",
                    "SEP=\t\r\nwidth\trun\r\n90\t100\r\n",
                    {},
                    0,
                    "sep=\t\r\n" + Head('\t', "\r\n") +
                        "A3\t\t90\t50\t4\t4\t100\t24\t20\t24\t4\t96\t4\t\t\r\n",
                    ""},
        DialectCase{"TabsFoundFromTheHeader",
                    "width\trun\n\" 90\"\t100\n",
                    {},
                    0,
                    Head('\t') + "A3\t\t 90\t50\t4\t4\t100\t24\t20\t24\t4\t96\t4\t\t\n",
                    ""},
        DialectCase{"MostFrequentSeparatorWins",
                    "format;width;run,x\nA4;90;100,x\n",
                    {},
                    0,
                    Head(';', "\n", "", "run,x") + "A4;;90;50;4;4;100;100,x;10;12;12;8;96;4;;\n",
                    ""},
        DialectCase{"DelimiterForced",
                    "format;width\nA4;90\n",
                    {"--delimiter=,"},
                    2,
                    "",
                    "vendaro-calc: standard input: no row names any of the columns format, sheet, "
                    "width, height, hmargin, vmargin, run (cells split at ',')\n"},
        DialectCase{"Utf8ByteOrderMark",
                    Bom + "format;width\r\nA4;90\r\n",
                    {},
                    0,
                    Bom + Head(';', "\r\n") + A4Row + "\r\n",
                    ""},
        DialectCase{
            "Cp1251FromRussianExcel", Cp1251(RussianList), {}, 0, Cp1251(RussianAnswerText), ""},
        DialectCase{"Utf8BomFromCsvUtf8", Bom + RussianList, {}, 0, Bom + RussianAnswerText, ""},
        DialectCase{"PlainUtf8NoBom", RussianList, {}, 0, RussianAnswerText, ""},
        DialectCase{"Utf16LeUnicodeText",
                    "\xFF\xFE" + Utf16("Заказчик\twidth\r\nООО\t90\r\n", false),
                    {},
                    0,
                    "\xFF\xFE" + Utf16(Head('\t', "\r\n", "Заказчик") +
                                           "ООО\tA3\t\t90\t50\t4\t4\t100\t24\t20\t24\t4\t96\t4\t\t\r\n",
                                       false),
                    ""},
        DialectCase{"Utf16Be",
                    "\xFE\xFF" + Utf16("width\n90\n", true),
                    {},
                    0,
                    "\xFE\xFF" + Utf16(Head(',') + "A3,,90,50,4,4,100,24,20,24,4,96,4,,\n", true),
                    ""},
        DialectCase{"Utf16WithoutAMarkGetsOne",
                    Utf16("width\n500\n", false),
                    {"--encoding=utf-16"},
                    1,
                    "\xFF\xFE" + Utf16(Head(',') + "A3,,500,50,4,4,100,,,,,,,Не должно "
                                                     "равняться нулю (шт. на листе).,\n",
                                       false),
                    ""},
        DialectCase{"HeaderInAnyCaseAndPadded",
                    " Format ; WIDTH\t;Run \r\na4;90;100\r\n",
                    {},
                    0,
                    Head(';', "\r\n") + "a4;;90;50;4;4;100;10;12;12;8;96;4;;\r\n",
                    ""},
        DialectCase{"TrailingEmptyHeaderCell",
                    "format;width;\r\nA4;90;\r\n",
                    {},
                    0,
                    EmptyBackColumn(Head(';', "\r\n")) + "A4;;90;50;4;4;100;;10;12;12;8;96;4;;\r\n",
                    ""},
        DialectCase{"OtherColumnBetweenJobColumns",
                    "width,note,run\n90,\"a,b\",100\n",
                    {},
                    0,
                    "format,sheet,width,note,height,hmargin,vmargin,run,portrait,landscape,"
                    "per_sheet,full_sheets,on_full_sheets,left_over,message,focus\n"
                    "A3,,90,\"a,b\",50,4,4,100,24,20,24,4,96,4,,\n",
                    ""},
        DialectCase{"OtherColumnsRefusedWhenStrict",
                    "job;width\n1;90\n",
                    {"--strict"},
                    2,
                    "",
                    "vendaro-calc: standard input:1: unknown column 'job' (the columns are format, "
                    "sheet, width, height, hmargin, vmargin, run)\n"},
        DialectCase{"EmptyRowsAnywhere",
                    ";;\r\nwidth;run;note\r\n;;\r\n90;100;\r\n\"\";;\r\n",
                    {},
                    0,
                    EmptyRow(Head(';', "\r\n", "", "note"), "\r\n") +
                        Head(';', "\r\n", "", "note") +
                        EmptyRow(Head(';', "\r\n", "", "note"), "\r\n") +
                        "A3;;90;50;4;4;100;;24;20;24;4;96;4;;\r\n" +
                        EmptyRow(Head(';', "\r\n", "", "note"), "\r\n"),
                    ""},
        DialectCase{"TitleAndDateAboveTheHeader",
                    "Заказы на март;;\r\n01.03.2024;;\r\n;;\r\nformat;width;run\r\nA4;90;100\r\n",
                    {},
                    0,
                    EmptyRow(Head(';'), "\r\n") + EmptyRow(Head(';'), "\r\n") +
                        EmptyRow(Head(';'), "\r\n") + Head(';', "\r\n") + A4Row + "\r\n",
                    ""},
        // The first line alone would give commas.
        DialectCase{"TitleWithCommasAboveSemicolons",
                    "Иванов, Петров, Сидоров;;\r\nformat;width;run\r\nA4;90;100\r\n",
                    {},
                    0,
                    EmptyRow(Head(';'), "\r\n") + Head(';', "\r\n") + A4Row + "\r\n",
                    ""},
        DialectCase{"TitleTypedWithoutSeparators",
                    "Заказы\nformat;width\nA4;90\n",
                    {},
                    0,
                    EmptyRow(Head(';')) + Head(';') + A4Row + "\n",
                    ""},
        DialectCase{"SepLineThenATitle",
                    "sep=;\r\nЗаказы;;\r\nformat;width;x\r\nA4;90;\r\n",
                    {},
                    0,
                    "sep=;\r\n" + EmptyRow(Head(';', "\r\n", "", "x"), "\r\n") +
                        Head(';', "\r\n", "", "x") + "A4;;90;50;4;4;100;;10;12;12;8;96;4;;\r\n",
                    ""},
        // Echoed as the list has them; read as the numbers they show.
        DialectCase{"NumbersAsSpreadsheetsWriteThem",
                    Cp1251("width;height;run\r\n50,00;50.0;12\u00A0345\r\n90,5;1 000;1,000\r\n"),
                    {},
                    1,
                    Cp1251(Head(';', "\r\n") + "A3;;50,00;50.0;4;4;12\u00A0345;40;40;40;308;12320;25;;\r\n" +
                           "A3;;90,5;1 000;4;4;1,000" + BadWidthSemicolon + "\r\n"),
                    ""},
        DialectCase{"FormatInAnyCase",
                    "format\na3\nA4\n",
                    {"--format=a4"},
                    0,
                    Head(',') + "a3,,90,50,4,4,100,24,20,24,4,96,4,,\n"
                                "A4,,90,50,4,4,100,10,12,12,8,96,4,,\n",
                    ""},
        DialectCase{"NumbersStillAsTheWindowReadsThem",
                    "width;height\n 90 ;50\n",
                    {},
                    1,
                    Head(';') + "A3;; 90 ;50;4;4;100" + BadWidthSemicolon + "\n",
                    ""},
        DialectCase{"ForcedUtf8RefusesCp1251",
                    "width\n90\n" + Cp1251("ширина") + "\n",
                    {"--encoding=utf-8"},
                    2,
                    Head(',') + "A3,,90,50,4,4,100,24,20,24,4,96,4,,\n",
                    "vendaro-calc: standard input:3: bytes that are not UTF-8\n"},
        DialectCase{"ForcedCp1251ReadsUtf8AsCp1251",
                    "note,width\n\xD0\xAF,90\n",
                    {"--encoding=CP1251"},
                    0,
                    Head(',', "\n", "note") + "\xD0\xAF,A3,,90,50,4,4,100,24,20,24,4,96,4,,\n",
                    ""},
        DialectCase{"ByteCp1251LeavesUndefined",
                    "width\n90\n9\x98\n",
                    {},
                    2,
                    Head(',') + "A3,,90,50,4,4,100,24,20,24,4,96,4,,\n",
                    "vendaro-calc: standard input:3: bytes that are not CP1251\n"},
        DialectCase{
            "NulInCp1251",
            std::string("width\n\xC0\n9\0\n", 10),
            {},
            2,
            Head(',') + "A3,,\xC0,50,4,4,100,,,,,,," +
                Cp1251("\"Неправильный ввод (ширина, мм).\"") + ",edInWidth\n",
            "vendaro-calc: standard input:3: a NUL byte\n"},
        DialectCase{"Utf16CutShort",
                    "\xFF\xFE" + Utf16("width\n90\n", false) + "9",
                    {},
                    2,
                    "\xFF\xFE" + Utf16(Head(',') + "A3,,90,50,4,4,100,24,20,24,4,96,4,,\n", false),
                    "vendaro-calc: standard input:3: bytes that are not UTF-16\n"},
        DialectCase{"Utf16LoneSurrogate",
                    "\xFF\xFE" + Utf16("width\n", false) + std::string("\x00\xDC\n\x00", 4),
                    {},
                    2,
                    "\xFF\xFE" + Utf16(Head(','), false),
                    "vendaro-calc: standard input:2: bytes that are not UTF-16\n"},
        DialectCase{"SepLineOfAnotherSeparator",
                    "sep=|\nwidth\n",
                    {},
                    2,
                    "",
                    "vendaro-calc: standard input:1: the first line names '|' as the separator "
                    "(the separators are , ; and tab)\n"},
        DialectCase{"ControlCharactersEscaped",
                    "width,run\x1B[2J\r\n",
                    {"--strict"},
                    2,
                    "",
                    "vendaro-calc: standard input:1: unknown column 'run\\x1B[2J' (the columns "
                    "are format, sheet, width, height, hmargin, vmargin, run)\n"}),
    [](const auto& row) { return std::string(row.param.name); });

// With --json the other column becomes a key under its own header name, in its place before the
// job's fields. The cells of the job stay strings as the list or the defaults have them, the
// results are numbers, and an empty message or focus is null. The list is CP1251, but the line is
// UTF-8.
TEST(SpreadsheetLists, JsonLinesNameTheOtherColumns) {
    const CalcRun run =
        Calc({"--batch", "-", "--json"}, Cp1251("Заказчик;width\r\nИП Иванов;90\r\n"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, R"js({"Заказчик":"ИП Иванов","format":"A3","sheet":"","width":"90",)js"
                       R"js("height":"50","hmargin":"4","vmargin":"4","run":"100","portrait":24,)js"
                       R"js("landscape":20,"per_sheet":24,"full_sheets":4,"on_full_sheets":96,)js"
                       R"js("left_over":4,"message":null,"focus":null})js"
                       "\n");
}

// A list decided late: ASCII for more than a block, then one byte outside ASCII.
TEST(SpreadsheetLists, EncodingDecidedAtTheFirstByteOutsideAscii) {
    // The header is 11 bytes with its LF; substr(11) below relies on that to repeat the rows
    // without a second header.
    std::string ascii = "note,width\n";
    while (ascii.size() < 200 * 1024)
        ascii += "x,90\n";
    // In CP1251 this letter is the single byte 0xDF. The comma after it cannot continue a UTF-8
    // sequence, so the list can only be CP1251, though everything before it would suit either
    // encoding.
    CalcRun run = Calc({"--batch", "-"}, ascii + Cp1251("Я") + ",90\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.ends_with("\nЯ,A3,,90,50,4,4,100,24,20,24,4,96,4,,\n"));
    // Once UTF-8, always: a byte that is not, blocks later, is a fault of the list.
    run = Calc({"--batch", "-"}, ascii + "Я,90\n" + ascii.substr(11) + "\xFF,90\n");
    // 0xFF is a letter in CP1251, so the list would pass if the choice could still change. The
    // letter before the second stretch of rows has already settled it as UTF-8, and the byte is
    // refused.
    EXPECT_EQ(run.status, 2);
    // Only the end of the message is compared, which spares the test from working out the line
    // number.
    EXPECT_TRUE(run.err.ends_with(": bytes that are not UTF-8\n")) << run.err;
}

// ---- The reader over every seam ---------------------------------------------------------

std::vector<std::vector<std::string>> ReadRows(const std::string& bytes, std::size_t chunk,
                                               vendaro::cli::TextEncoding encoding,
                                               std::string* error = nullptr) {
    // Reads all rows with a given chunk size and encoding. A fault ends the rows just as the end
    // of the list does; the two differ only in the text put into error, when the caller passes a
    // place for it.
    std::istringstream in(bytes);
    vendaro::cli::CsvOptions options;
    options.ChunkSize = chunk;
    // With no separator set the reader has to find it, from a sep= line or from the rows
    // themselves.
    options.Separator.reset();
    // Lets a first line such as "sep=;" name the separator; it is then consumed and not returned
    // as a row.
    options.SeparatorLine = true;
    options.Encoding = encoding;
    vendaro::cli::CsvReader reader(in, options);
    std::vector<std::vector<std::string>> rows;
    // Cells are copied into strings of their own, so the result does not depend on the reader,
    // which is gone when this returns.
    while (reader.Next() == vendaro::cli::CsvReader::Status::Row)
        rows.emplace_back(reader.Cells().begin(), reader.Cells().end());
    if (error)
        *error = reader.ErrorText();
    return rows;
}

TEST(CsvReaderEncodings, ChunkSeamsChangeNothing) {
    using vendaro::cli::TextEncoding;
    // Puts what a seam could break into one list: a quoted cell with the separator, doubled quotes
    // and a CR LF inside it, letters of two and three bytes in UTF-8, and a quoted empty cell at
    // the start of a row.
    const std::string text = "sep=;\r\nЗаказчик;\"a;\"\"б\"\"\r\nв\"\r\nЁлка;€\r\n\"\";x\r\n";
    // One expectation serves every encoding below, because the reader hands out its cells as UTF-8
    // whatever the list was written in. The sep= line is absent, and the CR LF inside the quotes
    // is kept.
    const std::vector<std::vector<std::string>> expected = {
        {"Заказчик", "a;\"б\"\r\nв"}, {"Ёлка", "€"}, {"", "x"}};
    const std::string cp1251 = Cp1251("sep=;\r\nЗаказчик;\"a;\"\"б\"\"\r\nв\"\r\nЁлка;") + "\x88" +
                               "\r\n\"\";x\r\n"; // € is 0x88 in CP1251
    // A chunk of 1 puts a seam after each byte, so it splits the marks, the two bytes of a UTF-16
    // unit, each CR LF and the doubled quotes; the larger sizes move the seams to other places.
    for (std::size_t chunk = 1; chunk <= 9; ++chunk) {
        // Names the chunk size in any failure below, since the comparisons themselves do not show
        // it.
        SCOPED_TRACE(chunk);
        EXPECT_EQ(ReadRows(text, chunk, TextEncoding::Detect), expected);
        // The mark must be dropped before the first line is looked at: left in place, it would
        // hide the sep= line and turn it into a row.
        EXPECT_EQ(ReadRows(Bom + text, chunk, TextEncoding::Detect), expected);
        // Nothing announces CP1251. The first two letters of "Заказчик" are 0xC7 0xE0, and 0xE0
        // cannot follow 0xC7 in UTF-8, so detection has to give up UTF-8 there, even when a seam
        // falls between the two.
        EXPECT_EQ(ReadRows(cp1251, chunk, TextEncoding::Detect), expected);
        // The two marks differ only in byte order, FF FE for the low byte first and FE FF for the
        // high byte first, and must be recognised even when they arrive one byte at a time.
        EXPECT_EQ(ReadRows("\xFF\xFE" + Utf16(text, false), chunk, TextEncoding::Detect), expected);
        EXPECT_EQ(ReadRows("\xFE\xFF" + Utf16(text, true), chunk, TextEncoding::Detect), expected);
        // Without a mark the encoding has to be named, and the units are then read low byte first.
        EXPECT_EQ(ReadRows(Utf16(text, false), chunk, TextEncoding::Utf16), expected);
        // A pair of surrogates split at any seam.
        EXPECT_EQ(ReadRows("\xFF\xFE" + Utf16("a\n😀\n", false), chunk, TextEncoding::Detect),
                  (std::vector<std::vector<std::string>>{{"a"}, {"😀"}}));
    }
}

} // namespace
