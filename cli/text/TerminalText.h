#pragma once

#include <string>
#include <string_view>

namespace vendaro::cli {

// Text from outside (a column name, a file name, an argument) made safe for a message on a
// terminal: control characters are shown as escapes instead of acting. Tab, CR and LF become
// \t, \r, \n; other C0 controls, DEL and bytes that are not UTF-8 \xHH; C1 controls \u0080 to
// \u009F. Everything else stays as it is.
std::string EscapeControls(std::string_view text);

} // namespace vendaro::cli
