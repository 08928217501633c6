#pragma once

#include <cstddef>
#include <string_view>

namespace vendaro::cli {

// Where text stops being UTF-8 (overlong forms, surrogates and values past U+10FFFF
// included), or npos when all of it is.
std::size_t FindInvalidUtf8(std::string_view text);

// Whether text is the start of a UTF-8 sequence that more bytes would complete.
bool IsCutShortUtf8(std::string_view text);

// Where the first byte outside ASCII stands in text, or text.size().
std::size_t FindNonAscii(std::string_view text);

// Whether text is ASCII without a NUL byte, which needs no closer look: one pass, eight bytes
// at a time.
bool IsAsciiWithoutNul(std::string_view text);

} // namespace vendaro::cli
