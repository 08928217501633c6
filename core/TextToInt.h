#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vendaro {

// Reads a whole input text as a 32-bit signed integer, strictly:
//   leading spaces (code 32 only), at most one "+" or "-", then either decimal digits
//   or hexadecimal digits after "$", "x", "X" or "0x"/"0X", running to the end.
// Decimal must lie in [-2147483648, 2147483647]; hexadecimal must fit 32 bits and is read
// as a two's-complement pattern, which "-" negates modulo 2^32.
// Anything else gives nullopt, an out-of-range value included.
std::optional<std::int32_t> TextToInt(std::string_view text);

} // namespace vendaro
