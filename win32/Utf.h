#pragma once

// The front end's names for the conversion of its texts, UTF-8 everywhere else, to and from
// the UTF-16 of the W functions (utf16/Utf16.h).

#include "Utf16.h"

namespace vendaro::win32 {

using utf16::Narrow;
using utf16::Widen;

} // namespace vendaro::win32
