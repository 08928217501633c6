#pragma once

// The sheets a print shop names instead of giving their sides: ISO A and B, SRA and RA, and
// the American sizes, each standing upright (its short side across).

#include "PaperFormat.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vendaro::cli {

struct NamedSheet {
    std::string_view Name; // as the answers write it: "SRA3", "Letter"
    SheetSize Size;
};

extern const std::array<NamedSheet, 27> NamedSheets;

// The text with each Cyrillic letter that looks like a Latin one, as a Russian keyboard types
// it (А, В, С, Р, Т and Х, in either case), turned into its Latin twin: "А4" is "A4", "297х420"
// is "297x420". Every other byte stays as it is.
std::string LatinLookAlikes(std::string_view text);

// The text with its look-alikes Latin, as LatinLookAlikes makes it, in buffer where it has
// any; else the text itself (a job list's cells are read a million a second: no copy of them).
std::string_view LatinText(std::string_view text, std::string& buffer);

// The text of a name as it is compared: its look-alikes Latin and the spaces that a
// spreadsheet's cell often ends with cut off ("А4 " is "A4"); in buffer where need be.
std::string_view NameText(std::string_view text, std::string& buffer);

// The named sheet that the text names in any case, with look-alikes and trailing spaces read
// as NameText reads them; none for any other text.
std::optional<NamedSheet> FindNamedSheet(std::string_view text);

} // namespace vendaro::cli
