#pragma once

// Hostile pastes, one a row: a megabyte of one kind of text in one input box, with a short
// text that gives the same message. The hostile-input test checks what they give; the
// hostile-input benchmark times them against their short texts.

#include <QString>

#include <vector>

namespace uitest {

struct HostileCase {
    const char* name;
    int box; // in the order of InputBoxes(): width, height, horizontal, vertical margin, run
    QString huge;
    QString small;
    QString message;
};

const std::vector<HostileCase>& HostileCases();

// Texts for all five boxes, each filling its box to a megabyte, that read as the defaults.
QStringList FullBoxesOfDefaults();

} // namespace uitest
