#pragma once

// The paper a print shop keeps, with its prices: a list as spreadsheets save it, read in any
// dialect that a job list may come in (CsvReader with a sep= line, the separator found, the
// encoding found). Its header names the columns name, width, height, price, grain and parent
// in any case, spaces around them allowed; other columns are let be.

#include "Money.h"
#include "PaperFormat.h"
#include "PlanInput.h"

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vendaro::cli {

struct StockEntry {
    std::string Name;                     // as the list gives it; its sides where it gives none
    SheetSize Sheet;                      // the press sheet, width across
    plan::Money Price;                    // of one press sheet
    std::optional<plan::GrainRule> Grain; // none: the command line's rule
    std::optional<SheetSize> Parent;      // the parent sheet it is cut from, if any
};

// Why a list is no stock: the line (0 where the list could not be read at all) and what.
struct StockFault {
    std::size_t Line = 0;
    std::string Text;
};

// Reads the list. Each row is one press sheet: its width and height (mm, read as the window
// reads a text, above 0), or none and a name that names a sheet (SRA3); its price (0 or more,
// a decimal comma or point, digits grouped by spaces if need be, at most Money::MaxDecimals
// decimals); its grain rule (any, upright, turned; empty: the command line's); its parent
// (a named sheet or WxH; empty: none). The header needs name and price, and width and height
// together if either; rows of empty cells are skipped. Any other fault stops the list.
std::variant<std::vector<StockEntry>, StockFault> ReadStock(std::istream& in);

} // namespace vendaro::cli
