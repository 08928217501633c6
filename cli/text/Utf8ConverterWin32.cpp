// CP1251 on Windows: the system's code page 1251.

#include "Utf16.h"
#include "Utf8Converter.h"

#include <windows.h>

#include <limits>
#include <vector>

namespace vendaro::cli {

struct Utf8Converter::Cp1251Converter {
    std::vector<wchar_t> Wide;
};

Utf8Converter::Utf8Converter(From from)
    : from_(from), cp1251_(from == From::Cp1251 ? std::make_unique<Cp1251Converter>() : nullptr) {}

Utf8Converter::~Utf8Converter() = default;

Utf8Converter::Step Utf8Converter::ConvertCp1251(std::string_view bytes, std::string& out) {
    // Pieces stay far below INT_MAX: the reader asks for a block at a time.
    bytes = bytes.substr(0, static_cast<std::size_t>(std::numeric_limits<int>::max() / 4));
    // 0x98 is the one byte that CP1251 leaves undefined; glibc's iconv refuses it, and so
    // does this converter, whatever the system's table makes of it.
    const std::size_t undefined = bytes.find('\x98');
    Step step;
    step.Taken = undefined == std::string_view::npos ? bytes.size() : undefined;
    step.Invalid = undefined != std::string_view::npos;
    if (step.Taken == 0)
        return step;
    std::vector<wchar_t>& wide = cp1251_->Wide;
    const int size = static_cast<int>(step.Taken);
    wide.resize(step.Taken);
    const int length = MultiByteToWideChar(1251, 0, bytes.data(), size, wide.data(), size);
    out += utf16::Narrow({wide.data(), static_cast<std::size_t>(length)});
    return step;
}

} // namespace vendaro::cli
