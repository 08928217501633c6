#include "CsvReader.h"

#include <algorithm>
#include <cstring>

namespace vendaro::cli {

namespace {

std::size_t CountLineFeeds(const char* begin, const char* end) {
    return static_cast<std::size_t>(std::count(begin, end, '\n'));
}

} // namespace

CsvReader::CsvReader(std::istream& in, std::size_t chunkSize, std::size_t maxRowBytes)
    : CsvReader(in, [&] {
          CsvOptions options;
          options.ChunkSize = chunkSize;
          options.MaxRowBytes = maxRowBytes;
          return options;
      }()) {}

CsvReader::CsvReader(std::istream& in, const CsvOptions& options)
    : source_(in, options.Encoding, options.ChunkSize),
      chunkSize_(std::max<std::size_t>(options.ChunkSize, 1)),
      maxRowBytes_(std::max<std::size_t>(options.MaxRowBytes, 1)),
      forcedSeparator_(options.Separator), separatorLine_(options.SeparatorLine),
      emptyLinesAreRows_(options.EmptyLinesAreRows), isHeader_(options.IsHeader) {
    // A whole row and one more chunk: a row that does not end in the buffer always has room;
    // and at least a first line "sep=X" with its CR LF.
    buffer_.resize(std::max(maxRowBytes_ + chunkSize_ + 1, SeparatorLineBytes + 1));
    unquoted_.reserve(maxRowBytes_); // the cells' views into it stay put during a row
}

void CsvReader::Fill() {
    if (sourceEnded_)
        return;
    if (pos_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    std::size_t length = 0;
    sourceStatus_ =
        source_.Read(buffer_.data() + end_, std::min(chunkSize_, buffer_.size() - end_), length);
    end_ += length;
    sourceEnded_ = sourceStatus_ != Utf8Source::Status::Data;
}

CsvReader::Parse CsvReader::Fail(std::size_t line, std::string text) {
    failed_ = true;
    errorLine_ = line;
    errorText_ = std::move(text);
    return Parse::Error;
}

CsvReader::Parse CsvReader::SourceFault() {
    if (sourceStatus_ == Utf8Source::Status::ReadFailed) {
        readFailed_ = true;
        const int error = source_.ReadError();
        return Fail(line_, error != 0 ? std::string("cannot be read: ") + std::strerror(error)
                                      : std::string("cannot be read"));
    }
    // The faulty bytes follow the last one read.
    return Fail(line_ + CountLineFeeds(buffer_.data() + pos_, buffer_.data() + end_),
                std::string(source_.InvalidText()));
}

// What lies at stop, where the row's bytes in the buffer end: more than a row may hold, more
// to read, a fault of the source, or the end of the list.
CsvReader::Edge CsvReader::At(const char* stop) const {
    const auto offset = static_cast<std::size_t>(stop - buffer_.data());
    if (offset - pos_ >= maxRowBytes_ && end_ > offset)
        return Edge::TooLong;
    if (!sourceEnded_)
        return Edge::NeedMore;
    return sourceStatus_ == Utf8Source::Status::End ? Edge::End : Edge::Fault;
}

CsvReader::Parse CsvReader::EdgeFault(Edge edge) {
    if (edge == Edge::TooLong)
        return Fail(line_, "a row longer than " + std::to_string(maxRowBytes_) + " bytes");
    if (edge == Edge::NeedMore)
        return Parse::NeedMore;
    return SourceFault();
}

CsvReader::Parse CsvReader::FinishRow(const char* rowEnd, bool crLf, std::size_t lines) {
    const char* const rowStart = buffer_.data() + pos_;
    const std::string_view bytes(rowStart, static_cast<std::size_t>(rowEnd - rowStart));
    rowLine_ = line_;
    // The first faulty byte, cell by cell (a sequence does not run on into the next cell), on
    // its own line: a quoted cell may run over several. A row of plain ASCII has none.
    if (!IsAsciiWithoutNul(bytes)) {
        std::size_t line = rowLine_;
        for (const std::string_view cell : cells_) {
            const std::size_t nul = cell.find('\0');
            const std::size_t bad = FindInvalidUtf8(cell);
            const std::size_t fault = std::min(nul, bad);
            if (fault != std::string_view::npos)
                return Fail(line + CountLineFeeds(cell.data(), cell.data() + fault),
                            fault == nul ? "a NUL byte" : "bytes that are not UTF-8");
            line += CountLineFeeds(cell.data(), cell.data() + cell.size());
        }
    }
    if (firstRow_) {
        firstRow_ = false;
        crLf_ = crLf;
    }
    pos_ = static_cast<std::size_t>(rowEnd - buffer_.data());
    line_ += lines + 1;
    return Parse::Row;
}

// The row's bytes have run out at stop, its last cell taken: the row, where the list ends
// there; else more to read, a row too long or the source's fault.
CsvReader::Parse CsvReader::RowEndsAtStop(const char* stop, std::size_t lines) {
    const Edge edge = At(stop);
    if (edge != Edge::End)
        return EdgeFault(edge);
    return FinishRow(stop, false, lines);
}

// The line with nothing on it just passed, as a row of one empty cell.
CsvReader::Status CsvReader::BlankRow() {
    cells_.clear();
    cells_.emplace_back();
    rowLine_ = line_ - 1;
    if (firstRow_) {
        firstRow_ = false;
        crLf_ = blankCrLf_;
    }
    return Status::Row;
}

CsvReader::Parse CsvReader::ParseRow() {
    cells_.clear();
    unquoted_.clear();
    const char* const base = buffer_.data();
    const char* const end = base + end_;
    const char* p = base + pos_;

    // A line with nothing on it: LF, CR LF, or a CR that is the list's last byte.
    if (p == end || (*p == '\r' && p + 1 == end)) {
        if (!sourceEnded_)
            return Parse::NeedMore;
        if (sourceStatus_ != Utf8Source::Status::End)
            return SourceFault();
        if (p == end)
            return Parse::End;
    }
    if (*p == '\n' || *p == '\r') {
        const std::size_t blank = *p == '\n' ? 1 : p + 1 == end ? 1 : p[1] == '\n' ? 2 : 0;
        if (blank > 0) {
            pos_ += blank;
            ++line_;
            blankCrLf_ = blank == 2;
            return Parse::Blank;
        }
    }

    // The bytes this row may take; one more is a row too long.
    const char* const stop = base + std::min(end_, pos_ + maxRowBytes_);
    std::size_t lines = 0; // line feeds inside quoted cells so far
    const char sep = separator_;
    for (;;) {
        if (p == stop) { // a separator was the last byte
            cells_.emplace_back();
            return RowEndsAtStop(stop, lines);
        }
        if (*p == '"') {
            const std::size_t quoteLine = line_ + lines;
            const std::size_t unquotedStart = unquoted_.size();
            bool doubled = false;
            const char* piece = p + 1; // text since the last doubled quote
            const char* quote = nullptr;
            for (;;) {
                quote = static_cast<const char*>(
                    std::memchr(piece, '"', static_cast<std::size_t>(stop - piece)));
                if (quote == nullptr) {
                    const Edge edge = At(stop);
                    if (edge != Edge::End)
                        return EdgeFault(edge);
                    return Fail(quoteLine, "a quote opened here is not closed");
                }
                if (quote + 1 == stop && At(stop) != Edge::End)
                    return EdgeFault(At(stop));
                if (quote + 1 < stop && quote[1] == '"') {
                    doubled = true;
                    unquoted_.append(piece, quote + 1);
                    lines += CountLineFeeds(piece, quote);
                    piece = quote + 2;
                    continue;
                }
                break;
            }
            lines += CountLineFeeds(piece, quote);
            if (doubled) {
                unquoted_.append(piece, quote);
                cells_.emplace_back(unquoted_.data() + unquotedStart,
                                    unquoted_.size() - unquotedStart);
            } else {
                cells_.emplace_back(piece, static_cast<std::size_t>(quote - piece));
            }
            const char* after = quote + 1;
            if (after == stop) // the list ends with the closing quote
                return FinishRow(after, false, lines);
            if (*after == sep) {
                p = after + 1;
                continue;
            }
            if (*after == '\n')
                return FinishRow(after + 1, false, lines);
            if (*after == '\r') {
                if (after + 1 == stop)
                    return RowEndsAtStop(stop, lines);
                if (after[1] == '\n')
                    return FinishRow(after + 2, true, lines);
            }
            return Fail(line_ + lines, "text after the closing quote of a cell");
        }

        // A plain cell: a run of bytes up to the separator or a line end; a CR on its own is
        // part of it.
        const char* const cell = p;
        for (;;) {
            while (p < stop && !special_[static_cast<unsigned char>(*p)])
                ++p;
            if (p == stop) {
                cells_.emplace_back(cell, static_cast<std::size_t>(p - cell));
                return RowEndsAtStop(stop, lines);
            }
            const char c = *p;
            if (c == sep) {
                cells_.emplace_back(cell, static_cast<std::size_t>(p - cell));
                ++p;
                break;
            }
            if (c == '\n') {
                cells_.emplace_back(cell, static_cast<std::size_t>(p - cell));
                return FinishRow(p + 1, false, lines);
            }
            if (c == '"')
                return Fail(line_ + lines, "a quote inside a cell that does not begin with one");
            // A CR.
            if (p + 1 == stop) {
                cells_.emplace_back(cell, static_cast<std::size_t>(p - cell));
                return RowEndsAtStop(stop, lines);
            }
            if (p[1] == '\n') {
                cells_.emplace_back(cell, static_cast<std::size_t>(p - cell));
                return FinishRow(p + 2, true, lines);
            }
            ++p;
        }
    }
}

CsvReader::Status CsvReader::Next() {
    if (failed_)
        return Status::Error;
    if (!started_) {
        started_ = true;
        if (!Start())
            return Status::Error;
    }
    for (;;) {
        switch (ParseRow()) {
        case Parse::Row:
            return Status::Row;
        case Parse::End:
            return Status::End;
        case Parse::Error:
            return Status::Error;
        case Parse::NeedMore:
            Fill();
            break;
        case Parse::Blank:
            if (emptyLinesAreRows_)
                return BlankRow();
            break;
        }
    }
}

} // namespace vendaro::cli
