// The converter on systems with iconv (glibc's on Linux).

#include "Utf8Converter.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace vendaro::cli {

struct Utf8Converter::State {
    iconv_t Descriptor;
};

Utf8Converter::Utf8Converter(From from) {
    const char* name = from == From::Cp1251    ? "CP1251"
                       : from == From::Utf16Le ? "UTF-16LE"
                                               : "UTF-16BE";
    const iconv_t descriptor = iconv_open("UTF-8", name);
    if (descriptor == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("iconv cannot convert ") + name + " to UTF-8");
    state_ = std::make_unique<State>(State{descriptor});
}

Utf8Converter::~Utf8Converter() {
    iconv_close(state_->Descriptor);
}

Utf8Converter::Step Utf8Converter::Convert(std::string_view bytes, std::string& out) {
    // A byte of CP1251 or two of UTF-16 give at most three bytes of UTF-8, a surrogate pair four.
    const std::size_t start = out.size();
    out.resize(start + bytes.size() * 3 + 4);
    char* in = const_cast<char*>(bytes.data()); // iconv's signature; it does not write there
    std::size_t inLeft = bytes.size();
    char* to = out.data() + start;
    std::size_t toLeft = out.size() - start;
    const std::size_t result = iconv(state_->Descriptor, &in, &inLeft, &to, &toLeft);
    const int error = errno;
    out.resize(static_cast<std::size_t>(to - out.data()));
    Step step;
    step.Taken = bytes.size() - inLeft;
    // EINVAL: an incomplete character at the end, for the next piece to complete.
    step.Invalid = result == static_cast<std::size_t>(-1) && error == EILSEQ;
    return step;
}

} // namespace vendaro::cli
