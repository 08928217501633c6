#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace vendaro::cli {

// The command-line arguments as UTF-8, after the program's name. On Windows they are read
// from the wide command line, since argv holds them in the system's ANSI code page.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Writes UTF-8 text to stdout or stderr. A Windows console gets it through the wide console
// API, whatever its code page; a file or a pipe gets the UTF-8 bytes. False when it fails.
bool WriteText(std::FILE* stream, std::string_view text);

} // namespace vendaro::cli
