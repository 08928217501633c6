#pragma once

// The texts of the cut program, in the words and the style of the planner's (PlanTexts.h):
// Russian, Cyrillic letters only. UTF-8.
//
// A stroke as a cutter reads it, one line each:
//   Рез 1: 293 мм от упора, отходит обрезь 2 мм.
//   Рез 2: повернуть на четверть оборота, 416 мм от упора, отходит обрезь 2 мм.
//   Рез 5: 203 мм от упора, отходит кусок 90 × 412 мм (8 шт.), отложить.
//   Рез 9: взять кусок от реза 5, 362 мм от упора, отходит макет.

#include <string_view>

namespace vendaro::plan::texts {

// The count of strokes in a text answer, followed by a space and the number.
inline constexpr std::string_view CaptionPlanCuts = "Резов по плану:";
// Said of a program whose strokes the search had no work left to prove the fewest.
inline constexpr std::string_view CutsNotProved =
    "Резов меньше всего из найденных, но не доказано, что меньше нельзя.";
// Said instead of the strokes where there are more than an answer lists.
inline constexpr std::string_view CutsNotListed = "Резов слишком много, чтобы их перечислить.";
// Said where copies lie beyond the sheet's edges, which no knife reaches.
inline constexpr std::string_view CutsOffSheet = "Макеты выходят за край листа: резать нечего.";

// The parts of a stroke's line, in this order: its number, the piece taken up, the turn, the
// gauge, what comes off.
inline constexpr std::string_view CutStroke = "Рез";
inline constexpr std::string_view CutTakeUp = "взять кусок от реза";
inline constexpr std::string_view CutQuarterTurn = "повернуть на четверть оборота";
inline constexpr std::string_view CutHalfTurn = "повернуть на пол-оборота";
inline constexpr std::string_view CutFromGauge = "мм от упора";
inline constexpr std::string_view CutOffWaste = "отходит обрезь";
inline constexpr std::string_view CutOffCopy = "отходит макет";
inline constexpr std::string_view CutOffPiece = "отходит кусок";
inline constexpr std::string_view CutSetAside = "отложить";
inline constexpr std::string_view Millimetres = "мм";

// The picture's caption: "Лист: 297 × 420 мм; макет: 90 × 50 мм; на листе: 26 шт.; резов: 31."
inline constexpr std::string_view CaptionSheet = "Лист:";
inline constexpr std::string_view CaptionCopy = "макет:";
inline constexpr std::string_view CaptionCount = "на листе:";
inline constexpr std::string_view CaptionStrokes = "резов:";

} // namespace vendaro::plan::texts
