#pragma once

// The values a gang run reads beyond the planner's: the layout cost and a job's overs.

#include "Money.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vendaro::cli {

// --layout-cost: what one more layout costs, in sheets (or with a priced stock in money): a
// number of 0 or more as DecimalText.h reads it, with at most 6 decimals, exactly (a sheet's
// millionths, or money's). None where it does not read or passes 64 bits of millionths.
std::optional<plan::Money> ParseLayoutCost(std::string_view text);

// The overs a customer takes: copies as an input box reads them ("50", any sign: whether
// they may be below 0 is the planner's rule), or a share of the quantity ("10%", "2,5 %"),
// rounded down to whole copies. Nothing where the text is neither.
std::optional<std::int64_t> ParseOvers(std::string_view text, std::int32_t quantity);

} // namespace vendaro::cli
