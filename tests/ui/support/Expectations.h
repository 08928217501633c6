#pragma once

// What the window tests expect to see, in one place: taken from the core where the core
// owns the text, written out where the test is the independent check (the worked examples,
// the title).

#include "Texts.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <optional>

namespace uitest {

inline QString FromCore(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr qsizetype InputCapacity = 2147483647; // the input boxes set no length limit
constexpr qsizetype Megabyte = 1 << 20;         // the size of a hostile paste

// The application title, product name and short version, on both windows' boxes.
inline const QString Title = QStringLiteral("Vendaro 1.2");

// The rows of the format list.
inline const QStringList FormatTexts{FromCore(vendaro::texts::FormatA3),
                                     FromCore(vendaro::texts::FormatA4)};

// The five inputs in the order the calculation reads them: width, height, horizontal and
// vertical margin, run. InputTexts() and InputBoxes() use the same order.
inline const QStringList DefaultInputs{
    FromCore(vendaro::texts::DefaultWidth), FromCore(vendaro::texts::DefaultHeigth),
    FromCore(vendaro::texts::DefaultHorizField), FromCore(vendaro::texts::DefaultVertField),
    FromCore(vendaro::texts::DefaultTiraj)};

// The four results before a calculation: the two spellings of "не рассчитано".
inline const QStringList Placeholders{
    FromCore(vendaro::texts::NotCalculated1), FromCore(vendaro::texts::NotCalculated2),
    FromCore(vendaro::texts::NotCalculated1), FromCore(vendaro::texts::NotCalculated1)};

// The worked examples: the default layout (90 x 50, margins 4 and 4, run 100) on A3 and A4.
inline const QStringList WorkedA3{"24 шт.", "20 шт.", "4 (96 шт.)", "4 шт."};
inline const QStringList WorkedA4{"10 шт.", "12 шт.", "8 (96 шт.)", "4 шт."};

// What the calculation gives for `texts` (width, height, margins, run) on `format`.
struct Expected {
    std::optional<QStringList> results; // set when the run calculates
    QString message;                    // else the one message
    QLineEdit* focus = nullptr;         // and the main window's input box it names, if any
};
Expected Calculate(int format, const QStringList& texts);

} // namespace uitest
