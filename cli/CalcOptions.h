#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vendaro::cli {

// One calculation as asked for on the command line; every text starts at the
// main window's default and is later read exactly as that input box's text would be.
struct CalcRequest {
    std::int32_t FormatIndex = 0;
    std::string Width;
    std::string Height;
    std::string HorizField;
    std::string VertField;
    std::string Tiraj;
    bool Json = false;
};

// --help or --version: print Text and stop with status 0.
struct InfoRequest {
    std::string Text;
};

// The command line was wrong: Text says what, in one line.
struct UsageError {
    std::string Text;
};

using ParsedCommandLine = std::variant<CalcRequest, InfoRequest, UsageError>;

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

} // namespace vendaro::cli
