/*
 * Builds megabyte-long texts for the input boxes: a table of pastes that give a message, each with
 * a short counterpart, and a set of padded defaults that give none.
 */
#include "HostileCases.h"

#include "Expectations.h"

#include <QStringList>

namespace uitest {

const std::vector<HostileCase>& HostileCases() {
    // Built on the first call and then shared, so the huge strings are made once. Each is exactly
    // Megabyte UTF-16 units: the emoji row repeats four units (a surrogate pair, a tab, a minus)
    // Megabyte / 4 times.
    static const std::vector<HostileCase> cases{
        {"digits in the width", 0, QString(Megabyte, QLatin1Char('9')), "9O",
         "Неправильный ввод (ширина, мм)."},
        {"zeros in the width", 0, QString(Megabyte, QLatin1Char('0')), "0",
         "Ширина не должна равняться нулю."},
        {"Cyrillic in the height", 1, QString(Megabyte, QChar(0x0416)), "Ж",
         "Неправильный ввод (высота, мм)."},
        {"zeros in the height", 1, QString(Megabyte, QLatin1Char('0')), "-0",
         "Высота не должна равняться нулю."},
        {"spaces in the horizontal margin", 2, QString(Megabyte, QLatin1Char(' ')), " ",
         "Неправильный ввод (горизонтальное поле, мм)."},
        {"hexadecimal digits in the vertical margin", 3,
         QLatin1Char('$') + QString(Megabyte - 1, QLatin1Char('F')), "$",
         "Неправильный ввод (вертикальное поле, мм)."},
        {"emoji and tabs in the run", 4, QStringLiteral("😀\t-").repeated(Megabyte / 4), "\t1",
         "Неправильный ввод (всего)."},
        {"signs in the run", 4, QString(Megabyte, QLatin1Char('-')), "--1",
         "Неправильный ввод (всего)."},
    };
    return cases;
}

QStringList FullBoxesOfDefaults() {
    QStringList texts;
    for (int i = 0; i < DefaultInputs.size(); ++i) {
        const QString& tail = DefaultInputs[i];
        const QChar pad = i % 2 == 0 ? QLatin1Char(' ') : QLatin1Char('0');
        // The padding goes in front, so the value stays at the end: a two-character default gets
        // 1048574 pad characters.
        texts << QString(Megabyte - tail.size(), pad) + tail;
    }
    return texts;
}

} // namespace uitest
