#pragma once

// The one rule by which every answer escapes a string in JSON: the JSON library's. A quote
// and a backslash take a backslash; \b, \t, \n, \f and \r are written so; every other byte
// below 0x20 as \u00xx; all else, UTF-8 included, as it is. The single answers are dumped by
// the library itself; the rows of a job list are written by hand with JsonString, for speed,
// and a test holds the two to the same bytes.

#include <cstddef>
#include <string_view>

namespace vendaro::cli {

// The most bytes one byte of text takes escaped: "\u001f".
inline constexpr std::size_t JsonEscapedByteBytes = 6;

// Writes text quoted and escaped at `to`, which has room for
// text.size() * JsonEscapedByteBytes + 2 bytes; returns the end of what it wrote.
char* JsonString(char* to, std::string_view text);

} // namespace vendaro::cli
