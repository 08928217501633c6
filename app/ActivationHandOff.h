#pragma once

// Which of the program's windows the activation goes on to when the desktop leaves it
// nowhere useful, and which window owns a message box: one rule for both front ends, which
// describe their windows by what they show of them. The windows are given oldest first, as
// the program made them; the first is the main window, and a newer one lies above an older
// one (the About window, owned by the main window, over it).

#include <cstddef>
#include <optional>
#include <span>

namespace vendaro::app {

struct WindowFacts {
    bool Visible = false;
    bool Enabled = false;
    bool Minimized = false;
};

// The window that is to get the activation: none while the active window (none: no window
// of the program's) is still visible and enabled; else the topmost one that is visible,
// enabled and not minimised, as the desktop hands the activation on to a disabled window's
// enabled owned window or to the owner of a window that went away; none if no window is so.
std::optional<std::size_t> ActivationHeir(std::optional<WindowFacts> active,
                                          std::span<const WindowFacts> windows);

// The owner of a message box: the program's focused window if it is visible; else the
// topmost visible and enabled window; else the main window if it is visible; else none (the
// box stands over the screen alone).
std::optional<std::size_t> MessageBoxOwner(std::optional<std::size_t> focused,
                                           std::span<const WindowFacts> windows);

} // namespace vendaro::app
