#pragma once

// UTF-8, the form of every text in the program, to and from UTF-16, the form of the Windows
// W functions and of job lists saved as Unicode text. The conversion never stops and never
// drops a character: each ill-formed piece of the input (a byte that starts no UTF-8
// sequence, a sequence cut short, an overlong form, a surrogate or a value past U+10FFFF in
// UTF-8, a lone surrogate in UTF-16) becomes one U+FFFD, as Unicode recommends, and the text
// after it is converted as it stands.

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

std::u16string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

#ifdef _WIN32
// The same for wchar_t, which is a UTF-16 code unit on Windows.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
#endif

} // namespace vendaro::utf16
