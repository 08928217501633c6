#pragma once

// The texts a random user types and pastes into the input boxes, and the model of what an
// input box then holds: hostile pieces (what TextToInt reads, what it must refuse,
// look-alikes of both), numbers in every spelling the reader knows, and now and then a
// megabyte.

#include "Expectations.h"

#include <QString>

#include <random>
#include <vector>

namespace uitest {

// Qt shapes every change of script or font in a line as a run of its own, so a megabyte
// of mixed text costs seconds at each relayout of its box (the hostile-input benchmark
// times that one); the random mix of them stays shorter, still past Qt's usual 32767.
constexpr qsizetype MixedLength = 1 << 16;

class Random {
public:
    explicit Random(quint32 seed) : engine_(seed) {}
    int Below(int n) { return static_cast<int>(engine_() % static_cast<quint64>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }
    quint64 Raw() { return engine_(); }
    template <class T> T Pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
    }

private:
    std::mt19937_64 engine_;
};

// A short, printable account of a text for the action log.
QString Describe(const QString& text);

// Inserts `s` at `position` as a line input does: cut to what still fits.
QString InsertAt(const QString& text, qsizetype position, const QString& s);

// Backspace at the end, once per press: a surrogate pair goes as one character.
QString BackspacesAtEnd(QString text, int presses);

// A number in one of the spellings TextToInt reads, now and then out of range.
QString NumberText(Random& r);

// Empty, a number, or a string of hostile pieces; a pasted text may hold what no key types.
QString RandomText(Random& r, bool pasted);

// A text of a megabyte, or one that fills the input past Qt's usual limit.
QString HugeText(Random& r);

} // namespace uitest
