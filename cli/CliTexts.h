#pragma once

// The calculator's own texts: messages for a job of a job list and captions of the answers,
// in the words and the style of the calculate command's (core/Texts.h). UTF-8.

#include <string_view>

namespace vendaro::cli::texts {

inline constexpr std::string_view BadFormat = "Неправильный ввод (формат).";
inline constexpr std::string_view BadSheet = "Неправильный ввод (лист, мм).";
inline constexpr std::string_view FormatAndSheet = "Формат и лист не должны задаваться вместе.";

// A job list's cells of the plan's options that do not read.
inline constexpr std::string_view BadGap = "Неправильный ввод (зазор, мм).";
inline constexpr std::string_view BadBleed = "Неправильный ввод (вылет, мм).";
inline constexpr std::string_view BadGrain = "Неправильный ввод (направление волокон).";

// Captions of a text answer over several sheets (--sheets), each followed by a space and the
// sheet's name or the number: the sheet each part of the answer is about, the sheets the plan
// takes for the whole run, and the two sheets of the list that suit the run best.
inline constexpr std::string_view CaptionSheet = "Лист:";
inline constexpr std::string_view CaptionSheetsForRun = "Листов на тираж по плану:";
inline constexpr std::string_view CaptionLeastPaper = "Меньше всего бумаги на тираж:";
inline constexpr std::string_view CaptionFewestSheets = "Меньше всего листов на тираж:";
// Followed by the names of the sheets (a comma and a space between) whose plans are not proved
// the best: the search ran out of its work, or the whole answer's.
inline constexpr std::string_view CaptionUnproved = "Планы не доказаны наилучшими на листах:";

} // namespace vendaro::cli::texts
