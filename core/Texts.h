#pragma once

// Every text the calculation shows to the user, in one place. UTF-8.
// Some words carry a Latin "c" (U+0063) inside a Russian word on purpose;
// the escapes below make that letter visible in the source.

#include <string_view>

namespace vendaro::texts {

// Entries of the paper-format list; the "A" is the Latin capital A.
inline constexpr std::string_view FormatA3 = "A3 (420, 297)";
inline constexpr std::string_view FormatA4 = "A4 (210, 297)";

// Input defaults.
inline constexpr std::string_view DefaultTiraj = "100";
inline constexpr std::string_view DefaultHorizField = "4";
inline constexpr std::string_view DefaultVertField = "4";
inline constexpr std::string_view DefaultWidth = "90";
inline constexpr std::string_view DefaultHeigth = "50";

// "не рассчитано" twice over, told apart by where the Latin c stands:
// placeholder 1 has Cyrillic es then Latin c, placeholder 2 the other way round.
inline constexpr std::string_view NotCalculated1 = "не рас"
                                                   "c"
                                                   "читано";
inline constexpr std::string_view NotCalculated2 = "не ра"
                                                   "c"
                                                   "считано";

// Messages of the calculate command, in the order its checks run.
inline constexpr std::string_view BadWidth = "Неправильный ввод (ширина, мм).";
inline constexpr std::string_view BadHeight = "Неправильный ввод (высота, мм).";
inline constexpr std::string_view BadHorizField = "Неправильный ввод (горизонтальное поле, мм).";
inline constexpr std::string_view BadVertField = "Неправильный ввод (вертикальное поле, мм).";
inline constexpr std::string_view ZeroWidth = "Ширина не должна равняться нулю.";
inline constexpr std::string_view ZeroHeight = "Высота не должна равняться нулю.";
inline constexpr std::string_view BadTiraj = "Неправильный ввод (всего).";
inline constexpr std::string_view NoCopyPerSheet = "Не должно равняться нулю (шт. на листе).";

// Pieces of the result texts.
inline constexpr std::string_view Pieces = " шт.";       // after a count
inline constexpr std::string_view PiecesOpen = " (";     // before the copies on full sheets
inline constexpr std::string_view PiecesClose = " шт.)"; // after them

// Captions of the result rows, as the main window shows them beside the values.
inline constexpr std::string_view CaptionPortrait = "Всего для портрета:";
inline constexpr std::string_view CaptionLandscape = "Всего для ландшафта:";
inline constexpr std::string_view CaptionFullSheets = "Полных листов:";
inline constexpr std::string_view CaptionLeftOver = "Осталось:";

} // namespace vendaro::texts
