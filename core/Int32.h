#pragma once

// 32-bit two's-complement arithmetic as the calculation defines it:
// subtraction and multiplication wrap modulo 2^32, division truncates toward zero.
// Done through uint32_t so that no step is undefined behaviour in C++.

#include <cstdint>

namespace vendaro::int32 {

constexpr std::int32_t Sub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Whether Sub(a, b) wrapped round: the true difference lies outside 32 bits.
constexpr bool SubWraps(std::int32_t a, std::int32_t b) {
    return std::int64_t{a} - b != Sub(a, b);
}

constexpr std::int32_t Mul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// A 32-bit pattern negated: a sign read before a hexadecimal pattern or a magnitude.
constexpr std::int32_t Negate(std::uint32_t pattern) {
    return static_cast<std::int32_t>(0u - pattern);
}

// Precondition: b != 0. The one quotient that does not fit, INT32_MIN / -1, is given its
// wrapped value INT32_MIN (as the hardware's 2^31 would wrap) instead of trapping.
constexpr std::int32_t Div(std::int32_t a, std::int32_t b) {
    if (b == -1)
        return Negate(static_cast<std::uint32_t>(a));
    return a / b;
}

} // namespace vendaro::int32
