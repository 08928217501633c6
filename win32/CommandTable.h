#pragma once

// A window's commands as a table: which of its handlers a notification of which control
// runs. A window gives its rows once; RunCommand finds the row by the control's identifier.

#include "ControlTable.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace vendaro::win32 {

template <class Window> struct Command {
    std::string_view Control; // its name in the window's layout
    int Code;                 // the notification: BN_CLICKED, CBN_SELCHANGE, ...
    void (Window::*Handler)();
};

// Runs the handler of the row for a notification of the control with identifier `id`;
// false when no row has one.
template <class Window, std::size_t N>
bool RunCommand(Window& window, const std::array<Command<Window>, N>& commands, int id, int code) {
    for (const Command<Window>& command : commands) {
        if (command.Code == code && app::ControlId(window.Layout(), command.Control) == id) {
            (window.*command.Handler)();
            return true;
        }
    }
    return false;
}

} // namespace vendaro::win32
