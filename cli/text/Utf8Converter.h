#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace vendaro::cli {

// Converts text in CP1251 or UTF-16 to UTF-8, a piece at a time. UTF-16 is read here, the
// same on every system; CP1251 goes through the system's own converter: iconv on Linux
// (glibc), MultiByteToWideChar on Windows.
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
    Step ConvertUtf16(std::string_view bytes, std::string& out);
    Step ConvertCp1251(std::string_view bytes, std::string& out);

    struct Cp1251Converter; // the system's, made for CP1251 alone
    From from_;
    std::unique_ptr<Cp1251Converter> cp1251_;
    std::u16string units_; // the code units of a UTF-16 piece
};

} // namespace vendaro::cli
