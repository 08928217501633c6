/*
 * Turns input text into a 32-bit integer or nullopt. TextToInt strips spaces and sign, picks the
 * hexadecimal or decimal reader by prefix, and applies the sign last, because the two notations
 * treat range and negation differently.
 */
#include "TextToInt.h"

#include "Int32.h"

namespace vendaro {

namespace {

constexpr std::uint64_t Int32Limit = std::uint64_t{1} << 31; // magnitude of INT32_MIN

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::uint32_t> ReadHexPattern(std::string_view digits) {
    if (digits.empty())
        return std::nullopt;
    std::uint32_t pattern = 0;
    int significant = 0;
    for (char c : digits) {
        const int value = HexDigitValue(c);
        if (value < 0)
            return std::nullopt;
        // Leading zeros are not counted, so "$0000000001" still reads as 1.
        if (significant > 0 || value != 0)
            ++significant;
        if (significant > 8) // leading zeros aside, 32 bits hold eight digits
            return std::nullopt;
        pattern = (pattern << 4) | static_cast<std::uint32_t>(value);
    }
    return pattern;
}

// The magnitude of a decimal number, or nullopt when a character is no digit or the
// value already exceeds 2^31 (no 32-bit value is that large, whatever the sign).
std::optional<std::uint64_t> ReadDecimalMagnitude(std::string_view digits) {
    if (digits.empty())
        return std::nullopt;
    std::uint64_t magnitude = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        // Checked after each digit, so the magnitude is at most 2^31 before the next
        // multiplication and 64 bits cannot overflow, however long the text.
        if (magnitude > Int32Limit)
            return std::nullopt;
    }
    return magnitude;
}

} // namespace

std::optional<std::int32_t> TextToInt(std::string_view text) {
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos)
        return std::nullopt;

    bool negative = false;
    if (text[pos] == '-' || text[pos] == '+') {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::string_view body = text.substr(pos);

    std::string_view hexDigits;
    bool hex = false;
    // A prefix with nothing after it leaves hexDigits empty, which ReadHexPattern rejects.
    if (!body.empty() && (body[0] == '$' || body[0] == 'x' || body[0] == 'X')) {
        hex = true;
        hexDigits = body.substr(1);
    } else if (body.size() >= 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
        hex = true;
        hexDigits = body.substr(2);
    }

    if (hex) {
        const auto pattern = ReadHexPattern(hexDigits);
        if (!pattern)
            return std::nullopt;
        // The pattern is reinterpreted, not range-checked: "$FFFFFFFF" gives -1 and "-$FFFFFFFF"
        // gives 1.
        return negative ? int32::Negate(*pattern) : static_cast<std::int32_t>(*pattern);
    }

    const auto magnitude = ReadDecimalMagnitude(body);
    if (!magnitude)
        return std::nullopt;
    // A magnitude of exactly 2^31 is valid here: "-2147483648" negates to INT32_MIN.
    if (negative)
        return int32::Negate(static_cast<std::uint32_t>(*magnitude));
    // The reader lets 2^31 through for the negative case; without a minus it does not fit.
    if (*magnitude >= Int32Limit)
        return std::nullopt;
    return static_cast<std::int32_t>(*magnitude);
}

} // namespace vendaro
