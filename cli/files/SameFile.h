#pragma once

#include <string>

namespace vendaro::cli {

// Whether two UTF-8 paths name one existing file (through links, other spellings, or on
// Windows another case), so that an output never replaces an input it is read from.
bool SameFile(const std::string& a, const std::string& b);

} // namespace vendaro::cli
