#include "AnswerEncoder.h"

#include <cstdio>

namespace vendaro::cli {

namespace {

// "U+00D7".
std::string CodePointName(char32_t point) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(point));
    return name;
}

// Where the CSV row that holds the character at `character` (counted in characters) starts in
// utf8, a block of whole rows: after the last line end before it outside quotes.
std::size_t RowStart(std::string_view utf8, std::size_t character) {
    std::size_t rowStart = 0;
    bool quoted = false;
    for (std::size_t at = 0, characters = 0; at < utf8.size() && characters < character; ++at) {
        const char c = utf8[at];
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (c == '"')
            quoted = !quoted;
        else if (c == '\n' && !quoted)
            rowStart = at + 1;
    }
    return rowStart;
}

} // namespace

void AnswerEncoder::Decide() {
    decided_ = true;
    std::string_view mark;
    switch (list_.Encoding()) {
    case TextEncoding::Detect: // ASCII so far: UTF-8 reads it as it is
    case TextEncoding::Utf8:
        mark = list_.HadByteOrderMark() ? "\xEF\xBB\xBF" : "";
        break;
    case TextEncoding::Cp1251:
        converter_.emplace(FromUtf8Converter::To::Cp1251);
        break;
    case TextEncoding::Utf16:
        // Its mark even when the list had none: no reader need guess the byte order.
        converter_.emplace(list_.BigEndian() ? FromUtf8Converter::To::Utf16Be
                                             : FromUtf8Converter::To::Utf16Le);
        mark = list_.BigEndian() ? "\xFE\xFF" : "\xFF\xFE";
        break;
    }
    out_.write(mark.data(), static_cast<std::streamsize>(mark.size()));
}

bool AnswerEncoder::Out(std::string_view utf8) {
    if (!converter_) {
        out_.write(utf8.data(), static_cast<std::streamsize>(utf8.size()));
        return static_cast<bool>(out_);
    }
    converted_.clear();
    if (!converter_->Convert(utf8, converted_)) {
        // The rows before the one with the character go out whole; that one and the rest not.
        fault_ = "the answer cannot be written in CP1251, the encoding of the list: " +
                 (converter_->Unfit() == FromUtf8Converter::NotUtf8
                      ? std::string("it has bytes that are not UTF-8")
                      : "it has no " + CodePointName(converter_->Unfit()));
        const std::size_t unfit = converted_.size(); // CP1251 has a byte a character
        converted_.clear();
        converter_->Convert(utf8.substr(0, RowStart(utf8, unfit)), converted_);
        out_.write(converted_.data(), static_cast<std::streamsize>(converted_.size()));
        return false;
    }
    out_.write(converted_.data(), static_cast<std::streamsize>(converted_.size()));
    return static_cast<bool>(out_);
}

bool AnswerEncoder::Write(std::string_view block) {
    if (!decided_) {
        if (list_.Encoding() == TextEncoding::Detect && held_.size() + block.size() <= HoldBytes) {
            if (held_.empty())
                held_.reserve(HoldBytes); // once: the memory is taken as the answer fills it
            held_.append(block);
            return true;
        }
        Decide();
        if (!held_.empty() && !Out(held_))
            return false;
        held_ = std::string();
    }
    return Out(block);
}

bool AnswerEncoder::Finish() {
    if (decided_)
        return true;
    Decide();
    const bool written = held_.empty() || Out(held_);
    held_ = std::string();
    return written;
}

} // namespace vendaro::cli
