#include "Utf8Check.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace vendaro::cli {

std::size_t FindInvalidUtf8(std::string_view text) {
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t i = FindNonAscii(text);
    while (i < text.size()) {
        const unsigned char lead = byte(i);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The length of the sequence and the range of its second byte (RFC 3629).
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0; // no overlong form
            if (lead == 0xED)
                high = 0x9F; // no surrogate
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            if (lead == 0xF4)
                high = 0x8F; // nothing past U+10FFFF
        } else {
            return i;
        }
        if (text.size() - i < length || byte(i + 1) < low || byte(i + 1) > high)
            return i;
        for (std::size_t k = 2; k < length; ++k)
            if ((byte(i + k) & 0xC0) != 0x80)
                return i;
        i += length;
    }
    return std::string_view::npos;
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

} // namespace vendaro::cli
