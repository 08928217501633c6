#pragma once

// Runs an event handler so that no error leaves it: an error that escapes is handed to the
// front end's error report (its text made by ErrorReportText) and the program goes on.
// Win32 and Qt frames must never be unwound by a C++ exception.

#include "UiTexts.h"

#include <exception>
#include <string_view>

namespace vendaro::app {

class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    // Shows the report (a message box with a stop icon) and returns once it closed.
    virtual void ReportError(std::string_view text) = 0;
};

// Reports the error in hand; call it inside a catch block. An error of the report itself
// is dropped: there is nothing left to show it with.
inline void ReportCurrentError(ErrorReporter& reporter) noexcept {
    try {
        reporter.ReportError(ErrorReportText(std::current_exception()));
    } catch (...) {
    }
}

// Runs handler(); true when it ended without an error.
template <class Handler> bool RunGuarded(ErrorReporter& reporter, Handler&& handler) noexcept {
    try {
        handler();
        return true;
    } catch (...) {
        ReportCurrentError(reporter);
        return false;
    }
}

} // namespace vendaro::app
