#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace vendaro::cli {

// Converts text in CP1251 or UTF-16 to UTF-8, a piece at a time: with iconv on Linux (glibc);
// on Windows with MultiByteToWideChar for CP1251 and the program's own UTF-16 conversion.
class Utf8Converter {
public:
    enum class From { Cp1251, Utf16Le, Utf16Be };

    explicit Utf8Converter(From from);
    ~Utf8Converter();
    Utf8Converter(const Utf8Converter&) = delete;
    Utf8Converter& operator=(const Utf8Converter&) = delete;

    struct Step {
        std::size_t Taken = 0; // bytes of the input converted
        bool Invalid = false;  // the bytes after those are no character of the encoding
    };

    // Converts the whole characters at the front of bytes and appends their UTF-8 to out.
    // What it leaves is the start of a character that the next piece completes, or, when
    // Invalid, bytes that are no character.
    Step Convert(std::string_view bytes, std::string& out);

private:
    struct State; // the system converter's, with what it converts from
    std::unique_ptr<State> state_;
};

} // namespace vendaro::cli
