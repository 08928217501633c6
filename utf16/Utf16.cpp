#include "Utf16.h"

#include <utf8.h>

#include <iterator>

namespace vendaro::utf16 {

namespace {

template <class Unit> std::basic_string<Unit> Utf8ToUtf16(std::string_view utf8) {
    // utfcpp's utf8to16 throws on bad input, so the bad pieces become U+FFFD first; text that
    // is already well-formed (nearly all of it) is not copied for that. What is converted is
    // then well-formed, so the unchecked form need not check it a second time.
    std::string mended;
    if (!utf8::is_valid(utf8.begin(), utf8.end())) {
        mended = utf8::replace_invalid(utf8);
        utf8 = mended;
    }
    std::basic_string<Unit> utf16;
    utf16.reserve(utf8.size());
    utf8::unchecked::utf8to16(utf8.begin(), utf8.end(), std::back_inserter(utf16));
    return utf16;
}

// utfcpp's utf16to8 throws on a lone surrogate and has no form that replaces it, so the runs
// between lone surrogates go to utfcpp and each lone surrogate becomes U+FFFD here.
template <class Unit> std::string Utf16ToUtf8(std::basic_string_view<Unit> utf16) {
    std::string utf8;
    utf8.reserve(utf16.size());
    const auto out = std::back_inserter(utf8);
    std::size_t run = 0;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const auto unit = static_cast<char32_t>(utf16[i]);
        if (IsHighSurrogate(unit) && i + 1 < utf16.size() &&
            IsLowSurrogate(static_cast<char32_t>(utf16[i + 1]))) {
            ++i; // a pair: utfcpp converts it with its run
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            utf8::utf16to8(utf16.begin() + run, utf16.begin() + i, out);
            utf8::append(ReplacementCharacter, out);
            run = i + 1;
        }
    }
    utf8::utf16to8(utf16.begin() + run, utf16.end(), out);
    return utf8;
}

} // namespace

std::size_t FindIllFormedUtf8(std::string_view text) {
    return utf8::find_invalid(text);
}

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
