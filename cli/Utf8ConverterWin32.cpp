// The converter on Windows: the system's code page 1251 and its UTF-8 conversion.

#include "Utf8Converter.h"

#include <windows.h>

#include <limits>
#include <vector>

namespace vendaro::cli {

struct Utf8Converter::State {
    From Source;
    std::vector<wchar_t> Wide;
};

Utf8Converter::Utf8Converter(From from) : state_(std::make_unique<State>(State{from, {}})) {}

Utf8Converter::~Utf8Converter() = default;

namespace {

bool IsHighSurrogate(wchar_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(wchar_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void AppendUtf8(const wchar_t* wide, std::size_t length, std::string& out) {
    if (length == 0)
        return;
    const int size = static_cast<int>(length);
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, size, nullptr, 0, nullptr, nullptr);
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(bytes));
    WideCharToMultiByte(CP_UTF8, 0, wide, size, out.data() + start, bytes, nullptr, nullptr);
}

} // namespace

Utf8Converter::Step Utf8Converter::Convert(std::string_view bytes, std::string& out) {
    // Pieces stay far below INT_MAX: the reader asks for a block at a time.
    bytes = bytes.substr(0, static_cast<std::size_t>(std::numeric_limits<int>::max() / 4));
    std::vector<wchar_t>& wide = state_->Wide;
    Step step;
    if (state_->Source == From::Cp1251) {
        // 0x98 is the one byte that CP1251 leaves undefined; glibc's iconv refuses it, and so
        // does this converter, whatever the system's table makes of it.
        const std::size_t undefined = bytes.find('\x98');
        step.Taken = undefined == std::string_view::npos ? bytes.size() : undefined;
        step.Invalid = undefined != std::string_view::npos;
        if (step.Taken == 0)
            return step;
        const int size = static_cast<int>(step.Taken);
        wide.resize(step.Taken);
        const int length = MultiByteToWideChar(1251, 0, bytes.data(), size, wide.data(), size);
        AppendUtf8(wide.data(), static_cast<std::size_t>(length), out);
        return step;
    }

    // UTF-16: whole code units in the byte order of the list; a surrogate pair stays whole.
    const std::size_t units = bytes.size() / 2;
    wide.resize(units);
    const bool little = state_->Source == From::Utf16Le;
    for (std::size_t i = 0; i < units; ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        wide[i] = static_cast<wchar_t>(little ? first | second << 8 : first << 8 | second);
    }
    std::size_t whole = 0;
    while (whole < units) {
        const wchar_t unit = wide[whole];
        if (IsHighSurrogate(unit)) {
            if (whole + 1 == units)
                break; // its partner comes with the next piece
            if (!IsLowSurrogate(wide[whole + 1])) {
                step.Invalid = true;
                break;
            }
            whole += 2;
        } else if (IsLowSurrogate(unit)) {
            step.Invalid = true;
            break;
        } else {
            ++whole;
        }
    }
    AppendUtf8(wide.data(), whole, out);
    step.Taken = whole * 2;
    return step;
}

} // namespace vendaro::cli
