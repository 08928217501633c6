/*
 * Turns a stream into UTF-8 through a small state machine driven by Read. The first call looks for
 * a byte-order mark and picks a mode: pass the bytes through, convert them, or stay undecided
 * while only ASCII comes. raw_ holds bytes that were read ahead, and they must be used up before
 * the stream is read again, or text would change order. Converted text waits in converted_ until
 * the caller has room for it.
 */
#include "Utf8Source.h"

#include "Utf8Check.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vendaro::cli {

namespace {
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LeMark = "\xFF\xFE";
constexpr std::string_view Utf16BeMark = "\xFE\xFF";
} // namespace

// A block of 0 would make ReadRaw fetch nothing without ending the stream, and the loop in Decide
// would never finish.
Utf8Source::Utf8Source(std::istream& in, TextEncoding encoding, std::size_t blockSize)
    : in_(in), blockSize_(std::max<std::size_t>(blockSize, 1)), encoding_(encoding) {}

// Only Converted reports Invalid, so the encoding is CP1251 or UTF-16 by then.
std::string_view Utf8Source::InvalidText() const {
    return encoding_ == TextEncoding::Cp1251 ? "bytes that are not CP1251"
                                             : "bytes that are not UTF-16";
}

Utf8Source::Status Utf8Source::Stop(Status status) {
    stopped_ = status;
    return status;
}

// Appends up to blockSize_ bytes of the stream to raw_ (dropping what was given out);
// false when none came.
bool Utf8Source::ReadRaw(std::size_t atLeast) {
    if (streamEnded_)
        return false;
    // This moves the remaining bytes to the front, so views into raw_ must be taken anew after a
    // call.
    raw_.erase(0, rawPos_);
    rawPos_ = 0;
    const std::size_t start = raw_.size();
    const std::size_t want = std::max(atLeast, blockSize_);
    raw_.resize(start + want);
    // Cleared so that a failed read doesn't report an errno left by something earlier.
    errno = 0;
    in_.read(raw_.data() + start, static_cast<std::streamsize>(want));
    const auto got = static_cast<std::size_t>(in_.gcount());
    raw_.resize(start + got);
    if (in_.bad()) {
        readError_ = errno;
        streamEnded_ = true;
    } else if (!in_.good()) {
        streamEnded_ = true;
    }
    return got > 0;
}

void Utf8Source::StartConverting(Utf8Converter::From from) {
    converter_ = std::make_unique<Utf8Converter>(from);
    encoding_ = from == Utf8Converter::From::Cp1251 ? TextEncoding::Cp1251 : TextEncoding::Utf16;
    bigEndian_ = from == Utf8Converter::From::Utf16Be;
    mode_ = Mode::Convert;
}

// The start of the list: its byte-order mark, and what it says.
void Utf8Source::Begin() {
    // One read may bring less than a whole mark: with a block of 1 it takes three. A shorter list
    // ends the loop when ReadRaw returns false.
    while (raw_.size() < Utf8Mark.size() && ReadRaw(blockSize_)) {
    }
    const std::string_view start(raw_);
    const auto drop = [&](std::string_view mark) {
        if (!start.starts_with(mark))
            return false;
        // The mark is skipped by position only, which keeps the view in start valid.
        rawPos_ = mark.size();
        byteOrderMark_ = true;
        return true;
    };
    switch (encoding_) {
    case TextEncoding::Detect:
        if (drop(Utf8Mark)) {
            encoding_ = TextEncoding::Utf8;
            mode_ = Mode::PassThrough;
        } else if (drop(Utf16LeMark)) {
            StartConverting(Utf8Converter::From::Utf16Le);
        } else if (drop(Utf16BeMark)) {
            StartConverting(Utf8Converter::From::Utf16Be);
        } else {
            mode_ = Mode::Undecided;
        }
        break;
    case TextEncoding::Utf8:
        drop(Utf8Mark);
        mode_ = Mode::PassThrough;
        break;
    case TextEncoding::Utf16:
        if (drop(Utf16BeMark)) {
            StartConverting(Utf8Converter::From::Utf16Be);
        } else {
            drop(Utf16LeMark); // without a mark, Windows' own order
            StartConverting(Utf8Converter::From::Utf16Le);
        }
        break;
    case TextEncoding::Cp1251:
        StartConverting(Utf8Converter::From::Cp1251);
        break;
    }
}

// max must be at least 1: when bytes pass through, a length of 0 is taken for the end and recorded
// by Stop.
Utf8Source::Status Utf8Source::Read(char* to, std::size_t max, std::size_t& length) {
    length = 0;
    if (stopped_ != Status::Data)
        return stopped_;
    if (mode_ == Mode::Start)
        Begin();
    if (mode_ == Mode::Convert)
        return Converted(to, max, length);

    // UTF-8, or ASCII so far: the bytes as they are.
    const bool fromRaw = rawPos_ < raw_.size();
    if (fromRaw) {
        length = std::min(max, raw_.size() - rawPos_);
        std::memcpy(to, raw_.data() + rawPos_, length);
        rawPos_ += length;
    } else if (!streamEnded_) {
        // With raw_ used up, bytes go straight into the caller's buffer without a second copy.
        errno = 0;
        in_.read(to, static_cast<std::streamsize>(max));
        length = static_cast<std::size_t>(in_.gcount());
        if (in_.bad())
            readError_ = errno;
        streamEnded_ = !in_.good();
    }
    if (mode_ == Mode::Undecided) {
        const std::size_t ascii = FindNonAscii(std::string_view(to, length));
        if (ascii < length) {
            // The bytes from the first one outside ASCII wait in raw_ for the decision.
            if (fromRaw) {
                // Hands back the bytes that were copied too far: of 10 copied with 7 ASCII, the
                // last 3 are put back for Decide.
                rawPos_ -= length - ascii;
            } else {
                // raw_ was already used up here, so overwriting it loses nothing.
                raw_.assign(to + ascii, length - ascii);
                rawPos_ = 0;
            }
            length = ascii;
            Decide();
            // Data must carry at least one byte, so an empty result reads again. Decide has left
            // Undecided, so this goes one level deep at most.
            return length > 0 ? Status::Data : Read(to, max, length);
        }
    }
    if (length > 0)
        return Status::Data;
    // Bytes that came before a failure were returned as Data first; the failure shows on the
    // following call.
    return Stop(in_.bad() ? Status::ReadFailed : Status::End);
}

// raw_ begins with the list's first byte outside ASCII: UTF-8 if the bytes there are.
void Utf8Source::Decide() {
    for (;;) {
        const std::string_view window = std::string_view(raw_).substr(rawPos_);
        const std::size_t bad = FindInvalidUtf8(window);
        const bool cutShort =
            bad != std::string_view::npos && !streamEnded_ && IsCutShortUtf8(window.substr(bad));
        // Each turn adds bytes or sets streamEnded_, and either one ends the wait, since a start
        // of more than three bytes isn't cut short.
        if (cutShort && bad == 0) {
            ReadRaw(blockSize_); // too little to tell yet
            continue;
        }
        // A cut after whole characters is just the block's edge: D0 96 D0 has bad = 2 and counts
        // as UTF-8. If the stream had ended there, the list would be CP1251.
        if (bad == std::string_view::npos || cutShort) {
            encoding_ = TextEncoding::Utf8;
            mode_ = Mode::PassThrough;
        } else {
            // rawPos_ still stands at the first byte outside ASCII, so conversion starts exactly
            // where the text given out so far stops.
            StartConverting(Utf8Converter::From::Cp1251);
        }
        return;
    }
}

Utf8Source::Status Utf8Source::Converted(char* to, std::size_t max, std::size_t& length) {
    // Not kept between calls. Text converted before the bad bytes is returned first; the next call
    // converts again from rawPos_, meets the same bytes with nothing before them, and stops.
    bool invalid = false;
    for (;;) {
        if (convertedPos_ < converted_.size()) {
            length = std::min(max, converted_.size() - convertedPos_);
            std::memcpy(to, converted_.data() + convertedPos_, length);
            convertedPos_ += length;
            return Status::Data;
        }
        converted_.clear();
        convertedPos_ = 0;
        if (invalid)
            return Stop(Status::Invalid);
        const Utf8Converter::Step step =
            converter_->Convert(std::string_view(raw_).substr(rawPos_), converted_);
        rawPos_ += step.Taken;
        invalid = step.Invalid;
        if (!converted_.empty() || invalid)
            continue;
        // What is left is nothing, or the start of a character: more bytes.
        if (!ReadRaw(blockSize_)) {
            // The system may give no errno, so the stream's own state is checked too.
            if (readError_ != 0 || in_.bad())
                return Stop(Status::ReadFailed);
            // A character cut short by the end of the list is no character.
            return Stop(rawPos_ < raw_.size() ? Status::Invalid : Status::End);
        }
    }
}

} // namespace vendaro::cli
