#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vendaro::cli {

// A decimal number as written: Units / 10^Decimals (12,50 is 1250 with 2 decimals).
struct Decimal {
    std::int64_t Units = 0;
    std::int32_t Decimals = 0;
};

// A number of 0 or more as people type it into a spreadsheet, for prices and shares: digits,
// grouped in threes by spaces or no-break spaces if need be ("1 234"), then a decimal comma or
// point and at most maxDecimals digits ("12,50", "0.125"); spaces around it are allowed. No
// sign, no exponent, and a comma between groups of three is read as the decimal comma, so
// "1,234.50" does not read. None where it passes 18 digits.
std::optional<Decimal> ReadDecimal(std::string_view text, std::int32_t maxDecimals);

} // namespace vendaro::cli
