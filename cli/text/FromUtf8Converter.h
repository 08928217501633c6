#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace vendaro::cli {

// Converts UTF-8 text into CP1251 or UTF-16, the way back of Utf8Converter: an answer goes
// out in the encoding its job list came in. UTF-16 is made by the program's one conversion
// (utfcpp), the same on every system; CP1251 by the system's own converter: iconv on Linux
// (glibc), WideCharToMultiByte on Windows.
class FromUtf8Converter {
public:
    enum class To { Cp1251, Utf16Le, Utf16Be };

    explicit FromUtf8Converter(To to);
    ~FromUtf8Converter();
    FromUtf8Converter(const FromUtf8Converter&) = delete;
    FromUtf8Converter& operator=(const FromUtf8Converter&) = delete;

    // Appends utf8 (whole characters) converted to out. False when a character has no place
    // in the encoding, which only CP1251 can lack: out then ends with what came before it, and
    // Unfit() is its code point, or NotUtf8 where the bytes are no UTF-8 (an argument's, on a
    // system that passes them as bytes).
    bool Convert(std::string_view utf8, std::string& out);
    char32_t Unfit() const { return unfit_; }
    static constexpr char32_t NotUtf8 = 0xFFFFFFFF;

private:
    bool ConvertCp1251(std::string_view utf8, std::string& out);
    void ConvertUtf16(std::string_view utf8, std::string& out) const;

    struct Cp1251Converter; // the system's, made for CP1251 alone
    To to_;
    std::unique_ptr<Cp1251Converter> cp1251_;
    char32_t unfit_ = 0;
};

// The code point of the UTF-8 character that text (well-formed) begins with.
char32_t FirstCodePoint(std::string_view text);

} // namespace vendaro::cli
