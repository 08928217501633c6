#pragma once

// The encodings spreadsheets save job lists in, made here from UTF-8 independently of the
// calculator's converter, for the tests to write lists with.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace clitest {

// The code points of UTF-8 text (which the tests write themselves, so it is valid).
inline std::u32string CodePoints(const std::string& utf8) {
    std::u32string points;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t point = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k)
            point = point << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
        points.push_back(point);
        i += length;
    }
    return points;
}

// UTF-16 in either byte order, without a byte-order mark.
inline std::string Utf16(const std::string& utf8, bool bigEndian) {
    std::string bytes;
    const auto unit = [&](std::uint32_t u) {
        const char high = static_cast<char>(u >> 8);
        const char low = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    };
    for (const char32_t point : CodePoints(utf8)) {
        if (point < 0x10000) {
            unit(point);
        } else {
            unit(0xD800 + ((point - 0x10000) >> 10));
            unit(0xDC00 + ((point - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

// CP1251, for ASCII, the Cyrillic alphabet, the guillemets and the no-break space, which is all
// the tests write.
inline std::string Cp1251(const std::string& utf8) {
    std::string bytes;
    for (const char32_t point : CodePoints(utf8)) {
        if (point < 0x80)
            bytes += static_cast<char>(point);
        else if (point >= 0x410 && point <= 0x44F)
            bytes += static_cast<char>(0xC0 + (point - 0x410));
        else if (point == 0x401 || point == 0x451)
            bytes += static_cast<char>(point == 0x401 ? 0xA8 : 0xB8);
        else if (point == 0xAB || point == 0xBB || point == 0xA0)
            bytes += static_cast<char>(point);
        else
            throw std::invalid_argument("no CP1251 for this text in the tests");
    }
    return bytes;
}

} // namespace clitest
