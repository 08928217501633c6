#include "Utf16.h"

#include <cstddef>
#include <cstdint>

namespace vendaro::utf16 {

namespace {

// The code point that a sequence of FrontUtf8Sequence stands for, or U+FFFD.
char32_t CodePoint(std::string_view text, Utf8Sequence sequence) {
    if (!sequence.WellFormed)
        return ReplacementCharacter;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (sequence.Length == 1)
        return lead;
    char32_t point = lead & (0x7Fu >> sequence.Length);
    for (std::size_t i = 1; i < sequence.Length; ++i)
        point = point << 6 | (static_cast<unsigned char>(text[i]) & 0x3Fu);
    return point;
}

template <class Unit> std::basic_string<Unit> Utf8ToUtf16(std::string_view utf8) {
    std::basic_string<Unit> utf16;
    utf16.reserve(utf8.size());
    while (!utf8.empty()) {
        const Utf8Sequence sequence = FrontUtf8Sequence(utf8);
        const char32_t point = CodePoint(utf8, sequence);
        if (point < 0x10000) {
            utf16.push_back(static_cast<Unit>(point));
        } else {
            utf16.push_back(static_cast<Unit>(0xD800 + ((point - 0x10000) >> 10)));
            utf16.push_back(static_cast<Unit>(0xDC00 + ((point - 0x10000) & 0x3FF)));
        }
        utf8.remove_prefix(sequence.Length);
    }
    return utf16;
}

void AppendUtf8(char32_t point, std::string& out) {
    const auto put = [&out](std::uint32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (point < 0x80) {
        put(point);
    } else if (point < 0x800) {
        put(0xC0 | point >> 6);
        put(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        put(0xE0 | point >> 12);
        put(0x80 | (point >> 6 & 0x3F));
        put(0x80 | (point & 0x3F));
    } else {
        put(0xF0 | point >> 18);
        put(0x80 | (point >> 12 & 0x3F));
        put(0x80 | (point >> 6 & 0x3F));
        put(0x80 | (point & 0x3F));
    }
}

template <class Unit> std::string Utf16ToUtf8(std::basic_string_view<Unit> utf16) {
    std::string utf8;
    utf8.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const auto unit = static_cast<char32_t>(utf16[i]);
        if (IsHighSurrogate(unit) && i + 1 < utf16.size() &&
            IsLowSurrogate(static_cast<char32_t>(utf16[i + 1]))) {
            const auto second = static_cast<char32_t>(utf16[++i]);
            AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (second - 0xDC00), utf8);
        } else {
            const bool lone = IsHighSurrogate(unit) || IsLowSurrogate(unit);
            AppendUtf8(lone ? ReplacementCharacter : unit, utf8);
        }
    }
    return utf8;
}

} // namespace

std::u16string FromUtf8(std::string_view utf8) {
    return Utf8ToUtf16<char16_t>(utf8);
}

std::string ToUtf8(std::u16string_view utf16) {
    return Utf16ToUtf8(utf16);
}

#ifdef _WIN32
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::wstring Widen(std::string_view utf8) {
    return Utf8ToUtf16<wchar_t>(utf8);
}

std::string Narrow(std::wstring_view utf16) {
    return Utf16ToUtf8(utf16);
}
#endif

} // namespace vendaro::utf16
