/*
 * Turns a spreadsheet's CSV text into stock entries. ReadStock skips empty rows up to the header,
 * ReadStockHeader maps each known column to its cell index, and ReadEntry reads the later rows
 * through that map. These two give trouble back as a string in a variant; ReadStock adds the line
 * number and stops at the first one, so a caller gets the whole list or one fault, never part of a
 * list.
 */
#include "StockList.h"

#include "CsvReader.h"
#include "DecimalText.h"
#include "PaperChoice.h"
#include "PlanValues.h"
#include "SheetName.h"
#include "TextToInt.h"

#include <algorithm>
#include <array>

namespace vendaro::cli {

namespace {

// The order must match ColumnNames, which is indexed by these values; Columns, the last, is their
// count and sizes the arrays.
enum StockColumn : std::size_t { Name, Width, Height, Price, Grain, Parent, Columns };
constexpr std::array<std::string_view, Columns> ColumnNames = {"name",  "width", "height",
                                                               "price", "grain", "parent"};
constexpr std::size_t Absent = static_cast<std::size_t>(-1);

// The text of a cell without the spaces and tabs around it.
std::string_view Trimmed(std::string_view cell) {
    const std::size_t first = cell.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return cell.substr(first, cell.find_last_not_of(" \t") + 1 - first);
}

// Folds only the ASCII letters of text, so lowerName must already be in lower case. The std::equal
// with four iterators compares the lengths too: "widths" is not "width".
bool SameNoCase(std::string_view text, std::string_view lowerName) {
    return std::equal(text.begin(), text.end(), lowerName.begin(), lowerName.end(),
                      [](char a, char b) {
                          return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
                      });
}

bool AllEmpty(const std::vector<std::string_view>& cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [](std::string_view cell) { return Trimmed(cell).empty(); });
}

std::string Quoted(std::string_view text) {
    return std::string("'").append(text).append("'");
}

// The header's columns, or what is wrong with it.
std::variant<std::array<std::size_t, Columns>, std::string>
ReadStockHeader(const std::vector<std::string_view>& cells) {
    std::array<std::size_t, Columns> at;
    at.fill(Absent);
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        for (std::size_t column = 0; column < Columns; ++column)
            if (SameNoCase(Trimmed(cells[cell]), ColumnNames[column])) {
                // Cells that differ only in case or outer spaces, such as "Price" and " price ",
                // name the same column and are refused.
                if (at[column] != Absent)
                    return "column " + Quoted(cells[cell]) + " named twice";
                at[column] = cell;
            }
    if (at[Name] == Absent || at[Price] == Absent)
        return std::string("the header names no column name and price (the columns are name, "
                           "width, height, price, grain, parent)");
    if ((at[Width] == Absent) != (at[Height] == Absent))
        return std::string("the header names one of width and height: name both or neither");
    return at;
}

// A side of the sheet: a text as the window reads it, spaces after it allowed, above 0.
std::optional<std::int32_t> Side(std::string_view cell) {
    // For a cell without any other character find_last_not_of gives npos, and npos + 1 wraps to 0,
    // so TextToInt gets an empty text.
    const auto side = TextToInt(cell.substr(0, cell.find_last_not_of(' ') + 1));
    if (!side || *side <= 0)
        return std::nullopt;
    return side;
}

// One row as a stock entry, or what is wrong with it.
std::variant<StockEntry, std::string> ReadEntry(const std::vector<std::string_view>& cells,
                                                const std::array<std::size_t, Columns>& at) {
    const auto cell = [&](StockColumn column) {
        // A column the header lacks reads like an empty cell, so the optional columns need no case
        // of their own below. The index is in range because ReadStock has checked the row's cell
        // count against the header's.
        return at[column] == Absent ? std::string_view{} : cells[at[column]];
    };
    StockEntry entry;
    entry.Name = std::string(Trimmed(cell(Name)));
    const std::string_view width = Trimmed(cell(Width));
    const std::string_view height = Trimmed(cell(Height));
    if (width.empty() && height.empty()) {
        const auto named = FindNamedSheet(entry.Name);
        if (!named)
            return "no width and height, and " + Quoted(entry.Name) + " names no known sheet";
        entry.Sheet = named->Size;
    } else {
        // One side alone also comes here: the name gives the sheet only where both cells are
        // empty.
        const auto across = Side(width);
        const auto down = Side(height);
        if (!across)
            return "width " + Quoted(cell(Width)) + " is not above 0 (mm)";
        if (!down)
            return "height " + Quoted(cell(Height)) + " is not above 0 (mm)";
        entry.Sheet = {*across, *down};
    }
    if (entry.Name.empty())
        entry.Name =
            std::to_string(entry.Sheet.ShortSide) + "x" + std::to_string(entry.Sheet.LongSide);

    const auto price = ReadDecimal(cell(Price), plan::Money::MaxDecimals);
    if (!price)
        return "price " + Quoted(cell(Price)) +
               " is no price of 0 or more (a decimal comma or point, at most 6 decimals)";
    // Brings the price to MaxDecimals places: "12,5", read as 125 with 1 decimal, is multiplied by
    // 10 five times and becomes 12500000. The builtin reports a product beyond 64 bits, where a
    // plain signed multiplication would be undefined.
    std::int64_t millionths = price->Units;
    for (std::int32_t i = price->Decimals; i < plan::Money::MaxDecimals; ++i)
        if (__builtin_mul_overflow(millionths, 10, &millionths))
            return "price " + Quoted(cell(Price)) + " is too high";
    entry.Price = {millionths, price->Decimals};

    // Trimmed first, so that a cell of spaces leaves the rule unset and does not fail as an
    // unknown one.
    if (const std::string_view grain = Trimmed(cell(Grain)); !grain.empty()) {
        entry.Grain = ParseGrain(grain);
        if (!entry.Grain)
            return "grain " + Quoted(cell(Grain)) + " is none of any, upright, turned";
    }
    if (const std::string_view parent = Trimmed(cell(Parent)); !parent.empty()) {
        entry.Parent = ParseSheet(parent);
        if (!entry.Parent)
            return "parent " + Quoted(cell(Parent)) +
                   " is neither a named sheet nor WxH with sides above 0 (mm)";
    }
    return entry;
}

} // namespace

std::variant<std::vector<StockEntry>, StockFault> ReadStock(std::istream& in) {
    CsvOptions options;
    options.Separator = std::nullopt;
    options.SeparatorLine = true;
    options.Encoding = TextEncoding::Detect;
    CsvReader reader(in, options);
    // A failed read has no line to point at, so it gets 0, and LoadStock then prints no line
    // number.
    const auto fault = [&] {
        return StockFault{reader.ReadFailed() ? 0 : reader.ErrorLine(), reader.ErrorText()};
    };

    CsvReader::Status status;
    while ((status = reader.Next()) == CsvReader::Status::Row && AllEmpty(reader.Cells())) {
    }
    if (status == CsvReader::Status::Error)
        return fault();
    if (status == CsvReader::Status::End)
        return StockFault{0, "no header row naming the columns"};
    const auto header = ReadStockHeader(reader.Cells());
    if (const auto* wrong = std::get_if<std::string>(&header))
        return StockFault{reader.RowLine(), *wrong};
    const auto& at = std::get<std::array<std::size_t, Columns>>(header);
    // Kept as a number, since Cells() gives another row after the next call of Next().
    const std::size_t width = reader.Cells().size();

    std::vector<StockEntry> stock;
    while ((status = reader.Next()) == CsvReader::Status::Row) {
        const std::vector<std::string_view>& cells = reader.Cells();
        if (AllEmpty(cells))
            continue;
        // Must come before ReadEntry, which indexes the cells by the header's positions. A longer
        // row is refused too, even where its extra cells are empty.
        if (cells.size() != width)
            return StockFault{reader.RowLine(), std::to_string(cells.size()) +
                                                    (cells.size() == 1 ? " cell" : " cells") +
                                                    " where the header names " +
                                                    std::to_string(width)};
        auto entry = ReadEntry(cells, at);
        if (const auto* wrong = std::get_if<std::string>(&entry))
            return StockFault{reader.RowLine(), *wrong};
        stock.push_back(std::move(std::get<StockEntry>(entry)));
    }
    // The loop also ends on an error; without this check the rows before it would pass for the
    // whole list.
    if (status == CsvReader::Status::Error)
        return fault();
    if (stock.empty())
        return StockFault{0, "no sheet in the stock list"};
    return stock;
}

} // namespace vendaro::cli
