// The answer to a job list in the list's own encoding: the same answer as to the list in UTF-8,
// encoded as the list was; an answer that waits for a list that is ASCII at first; a character
// the list's encoding lacks; and every text the program may write into an answer fits CP1251.

#include "AnswerEncoder.h"
#include "Encodings.h"
#include "FromUtf8Converter.h"
#include "InProcessRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using clitest::Calc;
using clitest::CalcRun;
using clitest::Cp1251;
using clitest::Utf16;

// Long answers compared without printing them whole: where they part.
::testing::AssertionResult SameBytes(const std::string& got, const std::string& expected) {
    if (got == expected)
        return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at])
        ++at;
    return ::testing::AssertionFailure()
           << "they part at byte " << at << " of " << got.size() << " (expected " << expected.size()
           << "): got \"" << got.substr(at, 40) << "\", expected \"" << expected.substr(at, 40)
           << "\"";
}

CalcRun Batch(const std::string& list, std::vector<std::string> args = {}) {
    args.insert(args.begin(), {"--batch", "-"});
    return Calc(args, list);
}

// A Russian list with a title above the header, an empty row, grouped numbers and a message.
const std::string List = "Заказы «Ромашки»;;;\r\nЗаказчик;width;run;Заметка\r\n"
                         "ИП Ёлкин;90;1\u00A0000;срочно\r\n;;;\r\nПетров;500;10,00;\r\n";

TEST(AnswerEncoding, TheUtf8AnswerEncodedAsTheListWas) {
    const CalcRun utf8 = Batch(List);
    ASSERT_EQ(utf8.status, 1) << utf8.err;
    const struct {
        const char* name;
        std::string list;
        std::string answer;
    } table[] = {
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + List, "\xEF\xBB\xBF" + utf8.out},
        {"CP1251", Cp1251(List), Cp1251(utf8.out)},
        {"UTF-16 LE", "\xFF\xFE" + Utf16(List, false), "\xFF\xFE" + Utf16(utf8.out, false)},
        {"UTF-16 BE", "\xFE\xFF" + Utf16(List, true), "\xFE\xFF" + Utf16(utf8.out, true)},
        {"sep= line, UTF-16 LE", "\xFF\xFE" + Utf16("sep=;\r\n" + List, false),
         "\xFF\xFE" + Utf16("sep=;\r\n" + utf8.out, false)},
    };
    for (const auto& row : table) {
        const CalcRun run = Batch(row.list);
        EXPECT_EQ(run.status, utf8.status) << row.name;
        EXPECT_EQ(run.out, row.answer) << row.name;
        EXPECT_EQ(run.err, "") << row.name;
    }
}

// A list whose first byte outside ASCII comes past what the reader reads ahead: the rows
// answered before (a message among them) wait for it, and the whole answer is in the encoding
// it shows. Long rows, so that the answer to them is still less than AnswerEncoder::HoldBytes.
TEST(AnswerEncoding, WaitsForTheListToShowItsEncoding) {
    const std::string note(100, 'x');
    std::string ascii = "note,width\n" + note + ",500\n";
    while (ascii.size() < 150 * 1024) // past the reader's block of 64 KiB and one more
        ascii += note + ",90\n";
    const std::string list = ascii + "Я,500\n";
    const CalcRun utf8 = Batch(list);
    ASSERT_LT(utf8.out.size(), vendaro::cli::AnswerEncoder::HoldBytes);
    const CalcRun cp1251 = Batch(Cp1251(list));
    ASSERT_EQ(cp1251.status, 1) << cp1251.err;
    EXPECT_TRUE(SameBytes(cp1251.out, Cp1251(utf8.out)));

    // Past HoldBytes of answer the list is taken for UTF-8.
    while (ascii.size() < 400 * 1024)
        ascii += note + ",90\n";
    const CalcRun late = Batch(ascii + Cp1251("Я") + ",500\n");
    ASSERT_EQ(late.status, 1) << late.err;
    EXPECT_TRUE(SameBytes(late.out, Batch(ascii + "Я,500\n").out));
}

TEST(AnswerEncoding, ACharacterCp1251LacksStopsTheAnswerAndSaysWhich) {
    const std::string list = "Заказчик;run\r\nИванов;100\r\n";
    CalcRun run = Batch(Cp1251(list), {"--width=9✓"});
    EXPECT_EQ(run.status, 3);
    // The rows before the first with it, whole: here the header alone.
    EXPECT_EQ(run.out, Cp1251("Заказчик;format;sheet;width;height;hmargin;vmargin;run;portrait;"
                              "landscape;per_sheet;full_sheets;on_full_sheets;left_over;"
                              "message;focus\r\n"));
    EXPECT_EQ(run.err, "vendaro-calc: the answer cannot be written in CP1251, the encoding of "
                       "the list: it has no U+2713\n");
    // UTF-8 and UTF-16 hold it.
    run = Batch(list, {"--width=9✓"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(";9✓;"), std::string::npos) << run.out;
    run = Batch("\xFF\xFE" + Utf16(list, false), {"--width=9✓"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(Utf16(";9✓;", false)), std::string::npos);
}

#ifndef _WIN32
// An argument's bytes that are no UTF-8 (Windows passes arguments as UTF-16, so every one is).
TEST(AnswerEncoding, BytesThatAreNoUtf8SaySo) {
    const CalcRun run = Batch(Cp1251("Заказчик;run\r\nИванов;100\r\n"), {"--width=9\xFF"});
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "vendaro-calc: the answer cannot be written in CP1251, the encoding of "
                       "the list: it has bytes that are not UTF-8\n");
}
#endif

// Every text of the program's texts headers (core/Texts.h, cli/CliTexts.h, plan/PlanTexts.h
// and any other *Texts.h in or below those folders): the messages that a CP1251 answer
// repeats among them.
TEST(AnswerEncoding, EveryTextFitsCp1251) {
    const std::filesystem::path source = VENDARO_SOURCE_DIR;
    const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    std::size_t texts = 0;
    for (const char* folder : {"core", "cli", "plan"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source / folder)) {
            const std::string name = entry.path().filename().string();
            if (!name.ends_with("Texts.h"))
                continue;
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line)) {
                line = line.substr(0, line.find("//")); // comments quote words of their own
                for (auto match = std::sregex_iterator(line.begin(), line.end(), literal);
                     match != std::sregex_iterator(); ++match) {
                    vendaro::cli::FromUtf8Converter converter(
                        vendaro::cli::FromUtf8Converter::To::Cp1251);
                    std::string bytes;
                    EXPECT_TRUE(converter.Convert((*match)[1].str(), bytes))
                        << name << ": " << (*match)[1] << " has U+" << std::hex
                        << static_cast<unsigned>(converter.Unfit());
                    ++texts;
                }
            }
        }
    }
    EXPECT_GT(texts, 20u) << "the texts headers were not found under " << source;
}

} // namespace
