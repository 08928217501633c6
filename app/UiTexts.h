#pragma once

// The texts of the user interface that the window layouts do not hold. UTF-8.

#include <exception>
#include <string>
#include <string_view>

namespace vendaro::app {

// The application title: product name, one space, the short version ("Vendaro 1.2").
// Caption of the main window, text of the taskbar entry, caption of every message box.
std::string Title();

// The About window's program name ("Vendaro") and version ("1.2").
std::string_view ProgramName();
std::string_view Version();

// The one button of the message box.
inline constexpr std::string_view OkCaption = "OK";

// The report of an error that carries no message of its own.
inline constexpr std::string_view UnknownError = "Неизвестная ошибка";

// The error report's full-stop rule: a full stop is appended when the message is not empty
// and its last character comes after "." in character order.
std::string WithFullStop(std::string_view message);

// The text of the error report for an error that escaped a handler: the message of a
// std::exception, or the unknown-error text for anything else, with the full-stop rule.
std::string ErrorReportText(const std::exception_ptr& error);

} // namespace vendaro::app
