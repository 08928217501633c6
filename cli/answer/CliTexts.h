#pragma once

// The calculator's own texts: messages for a job of a job list and captions of the answers,
// in the words and the style of the calculate command's (core/Texts.h). UTF-8.

#include <string_view>

namespace vendaro::cli::texts {

inline constexpr std::string_view BadFormat = "Неправильный ввод (формат).";
inline constexpr std::string_view BadSheet = "Неправильный ввод (лист, мм).";
inline constexpr std::string_view FormatAndSheet = "Формат и лист не должны задаваться вместе.";
inline constexpr std::string_view SheetWithStock =
    "Формат и лист не должны задаваться вместе со складом.";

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

// Captions of the press's figures (--spoilage, --makeready, --parent, --stock), after the
// plan's lines: the sheets to print, the press sheets a parent sheet gives, how they lie on
// it where the grain is set, the parent sheets, the paper's cost; and the cheapest stock.
inline constexpr std::string_view CaptionSheetsToPrint = "Листов в печать:";
inline constexpr std::string_view CaptionPerParent = "Печатных листов из исходного:";
inline constexpr std::string_view CaptionParentLie = "Печатные листы на исходном листе:";
inline constexpr std::string_view ParentLieAsItStands = "как он стоит";
inline constexpr std::string_view ParentLieTurned = "повёрнуты на четверть оборота";
inline constexpr std::string_view CaptionParentSheets = "Исходных листов:";
inline constexpr std::string_view CaptionCost = "Стоимость бумаги:";
inline constexpr std::string_view CaptionCheapest = "Дешевле всего:";

// Captions of the window's two counts worked out wide, where its 32 bits wrap them round.
inline constexpr std::string_view CaptionWidePortrait = "Всего для портрета без переполнения:";
inline constexpr std::string_view CaptionWideLandscape = "Всего для ландшафта без переполнения:";
// The line of an imposing run's answer that names the press sheet it wrote.
inline constexpr std::string_view CaptionImposed = "Спуск полос:";

} // namespace vendaro::cli::texts
