/*
 * Runs CsvReader over in-memory streams and checks that rows, line numbers and errors follow from
 * the bytes alone, however the stream is cut into reads. The Read helper drives one reader to its
 * end and returns a ReadAll, which the tests compare with another pass or with written-out values.
 * FindInvalidUtf8 is tried directly on a table of byte sequences, and the last test checks through
 * the reader that such faults land on the right line.
 */
#include "CsvReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using vendaro::cli::CsvReader;
using vendaro::cli::FindInvalidUtf8;

// What one pass gave: rows and lines run in parallel, and error stays empty with errorLine 0
// unless the pass ended in Status::Error.
struct ReadAll {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::size_t> lines;
    std::string error;
    std::size_t errorLine = 0;
};

ReadAll Read(const std::string& bytes, std::size_t chunk) {
    std::istringstream in(bytes);
    CsvReader reader(in, chunk);
    ReadAll all;
    CsvReader::Status status;
    while ((status = reader.Next()) == CsvReader::Status::Row) {
        all.rows.emplace_back(reader.Cells().begin(), reader.Cells().end());
        all.lines.push_back(reader.RowLine());
    }
    if (status == CsvReader::Status::Error) {
        all.error = reader.ErrorText();
        all.errorLine = reader.ErrorLine();
    }
    EXPECT_EQ(reader.Next(), status) << "the reader stays at its end";
    return all;
}

// Every seam between two reads of the stream falls somewhere in these inputs.
TEST(CsvReader, ChunkSeamsChangeNothing) {
    // The byte-order mark is a literal of its own because the "a" after it would be taken into the
    // hex escape; the last input has an explicit length because a plain literal would end at its
    // NUL.
    const std::string inputs[] = {
        "\xEF\xBB\xBF"
        "a,\"b\"\"\r\n\",c\r\n\r\n\"\",,\"x,y\"\r\n\"шт.\"\n\xE2\x82\xAC,\r",
        "\xEF\xBB",
        "a\n\"b\nc\nd",
        "a\n\"b\"c\n",
        "a\r\rb\r\n",
        std::string("a\n\0", 3),
    };
    for (const std::string& input : inputs) {
        const ReadAll whole = Read(input, 1 << 16);
        for (std::size_t chunk = 1; chunk <= 9; ++chunk) {
            const ReadAll pieces = Read(input, chunk);
            EXPECT_EQ(pieces.rows, whole.rows) << chunk;
            EXPECT_EQ(pieces.lines, whole.lines) << chunk;
            EXPECT_EQ(pieces.error, whole.error) << chunk;
            EXPECT_EQ(pieces.errorLine, whole.errorLine) << chunk;
        }
    }
    const ReadAll first = Read(inputs[0], 3);
    EXPECT_EQ(first.rows, (std::vector<std::vector<std::string>>{
                              {"a", "b\"\r\n", "c"}, {"", "", "x,y"}, {"шт."}, {"€", ""}}));
    EXPECT_EQ(first.lines, (std::vector<std::size_t>{1, 4, 5, 6}));
    EXPECT_EQ(Read(inputs[1], 2).error, "bytes that are not UTF-8"); // half a mark is no mark
    EXPECT_EQ(Read(inputs[2], 2).errorLine, 2u);
}

TEST(CsvReader, RowAtTheLimitIsReadOnePastIsNot) {
    // One byte short of the limit: with its LF the row is exactly 65536 bytes, with one more "a"
    // it is 65537 and refused.
    const std::string atLimit(CsvReader::MaxRowBytes - 1, 'a');
    EXPECT_EQ(Read(atLimit + "\n", 4096).rows.size(), 1u); // the LF counts
    EXPECT_EQ(Read(atLimit + "a\n", 4096).errorLine, 1u);
    EXPECT_EQ(Read("x\n" + atLimit + "a", 4096).rows.size(), 2u); // at the end, no LF
    const ReadAll over = Read("x\n" + atLimit + "aa", 4096);
    EXPECT_EQ(over.error, "a row longer than 65536 bytes");
    EXPECT_EQ(over.errorLine, 2u);
}

// invalidAt is the byte offset where the bad sequence starts, not where it breaks: "шт" takes four
// bytes, so the cut-off lead after it is at 4.
struct Utf8Case {
    const char* name;
    std::string text;
    std::size_t invalidAt;
};

class Utf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, FindsTheFirstBadSequence) {
    EXPECT_EQ(FindInvalidUtf8(GetParam().text), GetParam().invalidAt);
}

constexpr std::size_t Valid = std::string_view::npos;

INSTANTIATE_TEST_SUITE_P(Cases, Utf8,
                         ::testing::Values(Utf8Case{"Empty", "", Valid},
                                           Utf8Case{"Ascii", "90,50", Valid},
                                           Utf8Case{"Cyrillic", "Неправильный ввод", Valid},
                                           Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", Valid},
                                           Utf8Case{"LastScalar", "\xF4\x8F\xBF\xBF", Valid},
                                           Utf8Case{"OverlongTwo", "a\xC0\x80", 1},
                                           Utf8Case{"OverlongThree", "\xE0\x9F\xBF", 0},
                                           Utf8Case{"OverlongFour", "\xF0\x8F\xBF\xBF", 0},
                                           Utf8Case{"Surrogate", "ok\xED\xA0\x80", 2},
                                           Utf8Case{"PastLastScalar", "\xF4\x90\x80\x80", 0},
                                           Utf8Case{"FiveByteLead", "\xF8\x88\x80\x80\x80", 0},
                                           Utf8Case{"LoneContinuation", "\x80", 0},
                                           Utf8Case{"CutShort", "шт\xD1", 4},
                                           Utf8Case{"BadContinuation", "\xE2\x82(", 0}),
                         [](const auto& row) { return std::string(row.param.name); });

// A NUL byte or a byte outside ASCII at every place of a row longer than a machine word, where
// the row's quick check of eight bytes at a time and its tail meet: each found on its line.
TEST(CsvReader, ANulOrAByteOutsideAsciiAnywhereInARow) {
    // Nineteen bytes are two words of eight and a tail of three.
    for (std::size_t at = 0; at < 19; ++at) {
        for (const char odd : {'\0', '\x80', '\xFF'}) {
            std::string row(19, '9');
            row[at] = odd;
            const ReadAll all = Read("a\n" + row + "\n", 64);
            EXPECT_EQ(all.error, odd == '\0' ? "a NUL byte" : "bytes that are not UTF-8") << at;
            EXPECT_EQ(all.errorLine, 2u) << at;
        }
        std::string row(19, '9');
        // Inserts a valid two-byte letter, making 21 bytes; it must pass even at 7, where it
        // straddles the row's first two words.
        row.replace(at, 0, "ё");
        EXPECT_EQ(Read("a\n" + row + "\n", 64).rows.back(), std::vector<std::string>{row}) << at;
    }
}

} // namespace
