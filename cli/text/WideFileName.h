#pragma once

#ifdef _WIN32

#include "Utf16.h"
#include "Utf8Check.h"

#include <optional>
#include <string>
#include <string_view>

namespace vendaro::cli {

// A file's UTF-8 name as the W functions take it. Bytes that are not UTF-8 are no name that
// Windows can take: they give none, since a guess at them could name another file.
inline std::optional<std::wstring> WideFileName(std::string_view utf8) {
    if (FindInvalidUtf8(utf8) != std::string_view::npos)
        return std::nullopt;
    return utf16::Widen(utf8);
}

} // namespace vendaro::cli

#endif
