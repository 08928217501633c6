#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vendaro::plan {

// An amount of money, exactly: millionths of the currency's unit, with the decimals it was
// written with (12,50 has two), so that a cost is shown as its price was. No rounding is ever
// made: a price has at most MaxDecimals decimals, and a cost is a price times whole sheets.
struct Money {
    static constexpr std::int32_t MaxDecimals = 6;
    std::int64_t Millionths = 0;
    std::int32_t Decimals = 0;

    friend bool operator==(const Money&, const Money&) = default;
};

// The amount count times over; none where it passes 64 bits of millionths.
std::optional<Money> Times(const Money& each, std::int64_t count);

// The amount with its decimals after decimalSeparator: "1250,50", "3", "-0,125".
std::string MoneyText(const Money& amount, char decimalSeparator);

// The amount as the nearest double, for a JSON number.
double MoneyValue(const Money& amount);

} // namespace vendaro::plan
