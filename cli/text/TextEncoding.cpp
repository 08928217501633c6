/*
 * Lowercases a copy of the name and compares it whole with a fixed table, so surrounding spaces or
 * an unlisted alias give nullopt. Detect has no name here and is never returned.
 */
#include "TextEncoding.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace vendaro::cli {

std::optional<TextEncoding> ParseEncoding(std::string_view name) {
    std::string lower(name);
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char
    // parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array<std::pair<std::string_view, TextEncoding>, 6> Names = {{
        {"utf-8", TextEncoding::Utf8},
        {"utf8", TextEncoding::Utf8},
        {"utf-16", TextEncoding::Utf16},
        {"utf16", TextEncoding::Utf16},
        {"cp1251", TextEncoding::Cp1251},
        {"windows-1251", TextEncoding::Cp1251},
    }};
    for (const auto& [known, encoding] : Names)
        if (lower == known)
            return encoding;
    return std::nullopt;
}

} // namespace vendaro::cli
