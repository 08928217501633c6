#pragma once

#include "TextEncoding.h"
#include "Utf8Converter.h"

#include <cstddef>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

namespace vendaro::cli {

// A job list's bytes as UTF-8, whatever it came in, read from a stream a block at a time.
//
// A byte-order mark at the start is dropped: EF BB BF names UTF-8, FF FE UTF-16 little-endian,
// FE FF UTF-16 big-endian. Without one (and without a forced encoding) the list is read as
// UTF-8 up to its first byte outside ASCII, and the bytes from there on decide: UTF-8 when
// they are UTF-8, CP1251 when not. ASCII reads the same in both, so nothing read before
// changes. UTF-8 passes through unchecked (the reader checks it, cell by cell); the others are
// converted, so what comes out is UTF-8.
class Utf8Source {
public:
    enum class Status { Data, End, Invalid, ReadFailed };

    Utf8Source(std::istream& in, TextEncoding encoding, std::size_t blockSize);

    // Up to max bytes of UTF-8 into to. Data with at least one byte; End; Invalid when the
    // next bytes are no text of the list's encoding (InvalidText says which); ReadFailed when
    // the stream failed (ReadError: the errno of it, or 0). After anything but Data it stays.
    Status Read(char* to, std::size_t max, std::size_t& length);

    // What the list is read as so far: Detect while only ASCII has come.
    TextEncoding Encoding() const { return encoding_; }
    bool HadByteOrderMark() const { return byteOrderMark_; }
    bool BigEndian() const { return bigEndian_; } // UTF-16, most significant byte first
    std::string_view InvalidText() const;
    int ReadError() const { return readError_; }

private:
    enum class Mode { Start, Undecided, PassThrough, Convert };

    bool ReadRaw(std::size_t atLeast);
    void Begin();
    void StartConverting(Utf8Converter::From from);
    void Decide();
    Status Converted(char* to, std::size_t max, std::size_t& length);
    Status Stop(Status status);

    std::istream& in_;
    std::size_t blockSize_;
    TextEncoding encoding_;
    Mode mode_ = Mode::Start;
    Status stopped_ = Status::Data;
    bool byteOrderMark_ = false;
    bool bigEndian_ = false;
    bool streamEnded_ = false;
    int readError_ = 0;

    std::string raw_; // bytes read but not yet given out, from rawPos_ on
    std::size_t rawPos_ = 0;
    std::string converted_; // UTF-8 made but not yet given out, from convertedPos_ on
    std::size_t convertedPos_ = 0;
    std::unique_ptr<Utf8Converter> converter_;
};

} // namespace vendaro::cli
