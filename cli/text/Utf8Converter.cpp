#include "Utf8Converter.h"

#include "Utf16.h"

namespace vendaro::cli {

Utf8Converter::Step Utf8Converter::Convert(std::string_view bytes, std::string& out) {
    return from_ == From::Cp1251 ? ConvertCp1251(bytes, out) : ConvertUtf16(bytes, out);
}

// Whole code units in the byte order of the list; a surrogate pair stays whole. A lone
// surrogate is no character of UTF-16 here: the list is refused there, not mended.
Utf8Converter::Step Utf8Converter::ConvertUtf16(std::string_view bytes, std::string& out) {
    const std::size_t units = bytes.size() / 2;
    units_.resize(units);
    const bool little = from_ == From::Utf16Le;
    for (std::size_t i = 0; i < units; ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        units_[i] = static_cast<char16_t>(little ? first | second << 8 : first << 8 | second);
    }
    Step step;
    std::size_t whole = 0;
    while (whole < units) {
        const char16_t unit = units_[whole];
        if (utf16::IsHighSurrogate(unit)) {
            if (whole + 1 == units)
                break; // its partner comes with the next piece
            if (!utf16::IsLowSurrogate(units_[whole + 1])) {
                step.Invalid = true;
                break;
            }
            whole += 2;
        } else if (utf16::IsLowSurrogate(unit)) {
            step.Invalid = true;
            break;
        } else {
            ++whole;
        }
    }
    out += utf16::ToUtf8(std::u16string_view(units_).substr(0, whole));
    step.Taken = whole * 2;
    return step;
}

} // namespace vendaro::cli
