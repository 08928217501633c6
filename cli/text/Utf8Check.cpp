#include "Utf8Check.h"

#include "Utf16.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace vendaro::cli {

std::size_t FindInvalidUtf8(std::string_view text) {
    // Most lists are ASCII, which the word-wide scan passes faster than a UTF-8 check can.
    const std::size_t ascii = FindNonAscii(text);
    const std::size_t bad = utf16::FindIllFormedUtf8(text.substr(ascii));
    return bad == std::string_view::npos ? bad : ascii + bad;
}

bool IsCutShortUtf8(std::string_view text) {
    if (text.empty() || text.size() > 3)
        return false;
    // Some continuation completes it when it is a true start: one of these three fits the
    // second byte of every lead.
    for (const char fill : {'\x80', '\x90', '\xA0'})
        for (std::size_t more = 1; text.size() + more <= 4; ++more)
            if (FindInvalidUtf8(std::string(text).append(more, fill)) == std::string_view::npos)
                return true;
    return false;
}

std::size_t FindNonAscii(std::string_view text) {
    std::size_t i = 0;
    // Eight bytes at a time while none has its top bit set.
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if ((word & 0x8080808080808080u) != 0)
            break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80)
        ++i;
    return i;
}

bool IsAsciiWithoutNul(std::string_view text) {
    // (w - 0x01..) | w has a top bit set in a byte that is 0 or has its own top bit set.
    constexpr std::uint64_t Ones = 0x0101010101010101u;
    constexpr std::uint64_t Tops = 0x8080808080808080u;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if (((word - Ones) | word) & Tops)
            return false;
    }
    for (; i < text.size(); ++i)
        if (text[i] == '\0' || static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    return true;
}

} // namespace vendaro::cli
