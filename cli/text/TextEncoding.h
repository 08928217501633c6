#pragma once

#include <optional>
#include <string_view>

namespace vendaro::cli {

// The character encodings a job list may come in. Detect: a byte-order mark names UTF-8 or
// UTF-16; without one the list is UTF-8 while its bytes are, else CP1251.
enum class TextEncoding { Detect, Utf8, Utf16, Cp1251 };

// "utf-8", "utf-16" or "cp1251" (any case; also "utf8", "utf16", "windows-1251").
std::optional<TextEncoding> ParseEncoding(std::string_view name);

} // namespace vendaro::cli
