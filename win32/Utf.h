#pragma once

// UTF-8, the form of every text in the core and the window layer, to and from the UTF-16 of
// the Win32 W functions.

#include <string>
#include <string_view>

namespace vendaro::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

} // namespace vendaro::win32
