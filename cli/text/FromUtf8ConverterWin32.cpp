// CP1251 on Windows: the system's code page 1251.

#include "FromUtf8Converter.h"
#include "Utf16.h"

#include <windows.h>

#include <limits>

namespace vendaro::cli {

struct FromUtf8Converter::Cp1251Converter {};

FromUtf8Converter::FromUtf8Converter(To to)
    : to_(to), cp1251_(to == To::Cp1251 ? std::make_unique<Cp1251Converter>() : nullptr) {}

FromUtf8Converter::~FromUtf8Converter() = default;

namespace {

// Whether the wide characters all have a byte of code page 1251 of their own: no best fit
// (which would write "a" for "ä"), no default character. U+0098 is refused as glibc's iconv
// refuses it, whatever the system's table makes of it: 0x98 is the byte CP1251 leaves
// undefined.
bool FitCp1251(std::wstring_view wide, std::string* out) {
    if (wide.empty())
        return true;
    if (wide.find(L'\u0098') != std::wstring_view::npos)
        return false;
    const int size = static_cast<int>(wide.size());
    std::string bytes(wide.size(), '\0');
    BOOL usedDefault = FALSE;
    const int length = WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, wide.data(), size,
                                           bytes.data(), size, nullptr, &usedDefault);
    if (usedDefault || length != size)
        return false;
    if (out)
        out->append(bytes);
    return true;
}

} // namespace

bool FromUtf8Converter::ConvertCp1251(std::string_view utf8, std::string& out) {
    // Blocks stay far below INT_MAX: an answer is converted a block at a time.
    const std::wstring wide = utf16::Widen(utf8);
    if (wide.size() <= static_cast<std::size_t>(std::numeric_limits<int>::max()) &&
        FitCp1251(wide, &out))
        return true;
    // Which character does not fit, and what comes before it.
    std::size_t at = 0;
    while (at < wide.size()) {
        const std::size_t length =
            utf16::IsHighSurrogate(wide[at]) && at + 1 < wide.size() ? 2 : 1;
        if (!FitCp1251(std::wstring_view(wide).substr(at, length), nullptr))
            break;
        at += length;
    }
    FitCp1251(std::wstring_view(wide).substr(0, at), &out);
    const std::string rest = utf16::Narrow(std::wstring_view(wide).substr(at));
    unfit_ = FirstCodePoint(rest);
    return false;
}

} // namespace vendaro::cli
