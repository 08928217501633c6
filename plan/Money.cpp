#include "Money.h"

#include <charconv>

namespace vendaro::plan {

namespace {
constexpr std::int64_t PerUnit = 1'000'000;
} // namespace

std::optional<Money> Times(const Money& each, std::int64_t count) {
    std::int64_t total = 0;
    if (__builtin_mul_overflow(each.Millionths, count, &total))
        return std::nullopt;
    return Money{total, each.Decimals};
}

std::string MoneyText(const Money& amount, char decimalSeparator) {
    // Worked out on the magnitude as unsigned: the most negative amount has no positive twin.
    const bool negative = amount.Millionths < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(amount.Millionths)
                                             : static_cast<std::uint64_t>(amount.Millionths);
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / PerUnit);
    if (amount.Decimals > 0) {
        std::string fraction = std::to_string(magnitude % PerUnit);
        fraction.insert(0, Money::MaxDecimals - fraction.size(), '0');
        text.push_back(decimalSeparator);
        text += fraction.substr(0, static_cast<std::size_t>(amount.Decimals));
    }
    return text;
}

double MoneyValue(const Money& amount) {
    // Through the exact decimal text, so that 0.1 is the double nearest to a tenth (and in no
    // locale's own way of writing numbers).
    Money all = amount;
    all.Decimals = Money::MaxDecimals;
    const std::string text = MoneyText(all, '.');
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace vendaro::plan
