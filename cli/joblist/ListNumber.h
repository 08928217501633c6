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

// Whether text may be a spreadsheet's whole number at all: whether it has a byte below '0' (a
// comma, a point, a space; also a sign or a $, which the window reads itself) or outside
// ASCII (C2 and E2 lead the wide spaces). Checked first, with one comparison a byte, inline:
// nearly every cell of a list is digits alone.
inline bool MayBeSpreadsheetNumber(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(static_cast<unsigned char>(c) - '0') >= 0x50)
            return true;
    return false;
}

// Whether a cell of a number is read in another form than its own: when the window refuses
// it and it is a spreadsheet's whole number. plain then holds the form the window reads.
bool ReadsAsSpreadsheetNumber(std::string_view cell, std::string& plain);
inline bool ReadsAsListNumber(std::string_view cell, std::string& plain) {
    return MayBeSpreadsheetNumber(cell) && ReadsAsSpreadsheetNumber(cell, plain);
}

// The same for a cell of the gap: one number, or "HxV" with a number on each side of an x.
bool ReadsAsListGap(std::string_view cell, std::string& plain);

// The text the calculation reads for a cell of a number: the cell itself, or the plain form
// of a spreadsheet's whole number, kept in storage (the view then points into it).
inline std::string_view ListNumber(std::string_view cell, std::string& storage) {
    return ReadsAsListNumber(cell, storage) ? std::string_view(storage) : cell;
}
inline std::string_view ListGap(std::string_view cell, std::string& storage) {
    return ReadsAsListGap(cell, storage) ? std::string_view(storage) : cell;
}

} // namespace vendaro::cli
