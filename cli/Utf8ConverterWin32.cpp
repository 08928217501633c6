// The converter on Windows: the system's code page 1251, and UTF-16 read here.

#include "Utf16.h"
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
        out += utf16::Narrow({wide.data(), static_cast<std::size_t>(length)});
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
        if (utf16::IsHighSurrogate(unit)) {
            if (whole + 1 == units)
                break; // its partner comes with the next piece
            if (!utf16::IsLowSurrogate(wide[whole + 1])) {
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
    out += utf16::Narrow({wide.data(), whole});
    step.Taken = whole * 2;
    return step;
}

} // namespace vendaro::cli
