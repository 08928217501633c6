/*
 * Splits a byte stream into CSV rows, one per call of Next, without loading the whole input. Fill
 * brings in a chunk at a time, and Next runs a state machine over its bytes, gathering the
 * unquoted text of the row in one buffer and noting where each cell ends. EndRow then cuts that
 * buffer into cells and checks their bytes. Position, line number and state of failure are kept
 * between calls, so a row may span chunks, and an error is final.
 */
#include "CsvReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vendaro::cli {

namespace {
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
} // namespace

// A chunk holds at least the three bytes of the mark, so the first read cannot split it and Next
// can test for it in one place.
CsvReader::CsvReader(std::istream& in, std::size_t chunkSize, std::size_t maxRowBytes)
    : in_(in), chunk_(std::max(chunkSize, ByteOrderMark.size())), maxRowBytes_(maxRowBytes) {}

bool CsvReader::Fill() {
    pos_ = end_ = 0;
    // A short last read still delivers its bytes but leaves the stream no longer good, so the end
    // shows up here on the following call. False covers both the end and a failure; readFailed_
    // tells them apart.
    if (!in_.good())
        return false; // the end was reached, or a read failed, before
    // Cleared just before the read, so that a nonzero value seen by Next comes from this read and
    // not from earlier work.
    errno = 0;
    in_.read(chunk_.data(), static_cast<std::streamsize>(chunk_.size()));
    end_ = static_cast<std::size_t>(in_.gcount());
    if (in_.bad()) {
        readFailed_ = true;
        return false;
    }
    return end_ > 0;
}

CsvReader::Status CsvReader::Fail(std::size_t line, std::string text) {
    failed_ = true;
    errorLine_ = line;
    errorText_ = std::move(text);
    return Status::Error;
}

void CsvReader::EndCell() {
    cellEnds_.push_back(row_.size());
}

// Views are made only now because row_ may reallocate while it grows, which would leave earlier
// ones dangling. For the line a,bc the buffer is "abc" with ends 1 and 3, giving "a" and "bc". The
// next call of Next clears the buffer, so the cells must be used or copied before it.
CsvReader::Status CsvReader::EndRow() {
    std::size_t begin = 0;
    for (const std::size_t cellEnd : cellEnds_) {
        cells_.emplace_back(row_.data() + begin, cellEnd - begin);
        begin = cellEnd;
    }
    // The first faulty byte, cell by cell (a sequence does not run on into the next cell),
    // on its own line: a quoted cell may run over several.
    std::size_t line = rowLine_;
    for (const std::string_view cell : cells_) {
        const std::size_t nul = cell.find('\0');
        const std::size_t bad = FindInvalidUtf8(cell);
        // npos is the largest value, so the minimum is the earlier fault, or npos when there is
        // neither.
        const std::size_t fault = std::min(nul, bad);
        if (fault != std::string_view::npos)
            return Fail(line + static_cast<std::size_t>(
                                   std::count(cell.begin(), cell.begin() + fault, '\n')),
                        fault == nul ? "a NUL byte" : "bytes that are not UTF-8");
        line += static_cast<std::size_t>(std::count(cell.begin(), cell.end(), '\n'));
    }
    return Status::Row;
}

CsvReader::Status CsvReader::Next() {
    if (failed_)
        return Status::Error;
    row_.clear();
    cellEnds_.clear();
    cells_.clear();
    rowLine_ = line_;
    // Done once, so the same three bytes later in the input stay cell data. If they are not a
    // mark, pos_ stays at 0 and the loop reads them as usual.
    if (!started_) {
        started_ = true;
        if (Fill() && std::string_view(chunk_.data(), end_).starts_with(ByteOrderMark))
            pos_ = ByteOrderMark.size();
    }

    // Counts raw input bytes, including quotes, commas and line ends, so the limit also bounds a
    // row whose stored text is short.
    std::size_t rowBytes = 0;
    State state = State::CellStart;
    State beforeReturn = State::CellStart; // where a CR was met outside quotes
    std::size_t quoteLine = 0;
    // Nothing on the line so far: its end ends no row.
    const auto blank = [&] { return state == State::CellStart && cellEnds_.empty(); };

    for (;;) {
        if (pos_ == end_ && !Fill()) {
            if (readFailed_) {
                const int error = errno;
                return Fail(line_, error != 0
                                       ? std::string("cannot be read: ") + std::strerror(error)
                                       : std::string("cannot be read"));
            }
            if (state == State::Quoted)
                return Fail(quoteLine, "a quote opened here is not closed");
            if (state == State::CarriageReturn)
                state = beforeReturn; // a CR at the very end ends the last line
            // Input ending right after a line end gives no extra empty row. Input ending in "a,"
            // does give a row, of "a" and an empty cell, because one cell has already ended.
            if (blank())
                return Status::End;
            EndCell();
            return EndRow();
        }
        const char c = chunk_[pos_++];
        if (++rowBytes > maxRowBytes_)
            return Fail(rowLine_, "a row longer than " + std::to_string(maxRowBytes_) + " bytes");

        // What a CR means depends on the byte after it, which may be in the next chunk, hence a
        // state of its own. Before an LF it is dropped; otherwise it becomes cell text and the
        // current byte goes on into the switch as part of an unquoted cell.
        if (state == State::CarriageReturn) {
            if (c == '\n') {
                // Going back to the earlier state lets a line holding just CR LF still count as
                // blank. Stepping back is within the chunk, since this byte was just taken from
                // it, and the count drops too because the LF will be counted again.
                state = beforeReturn;
                --pos_; // the LF ends the line below
                --rowBytes;
                continue;
            }
            if (beforeReturn == State::QuoteInQuoted)
                return Fail(line_, "text after the closing quote of a cell");
            row_.push_back('\r'); // a CR on its own is part of the cell
            state = State::Unquoted;
        }

        switch (state) {
        case State::CellStart:
        case State::Unquoted:
            if (c == ',') {
                EndCell();
                state = State::CellStart;
            } else if (c == '\n') {
                ++line_;
                if (blank()) {
                    // Skipped blank lines must not count towards the next row's size, nor give it
                    // a wrong starting line.
                    rowLine_ = line_;
                    rowBytes = 0;
                    break;
                }
                EndCell();
                return EndRow();
            } else if (c == '\r') {
                beforeReturn = state;
                state = State::CarriageReturn;
            } else if (c == '"') {
                if (state == State::Unquoted)
                    return Fail(line_, "a quote inside a cell that does not begin with one");
                state = State::Quoted;
                quoteLine = line_;
            } else {
                row_.push_back(c);
                state = State::Unquoted;
            }
            break;
        // Commas and line breaks are plain text here, and just a quote can lead out. Whether it
        // closes the cell or is half of a doubled quote is known at the next byte: "a""b" yields
        // a"b.
        case State::Quoted:
            if (c == '"') {
                state = State::QuoteInQuoted;
            } else {
                if (c == '\n')
                    ++line_;
                row_.push_back(c);
            }
            break;
        case State::QuoteInQuoted:
            if (c == '"') {
                row_.push_back('"');
                state = State::Quoted;
            } else if (c == ',') {
                EndCell();
                state = State::CellStart;
            } else if (c == '\n') {
                ++line_;
                EndCell();
                return EndRow();
            } else if (c == '\r') {
                beforeReturn = state;
                state = State::CarriageReturn;
            } else {
                return Fail(line_, "text after the closing quote of a cell");
            }
            break;
        case State::CarriageReturn:
            break; // handled above
        }
    }
}

// Returns the index of the first byte of the first malformed sequence, or npos if the text is well
// formed.
std::size_t FindInvalidUtf8(std::string_view text) {
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = byte(i);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The length of the sequence and the range of its second byte (RFC 3629).
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // C0 and C1 could only start overlong forms, and 80 to BF only continue a sequence, so
        // none of them is accepted as a lead byte.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0; // no overlong form
            if (lead == 0xED)
                high = 0x9F; // no surrogate
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            if (lead == 0xF4)
                high = 0x8F; // nothing past U+10FFFF
        } else {
            return i;
        }
        // The length test comes first, which keeps byte(i + 1) inside the text. ED A0 80, a
        // surrogate, stops here because A0 is above the 9F set for ED.
        if (text.size() - i < length || byte(i + 1) < low || byte(i + 1) > high)
            return i;
        for (std::size_t k = 2; k < length; ++k)
            if ((byte(i + k) & 0xC0) != 0x80)
                return i;
        i += length;
    }
    return std::string_view::npos;
}

} // namespace vendaro::cli
