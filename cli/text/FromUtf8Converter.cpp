/*
 * Sends UTF-8 to the encoding picked at construction. UTF-16 is built here and appended to out,
 * while CP1251 goes to the platform's ConvertCp1251, the one path that can return false.
 * FirstCodePoint serves that path, naming the character it stopped at.
 */
#include "FromUtf8Converter.h"

#include "Utf16.h"

namespace vendaro::cli {

bool FromUtf8Converter::Convert(std::string_view utf8, std::string& out) {
    if (to_ == To::Cp1251)
        return ConvertCp1251(utf8, out);
    ConvertUtf16(utf8, out);
    return true;
}

void FromUtf8Converter::ConvertUtf16(std::string_view utf8, std::string& out) const {
    const std::u16string units = utf16::FromUtf8(utf8);
    const bool little = to_ == To::Utf16Le;
    const std::size_t start = out.size();
    out.resize(start + units.size() * 2);
    char* to = out.data() + start;
    for (const char16_t unit : units) {
        const auto low = static_cast<char>(unit & 0xFF);
        const auto high = static_cast<char>(unit >> 8);
        *to++ = little ? low : high;
        *to++ = little ? high : low;
    }
}

char32_t FirstCodePoint(std::string_view text) {
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte alone sets the length and the mask for its payload bits. D0 96 gives length 2,
    // D0 & 1F = 10, then 10 << 6 | 16 = U+0416.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length && i < text.size(); ++i)
        point = point << 6 | (static_cast<unsigned char>(text[i]) & 0x3Fu);
    return point;
}

} // namespace vendaro::cli
