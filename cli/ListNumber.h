#pragma once

#include <string>
#include <string_view>

namespace vendaro::cli {

// The numbers of a job list's cells. A cell is read as the window reads its text, and
// besides as a whole number the way spreadsheets write one: with a zero fraction ("50,00",
// "50.0") or with its digits in groups of three ("12 345", "1 234 567,00"), the groups apart by
// a space, a no-break space (U+00A0), a narrow no-break space (U+202F) or a thin space
// (U+2009); leading spaces and one sign as the window takes them. A real fraction ("90,5"),
// and three zeros after the comma or point ("1,000", a thousand where those group digits),
// stay the window's to answer.

// The plain form of such a whole number ("-12345") into plain; false when text is none.
bool PlainWholeNumber(std::string_view text, std::string& plain);

// Whether text may be a spreadsheet's whole number at all: the window's own forms have none
// of these bytes but the space (C2 and E2 lead the wide spaces). Checked first, byte by byte
// and inline: nearly every cell of a list has none.
inline bool MayBeSpreadsheetNumber(std::string_view text) {
    for (const char c : text)
        if (c == ',' || c == '.' || c == ' ' || c == '\xC2' || c == '\xE2')
            return true;
    return false;
}

// The text the calculation reads for a cell that may be a spreadsheet's number.
std::string_view SpreadsheetNumber(std::string_view cell, std::string& storage);

// The text the calculation reads for a cell of a number: the cell itself, unless the window
// refuses it and it is a spreadsheet's whole number, then that number's plain form (kept in
// storage, which the view then points into).
inline std::string_view ListNumber(std::string_view cell, std::string& storage) {
    return MayBeSpreadsheetNumber(cell) ? SpreadsheetNumber(cell, storage) : cell;
}

// The same for a cell of the gap: one number, or "HxV" with a number on each side of an x.
std::string_view ListGap(std::string_view cell, std::string& storage);

} // namespace vendaro::cli
