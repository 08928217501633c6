#pragma once

// Every text of a gang run that the user sees, in the words and the style of the planner's
// messages (plan/PlanTexts.h): Russian, a full stop at the end. UTF-8.

#include <string_view>

namespace vendaro::gang::texts {

// A job list's cells that do not read (the sides and the bleed take the calculator's own).
inline constexpr std::string_view BadQuantity = "Неправильный ввод (тираж).";
inline constexpr std::string_view BadOvers = "Неправильный ввод (сверх тиража).";

// Why a job cannot go into the gang, in the order the checks run (the copy's sides and the
// bleed take the planner's own messages).
inline constexpr std::string_view QuantityNotPositive = "Должно быть больше нуля (тираж).";
inline constexpr std::string_view NegativeOvers = "Не должно быть меньше нуля (сверх тиража).";
inline constexpr std::string_view DoesNotFit = "Макет с вылетом не помещается на лист.";

// Why there is no gang at all: more jobs than one gang takes.
inline constexpr std::string_view TooManyJobs = "Вне допустимого диапазона (заказов в сборке).";

// The text answer. The totals, each caption followed by a space and its value.
inline constexpr std::string_view CaptionSheets = "Листов всего:";
inline constexpr std::string_view CaptionLayouts = "Раскладок:";
inline constexpr std::string_view CaptionCost = "Стоимость в листах:";
// With a priced stock: the paper at its price and the layouts at theirs.
inline constexpr std::string_view CaptionMoneyCost = "Стоимость бумаги и раскладок:";
inline constexpr std::string_view CaptionLowerBound = "Нижняя граница листов:";
inline constexpr std::string_view CaptionGap = "Разница с границей:";
// A layout: "Раскладка 1, листов: 52", then a line a job: "Заказ 3: 13 шт. на листе".
inline constexpr std::string_view Layout = "Раскладка";
inline constexpr std::string_view LayoutSheets = ", листов:";
// After it, with spoilage or make-ready sheets: ", в печать: 239".
inline constexpr std::string_view LayoutSheetsToPrint = ", в печать:";
inline constexpr std::string_view Job = "Заказ";
inline constexpr std::string_view OnSheet = " шт. на листе";
// A job: "Заказ 3: напечатано 676 шт., сверх тиража 26 шт., сверх допустимого 6 шт."
inline constexpr std::string_view Printed = "напечатано";
inline constexpr std::string_view Overs = ", сверх тиража";
inline constexpr std::string_view OversBeyond = ", сверх допустимого";

// Said of a stock of which no press sheet takes every job of the list.
inline constexpr std::string_view NoSheetTakesEveryJob =
    "Ни один лист из запаса не берёт все заказы.";

// Said where the column generation stopped at its work limit: the bound holds, but the
// linear programme over every layout would give a higher one.
inline constexpr std::string_view BoundNotProved =
    "Граница доказана, но поиск раскладок остановлен пределом работы: она может быть ниже "
    "наилучшей.";

} // namespace vendaro::gang::texts
