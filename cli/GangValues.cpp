/*
 * Reads the numbers of a gang run from text, answering nothing for text that does not fit.
 * ParseDecimal keeps a number as an exact integer ratio; the layout cost turns that into a double,
 * while a percentage of overs stays in integers so that rounding down is exact.
 */
#include "GangValues.h"

#include "TextToInt.h"

namespace vendaro::cli {

namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// "12,5" gives Units 125 and Scale 10. Digits are required on both sides of the separator, so "5."
// and ".5" are refused, as is anything left after the number, such as "1 2".
std::optional<Decimal> ParseDecimal(std::string_view text) {
    text = Trimmed(text);
    Decimal value;
    std::size_t at = 0, whole = 0, fraction = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at, ++whole)
        value.Units = value.Units * 10 + (text[at] - '0');
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        for (++at; at < text.size() && IsDigit(text[at]); ++at, ++fraction) {
            value.Units = value.Units * 10 + (text[at] - '0');
            value.Scale *= 10;
        }
        if (fraction == 0)
            return std::nullopt;
    }
    if (at != text.size() || whole == 0 || whole > 9 || fraction > 6)
        return std::nullopt;
    return value;
}

std::optional<double> ParseLayoutCost(std::string_view text) {
    const auto value = ParseDecimal(text);
    if (!value)
        return std::nullopt;
    return static_cast<double>(value->Units) / static_cast<double>(value->Scale);
}

std::optional<std::int64_t> ParseOvers(std::string_view text, std::int32_t quantity) {
    const std::string_view trimmed = Trimmed(text);
    if (!trimmed.empty() && trimmed.back() == '%') {
        // ParseDecimal trims again, which is what lets "2,5 %" keep a space before its sign.
        const auto share = ParseDecimal(trimmed.substr(0, trimmed.size() - 1));
        if (!share)
            return std::nullopt;
        // The share has been parsed by now, so a malformed one is refused whatever the quantity.
        if (quantity <= 0)
            return 0;
        // quantity * share / 100, rounded down, in 128 bits: up to 2^31 * 10^15.
        __extension__ typedef __int128 Wide;
        // For 2,5% of 1010 copies: 1010 * 25 / (100 * 10) = 25250 / 1000, giving 25.
        return static_cast<std::int64_t>(Wide{quantity} * share->Units /
                                         (Wide{100} * share->Scale));
    }
    if (const auto copies = TextToInt(text))
        return *copies;
    return std::nullopt;
}

} // namespace vendaro::cli
