#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vendaro {

// One row of the paper-format table. The arithmetic reads only the two sides;
// ListText is what the format list shows.
struct PaperFormat {
    std::string_view ListText;
    std::int32_t ShortSide; // mm, runs horizontally: the sheet stands upright
    std::int32_t LongSide;  // mm, runs vertically
};

// The format list of the main window shows these rows in this order;
// a row's index is its position in that list. Row 0 (A3) is the default.
extern const std::array<PaperFormat, 2> PaperFormats;

// A sheet as the arithmetic sees it: standing upright, ShortSide across and LongSide down.
// A sheet given by its sides (not from the table) puts its horizontal side in ShortSide
// and its vertical side in LongSide, whichever is the longer.
struct SheetSize {
    std::int32_t ShortSide; // mm, horizontal
    std::int32_t LongSide;  // mm, vertical
};

// The sides of row formatIndex; any index outside the table (no row selected
// included) gives a sheet of 0 by 0, which is no error.
SheetSize SetSheetSize(std::int32_t formatIndex);

// The list text of row formatIndex, or the empty text for an index outside the table.
std::string_view FormatListText(std::int32_t formatIndex);

} // namespace vendaro
