#pragma once

#include "TextEncoding.h"
#include "Utf8Check.h"
#include "Utf8Source.h"

#include <array>
#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vendaro::cli {

struct CsvOptions;

// Whether a row's cells are a list's header row (they name one of its columns, say).
using HeaderTest = std::function<bool(const std::vector<std::string_view>& cells)>;

// A streaming reader of CSV as RFC 4180 gives it, strictly: cells split at the separator, a
// cell that begins with a double quote runs to the matching quote ("" inside stands for one
// quote, and line breaks and separators are kept), rows end at LF or CRLF. Memory stays
// bounded by one row. Cells are found a run of plain bytes at a time.
//
// Beyond RFC 4180: the separator may be a semicolon or a tab, named by the caller, by a first
// line "sep=X" as spreadsheets write it, or found from the header line (CsvReaderStart.cpp);
// the text comes through a Utf8Source (byte-order marks, UTF-16, CP1251); a line with nothing
// on it is no row, or a row of one empty cell when the caller asks. Refused, with the line it
// is on: a quote inside a cell that does not begin with one, text after a closing quote, a
// quote left open at the end, a row longer than MaxRowBytes, a NUL byte, bytes that are not
// text of the list's encoding, and a failed read.
class CsvReader {
public:
    static constexpr std::size_t MaxRowBytes = 64 * 1024;
    static constexpr std::size_t SeparatorLineBytes = 7; // "sep=;\r\n" at its longest

    enum class Status { Row, End, Error };

    // A comma-separated list in UTF-8, read chunkSize bytes at a time; chunkSize and
    // maxRowBytes are parameters so that the tests can reach the seams and the limit with
    // small inputs.
    explicit CsvReader(std::istream& in, std::size_t chunkSize = 64 * 1024,
                       std::size_t maxRowBytes = MaxRowBytes);
    CsvReader(std::istream& in, const CsvOptions& options);

    // Reads the next row. After Row, Cells() holds it until the next call; after Error,
    // ErrorText() and ErrorLine() say what and where, and the reader stays at Error.
    Status Next();

    const std::vector<std::string_view>& Cells() const { return cells_; }
    std::size_t RowLine() const { return rowLine_; } // the line on which the row began
    const std::string& ErrorText() const { return errorText_; }
    std::size_t ErrorLine() const { return errorLine_; }
    bool ReadFailed() const { return readFailed_; } // the error is the stream's, not the text's

    // The list's dialect, known once the first row has been read.
    char Separator() const { return separator_; }
    bool CrLf() const { return crLf_; } // the first row ended with CR LF
    bool HadSeparatorLine() const { return hadSeparatorLine_; } // a first line "sep=X"
    // What the list is read as so far: Detect while only ASCII has come.
    TextEncoding Encoding() const { return source_.Encoding(); }
    bool HadByteOrderMark() const { return source_.HadByteOrderMark(); }
    bool BigEndian() const { return source_.BigEndian(); } // UTF-16, most significant byte first

private:
    enum class Parse { Row, Blank, End, NeedMore, Error };
    enum class Edge { TooLong, NeedMore, Fault, End };

    bool Start();
    void FindSeparator();
    std::optional<char> HeaderSeparator();
    void SetSeparator(char separator);
    void Fill();
    Edge At(const char* stop) const;
    Parse ParseRow();
    Parse FinishRow(const char* rowEnd, bool crLf, std::size_t lines);
    Parse RowEndsAtStop(const char* stop, std::size_t lines);
    Status BlankRow();
    Parse EdgeFault(Edge edge);
    Parse Fail(std::size_t line, std::string text);
    Parse SourceFault();

    Utf8Source source_;
    std::size_t chunkSize_;
    std::size_t maxRowBytes_;
    std::optional<char> forcedSeparator_;
    bool separatorLine_;
    bool emptyLinesAreRows_;
    HeaderTest isHeader_;

    std::vector<char> buffer_;
    std::size_t pos_ = 0; // the next row starts here
    std::size_t end_ = 0;
    bool sourceEnded_ = false;
    Utf8Source::Status sourceStatus_ = Utf8Source::Status::Data;

    char separator_ = ',';
    std::array<bool, 256> special_{}; // bytes that end a run of plain cell text
    bool crLf_ = false;
    bool hadSeparatorLine_ = false;
    bool blankCrLf_ = false; // the last line with nothing on it ended with CR LF
    bool started_ = false;
    bool firstRow_ = true;
    bool failed_ = false;
    bool readFailed_ = false;

    std::string unquoted_; // cells with "" in them, unescaped, end to end
    std::vector<std::string_view> cells_;
    std::size_t line_ = 1; // line of the next row
    std::size_t rowLine_ = 1;
    std::string errorText_;
    std::size_t errorLine_ = 0;
};

struct CsvOptions {
    std::size_t ChunkSize = 64 * 1024;
    std::size_t MaxRowBytes = CsvReader::MaxRowBytes;
    std::optional<char> Separator = ','; // none: named by a sep= line, else found
    bool SeparatorLine = false;          // a first line "sep=X" is no row and names X
    TextEncoding Encoding = TextEncoding::Utf8;
    bool EmptyLinesAreRows = false; // a line with nothing on it is a row of one empty cell
    // Given, a separator that is found is the one of the first line it accepts (a title or a
    // date may come before the header).
    HeaderTest IsHeader;
};

// Reads rows up to a list's header, the first row that isHeader accepts; Status is Row when
// it came (Cells() hold it), else End or Error. The rows above it (a title, a date, empty
// rows) are counted.
struct HeaderRow {
    CsvReader::Status Status = CsvReader::Status::End;
    std::size_t RowsAbove = 0;
    bool AnyAboveFilled = false; // a row above it has a cell with something in it
};
HeaderRow FindHeaderRow(CsvReader& reader, const HeaderTest& isHeader);

} // namespace vendaro::cli
