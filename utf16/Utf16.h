#pragma once

// UTF-8, the form of every text in the program, to and from UTF-16, the form of the Windows
// W functions and of job lists saved as Unicode text. The work is done by utfcpp (Debian's
// libutfcpp-dev), so that no text encoding is decoded by hand here.
//
// The conversion never stops and never drops a character; it keeps utfcpp's rule on bad
// input:
//   - UTF-8: a byte that starts no sequence (a continuation byte on its own, or F8..FF)
//     becomes one U+FFFD. A sequence cut short, an overlong form, an encoded surrogate or a
//     value past U+10FFFF becomes one U+FFFD for its first byte together with all the
//     continuation bytes that follow it.
//   - UTF-16: each lone surrogate becomes one U+FFFD.
// The text after a bad piece is converted as it stands.

#include <cstddef>
#include <string>
#include <string_view>

namespace vendaro::utf16 {

inline constexpr char16_t ReplacementCharacter = u'\uFFFD';

constexpr bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Where text stops being well-formed UTF-8 (RFC 3629: overlong forms, surrogates and values
// past U+10FFFF are not), at the first byte of the bad sequence, or npos when all of it is.
std::size_t FindIllFormedUtf8(std::string_view text);

std::u16string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

#ifdef _WIN32
// The same for wchar_t, which is a UTF-16 code unit on Windows.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
#endif

} // namespace vendaro::utf16
