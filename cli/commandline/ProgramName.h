#pragma once

#include <string_view>

namespace vendaro::cli {

// What starts every message of the calculator on standard error.
inline constexpr std::string_view MessagePrefix = "vendaro-calc: ";

// The calculator's name, as its help, its version line and its messages give it.
inline constexpr std::string_view ProgramName = MessagePrefix.substr(0, MessagePrefix.find(':'));

} // namespace vendaro::cli
