/*
 * Turns a typed layout cost and a typed overs value into integers without floating point. Decimals
 * arrive from ReadDecimal as units and a number of decimals and are scaled by powers of ten. Text
 * that does not read gives none, which callers can tell apart from a real 0.
 */
#include "GangValues.h"

#include "DecimalText.h"
#include "TextToInt.h"

namespace vendaro::cli {

namespace {

constexpr std::int32_t MaxDecimals = 6;

std::int64_t PowerOfTen(std::int32_t decimals) {
    std::int64_t power = 1;
    for (std::int32_t d = 0; d < decimals; ++d)
        power *= 10;
    return power;
}

} // namespace

std::optional<plan::Money> ParseLayoutCost(std::string_view text) {
    const auto value = ReadDecimal(text, plan::Money::MaxDecimals);
    if (!value)
        return std::nullopt;
    std::int64_t millionths = 0;
    // ReadDecimal has already capped Decimals, so the exponent is never negative. Eighteen digits
    // scaled up can pass 64 bits, hence the checked product.
    if (__builtin_mul_overflow(value->Units, PowerOfTen(plan::Money::MaxDecimals - value->Decimals),
                               &millionths))
        return std::nullopt;
    return plan::Money{millionths, value->Decimals};
}

std::optional<std::int64_t> ParseOvers(std::string_view text, std::int32_t quantity) {
    const std::size_t last = text.find_last_not_of(' ');
    if (last != std::string_view::npos && text[last] == '%') {
        const auto share = ReadDecimal(text.substr(0, last), MaxDecimals);
        if (!share)
            return std::nullopt;
        // Tested after the share is read, so unreadable text gives none even here.
        if (quantity <= 0)
            return 0;
        // quantity * share / 100, rounded down, in 128 bits: 31 bits times 18 digits.
        __extension__ typedef __int128 Wide;
        // The one division comes last, so no fraction is lost early: 250 copies at "2,5 %" give
        // 250 * 25 / (100 * 10) = 6.25, so 6.
        return static_cast<std::int64_t>(Wide{quantity} * share->Units /
                                         (Wide{100} * PowerOfTen(share->Decimals)));
    }
    if (const auto copies = TextToInt(text))
        return *copies;
    return std::nullopt;
}

} // namespace vendaro::cli
