/*
 * Writes one text as a quoted JSON string into the caller's buffer, byte by byte and with no check
 * of the room left.
 */
#include "JsonString.h"

namespace vendaro::cli {

char* JsonString(char* to, std::string_view text) {
    constexpr char Hex[] = "0123456789abcdef";
    constexpr char Short[] = {'b', 't', 'n', 0, 'f', 'r'}; // of 0x08 to 0x0d; 0x0b has none
    *to++ = '"';
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would fail the test
        // against 0x20 below, so the comparisons use the unsigned value.
        const auto byte = static_cast<unsigned char>(c);
        const char letter = byte >= 0x08 && byte <= 0x0d ? Short[byte - 0x08] : '\0';
        if (c == '"' || c == '\\') {
            *to++ = '\\';
            *to++ = c;
        } else if (byte >= 0x20) {
            *to++ = c;
        } else if (letter != '\0') {
            *to++ = '\\';
            *to++ = letter;
        } else {
            for (const char e : {'\\', 'u', '0', '0', Hex[byte >> 4], Hex[byte & 0xF]})
                *to++ = e;
        }
    }
    *to++ = '"';
    return to;
}

} // namespace vendaro::cli
