// CP1251 on systems with iconv (glibc's on Linux).

#include "Utf8Converter.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace vendaro::cli {

struct Utf8Converter::Cp1251Converter {
    iconv_t Descriptor;
};

Utf8Converter::Utf8Converter(From from) : from_(from) {
    if (from != From::Cp1251)
        return;
    const iconv_t descriptor = iconv_open("UTF-8", "CP1251");
    if (descriptor == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv cannot convert CP1251 to UTF-8");
    cp1251_ = std::make_unique<Cp1251Converter>(Cp1251Converter{descriptor});
}

Utf8Converter::~Utf8Converter() {
    if (cp1251_)
        iconv_close(cp1251_->Descriptor);
}

Utf8Converter::Step Utf8Converter::ConvertCp1251(std::string_view bytes, std::string& out) {
    // A byte of CP1251 gives at most three bytes of UTF-8.
    const std::size_t start = out.size();
    out.resize(start + bytes.size() * 3 + 4);
    char* in = const_cast<char*>(bytes.data()); // iconv's signature; it does not write there
    std::size_t inLeft = bytes.size();
    char* to = out.data() + start;
    std::size_t toLeft = out.size() - start;
    const std::size_t result = iconv(cp1251_->Descriptor, &in, &inLeft, &to, &toLeft);
    const int error = errno;
    out.resize(static_cast<std::size_t>(to - out.data()));
    Step step;
    step.Taken = bytes.size() - inLeft;
    step.Invalid = result == static_cast<std::size_t>(-1) && error == EILSEQ;
    return step;
}

} // namespace vendaro::cli
