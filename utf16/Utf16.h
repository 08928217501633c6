#pragma once

// UTF-8, the form of every text in the program, to and from UTF-16, the form of the Windows
// W functions and of job lists saved as Unicode text. The conversion never stops and never
// drops a character: each ill-formed piece of the input (a byte that starts no UTF-8
// sequence, a sequence cut short, an overlong form, a surrogate or a value past U+10FFFF in
// UTF-8, a lone surrogate in UTF-16) becomes one U+FFFD, as Unicode recommends, and the text
// after it is converted as it stands.

#include <cstddef>
#include <string>
#include <string_view>

namespace vendaro::utf16 {

inline constexpr char16_t ReplacementCharacter = u'\uFFFD';

// The UTF-8 sequence at the front of text, which is not empty: a well-formed one (RFC 3629),
// or the ill-formed piece that one U+FFFD replaces, which is the longest start of some
// well-formed sequence that it begins with, or else its first byte alone.
struct Utf8Sequence {
    std::size_t Length;
    bool WellFormed;
};
constexpr Utf8Sequence FrontUtf8Sequence(std::string_view text) {
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {1, true};
    std::size_t length = 0;
    // The second byte's range narrows where a wider one would give an overlong form, a
    // surrogate or a value past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return {1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i == text.size() || byte(i) < low || byte(i) > high)
            return {i, false};
        low = 0x80;
        high = 0xBF;
    }
    return {length, true};
}

constexpr bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

std::u16string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

#ifdef _WIN32
// The same for wchar_t, which is a UTF-16 code unit on Windows.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
#endif

} // namespace vendaro::utf16
