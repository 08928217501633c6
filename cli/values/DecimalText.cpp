#include "DecimalText.h"

namespace vendaro::cli {

namespace {

constexpr int MaxDigits = 18; // every such number fits 64 bits

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of a group separator at the start of text: a space, a no-break space (U+00A0) or
// a narrow no-break space (U+202F), as spreadsheets group digits; 0 for none.
std::size_t GroupSeparator(std::string_view text) {
    if (text.substr(0, 1) == " ")
        return 1;
    if (text.substr(0, 2) == "\xC2\xA0")
        return 2;
    if (text.substr(0, 3) == "\xE2\x80\xAF")
        return 3;
    return 0;
}

} // namespace

std::optional<Decimal> ReadDecimal(std::string_view text, std::int32_t maxDecimals) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') + 1 - first);

    Decimal number;
    int digits = 0;
    const auto take = [&](char c) {
        number.Units = number.Units * 10 + (c - '0');
        return ++digits <= MaxDigits;
    };
    std::size_t at = 0;
    std::size_t groupDigits = 0; // digits since the last group separator
    bool grouped = false;
    while (at < text.size()) {
        if (IsDigit(text[at])) {
            if (!take(text[at++]))
                return std::nullopt;
            ++groupDigits;
            continue;
        }
        const std::size_t separator = GroupSeparator(text.substr(at));
        if (separator == 0)
            break;
        // Groups of three after the first, which has one to three digits.
        if (groupDigits == 0 || groupDigits > 3 || (grouped && groupDigits != 3))
            return std::nullopt;
        grouped = true;
        groupDigits = 0;
        at += separator;
    }
    if (digits == 0 || (grouped && groupDigits != 3))
        return std::nullopt;
    if (at < text.size() && (text[at] == ',' || text[at] == '.')) {
        ++at;
        for (; at < text.size() && IsDigit(text[at]); ++at) {
            if (!take(text[at]))
                return std::nullopt;
            ++number.Decimals;
        }
        if (number.Decimals == 0 || number.Decimals > maxDecimals)
            return std::nullopt;
    }
    if (at != text.size())
        return std::nullopt;
    return number;
}

} // namespace vendaro::cli
