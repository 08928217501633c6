#pragma once

// The calculator's own messages for a job of a job list, in the words and the style of the
// calculate command's messages (core/Texts.h). UTF-8.

#include <string_view>

namespace vendaro::cli::texts {

inline constexpr std::string_view BadFormat = "Неправильный ввод (формат).";
inline constexpr std::string_view BadSheet = "Неправильный ввод (лист, мм).";
inline constexpr std::string_view FormatAndSheet = "Формат и лист не должны задаваться вместе.";

} // namespace vendaro::cli::texts
