#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace vendaro::cli {

// A streaming reader of CSV as RFC 4180 gives it, strictly: cells split at commas, a cell
// that begins with a double quote runs to the matching quote ("" inside stands for one quote
// and line breaks are kept), rows end at LF or CRLF. Memory stays bounded by one row.
//
// Beyond RFC 4180: a UTF-8 byte-order mark at the start is skipped; a line with nothing on
// it is no row. Refused, with the line it is on: a quote inside a cell that does not begin
// with one, text after a closing quote, a quote left open at the end, a row longer than
// MaxRowBytes, a NUL byte, bytes that are not UTF-8, and a failed read.
class CsvReader {
public:
    static constexpr std::size_t MaxRowBytes = 64 * 1024;

    enum class Status { Row, End, Error };

    // chunkSize is how much is asked of the stream at a time; it and maxRowBytes are
    // parameters so that the tests can reach the seams and the limit with small inputs.
    explicit CsvReader(std::istream& in, std::size_t chunkSize = 64 * 1024,
                       std::size_t maxRowBytes = MaxRowBytes);

    // Reads the next row. After Row, Cells() holds it until the next call; after Error,
    // ErrorText() and ErrorLine() say what and where, and the reader stays at Error.
    Status Next();

    const std::vector<std::string_view>& Cells() const { return cells_; }
    std::size_t RowLine() const { return rowLine_; } // the line on which the row began
    const std::string& ErrorText() const { return errorText_; }
    std::size_t ErrorLine() const { return errorLine_; }
    bool ReadFailed() const { return readFailed_; } // the error is the stream's, not the text's

private:
    enum class State { CellStart, Unquoted, Quoted, QuoteInQuoted, CarriageReturn };

    bool Fill();
    Status Fail(std::size_t line, std::string text);
    Status EndRow();
    void EndCell();

    std::istream& in_;
    std::vector<char> chunk_;
    std::size_t maxRowBytes_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool started_ = false;
    bool failed_ = false;
    bool readFailed_ = false;

    std::string row_; // the row's cell texts, end to end
    std::vector<std::size_t> cellEnds_;
    std::vector<std::string_view> cells_;
    std::size_t line_ = 1; // line of the next byte
    std::size_t rowLine_ = 1;
    std::string errorText_;
    std::size_t errorLine_ = 0;
};

// Where text stops being UTF-8 (overlong forms, surrogates and values past U+10FFFF
// included), or npos when all of it is.
std::size_t FindInvalidUtf8(std::string_view text);

} // namespace vendaro::cli
