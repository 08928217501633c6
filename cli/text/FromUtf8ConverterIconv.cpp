// CP1251 on systems with iconv (glibc's on Linux).

#include "FromUtf8Converter.h"
#include "Utf16.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace vendaro::cli {

struct FromUtf8Converter::Cp1251Converter {
    iconv_t Descriptor;
};

FromUtf8Converter::FromUtf8Converter(To to) : to_(to) {
    if (to != To::Cp1251)
        return;
    // No //TRANSLIT: a character CP1251 lacks is refused, never written as another.
    const iconv_t descriptor = iconv_open("CP1251", "UTF-8");
    if (descriptor == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv cannot convert UTF-8 to CP1251");
    cp1251_ = std::make_unique<Cp1251Converter>(Cp1251Converter{descriptor});
}

FromUtf8Converter::~FromUtf8Converter() {
    if (cp1251_)
        iconv_close(cp1251_->Descriptor);
}

bool FromUtf8Converter::ConvertCp1251(std::string_view utf8, std::string& out) {
    // A character of UTF-8 gives one byte of CP1251.
    const std::size_t start = out.size();
    out.resize(start + utf8.size());
    char* in = const_cast<char*>(utf8.data()); // iconv's signature; it does not write there
    std::size_t inLeft = utf8.size();
    char* to = out.data() + start;
    std::size_t toLeft = utf8.size();
    const std::size_t result = iconv(cp1251_->Descriptor, &in, &inLeft, &to, &toLeft);
    out.resize(static_cast<std::size_t>(to - out.data()));
    if (result != static_cast<std::size_t>(-1))
        return true;
    const std::string_view rest(in, inLeft);
    unfit_ = utf16::FindIllFormedUtf8(rest.substr(0, 4)) == 0 ? NotUtf8 : FirstCodePoint(rest);
    return false;
}

} // namespace vendaro::cli
