#pragma once

// The values a gang run reads beyond the planner's: the layout cost and a job's overs.

#include <cstdint>
#include <optional>
#include <string_view>

namespace vendaro::cli {

// A number of 0 or more: digits, and a fraction after a point or a comma ("20", "12.5",
// "12,5"), with spaces around it; at most 9 digits before the fraction and 6 in it. The
// value is Units / Scale.
struct Decimal {
    std::int64_t Units = 0;
    std::int64_t Scale = 1;
};
std::optional<Decimal> ParseDecimal(std::string_view text);

// --layout-cost: what one more layout costs, in sheets.
std::optional<double> ParseLayoutCost(std::string_view text);

// The overs a customer takes: copies as an input box reads them ("50", any sign: whether
// they may be below 0 is the planner's rule), or a share of the quantity ("10%", "2,5 %"),
// rounded down to whole copies. Nothing where the text is neither.
std::optional<std::int64_t> ParseOvers(std::string_view text, std::int32_t quantity);

} // namespace vendaro::cli
