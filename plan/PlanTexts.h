#pragma once

// Every text the planner shows to the user, in the words and the style of the calculate
// command's messages (core/Texts.h): Russian, Cyrillic letters only, a full stop at the end.
// UTF-8.

#include <string_view>

namespace vendaro::plan::texts {

// Why a job has no plan, in the order the checks run.
inline constexpr std::string_view BadSheet = "Должно быть больше нуля (лист, мм).";
inline constexpr std::string_view AcrossOutOfRange =
    "Вне допустимого диапазона (ширина листа без поля, мм).";
inline constexpr std::string_view AcrossNotPositive =
    "Должно быть больше нуля (ширина листа без поля, мм).";
inline constexpr std::string_view DownOutOfRange =
    "Вне допустимого диапазона (высота листа без поля, мм).";
inline constexpr std::string_view DownNotPositive =
    "Должно быть больше нуля (высота листа без поля, мм).";
inline constexpr std::string_view WidthNotPositive = "Должно быть больше нуля (ширина, мм).";
inline constexpr std::string_view HeightNotPositive = "Должно быть больше нуля (высота, мм).";
inline constexpr std::string_view NegativeGapAcross =
    "Не должно быть меньше нуля (зазор по горизонтали, мм).";
inline constexpr std::string_view NegativeGapDown =
    "Не должно быть меньше нуля (зазор по вертикали, мм).";
inline constexpr std::string_view NegativeBleed = "Не должно быть меньше нуля (вылет, мм).";
inline constexpr std::string_view GrownCopyOutOfRange =
    "Вне допустимого диапазона (макет с вылетом, мм).";
inline constexpr std::string_view TooManyCopies = "Вне допустимого диапазона (шт. на листе).";
// A plan is never made of a margin or a run below 0, which the window takes as they are.
inline constexpr std::string_view NegativeHorizField =
    "Не должно быть меньше нуля (горизонтальное поле, мм).";
inline constexpr std::string_view NegativeVertField =
    "Не должно быть меньше нуля (вертикальное поле, мм).";
inline constexpr std::string_view NegativeTopMargin =
    "Не должно быть меньше нуля (поле сверху, мм).";
inline constexpr std::string_view NegativeRightMargin =
    "Не должно быть меньше нуля (поле справа, мм).";
inline constexpr std::string_view NegativeBottomMargin =
    "Не должно быть меньше нуля (поле снизу, мм).";
inline constexpr std::string_view NegativeLeftMargin =
    "Не должно быть меньше нуля (поле слева, мм).";
inline constexpr std::string_view NegativeRun = "Не должно быть меньше нуля (всего).";

// Why the sheets to print, the parent sheets or the cost of a plan are not given.
inline constexpr std::string_view BadParentSheet = "Должно быть больше нуля (исходный лист, мм).";
inline constexpr std::string_view NoPressSheetOnParent =
    "Не должно равняться нулю (листов из исходного листа).";
inline constexpr std::string_view TooManyPressSheets =
    "Вне допустимого диапазона (листов из исходного листа).";
inline constexpr std::string_view SheetsToPrintOutOfRange =
    "Вне допустимого диапазона (листов в печать).";
inline constexpr std::string_view CostOutOfRange = "Вне допустимого диапазона (стоимость).";

// Said of a plan that the search had no time or room to prove the best.
inline constexpr std::string_view NotProved =
    "План лучший из найденных, но не доказано, что он наилучший.";

// Captions of the plan's lines in a text answer, beside the window's own four; each is
// followed by a space and the value in the result labels' style ("25 шт.", "4 (100 шт.)").
inline constexpr std::string_view CaptionPlanPerSheet = "По плану на листе:";
inline constexpr std::string_view CaptionPlanFullSheets = "Полных листов по плану:";
inline constexpr std::string_view CaptionPlanLeftOver = "Осталось по плану:";
inline constexpr std::string_view CaptionPlanGain = "Выигрыш плана:";

// The picture's title, after the number of copies.
inline constexpr std::string_view PictureTitle = " шт. на листе";

} // namespace vendaro::plan::texts
