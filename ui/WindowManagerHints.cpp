/*
 * Writes the X11 window properties that say which frame and functions a window gets.
 * TellWindowManager picks a fixed set of values by role, stores it on the native window over Qt's
 * own connection, and for an owned dialog also adds the state that keeps it out of the taskbar.
 * Without the xcb header at build time, the function is an empty body.
 */
#include "WindowManagerHints.h"

#include <QGuiApplication>
#include <QWidget>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace vendaro::qt {

#if __has_include(<xcb/xcb.h>)

namespace {

// The Motif window-manager hints, as window managers read _MOTIF_WM_HINTS.
struct MotifWmHints {
    // The struct is sent as raw memory, so the order and 32-bit width of these five fields are the
    // property's format.
    std::uint32_t Flags = 0;
    std::uint32_t Functions = 0;
    std::uint32_t Decorations = 0;
    std::int32_t InputMode = 0;
    std::uint32_t Status = 0;
};
constexpr std::uint32_t HintsFunctions = 1u << 0;
constexpr std::uint32_t HintsDecorations = 1u << 1;
constexpr std::uint32_t FuncMove = 1u << 2;
constexpr std::uint32_t FuncMinimize = 1u << 3;
constexpr std::uint32_t FuncClose = 1u << 5;
constexpr std::uint32_t DecorBorder = 1u << 1;
constexpr std::uint32_t DecorTitle = 1u << 3;
constexpr std::uint32_t DecorMenu = 1u << 4;
constexpr std::uint32_t DecorMinimize = 1u << 5;

// Waits for the server's answer. A name the server does not know yet gets a new atom; a failed
// request gives XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The main window gets functions 4 + 8 + 32 = 44 and decorations 2 + 8 + 16 + 32 = 58, a dialog 4
// and 2 + 8 = 10.
MotifWmHints HintsFor(WindowRole role) {
    MotifWmHints hints;
    hints.Flags = HintsFunctions | HintsDecorations;
    if (role == WindowRole::MainWindow) {
        hints.Functions = FuncMove | FuncMinimize | FuncClose;
        hints.Decorations = DecorBorder | DecorTitle | DecorMenu | DecorMinimize;
    } else {
        // No close function either: window managers draw a close box for it.
        hints.Functions = FuncMove;
        hints.Decorations = DecorBorder | DecorTitle;
    }
    return hints;
}

} // namespace

void TellWindowManager(QWidget* window, WindowRole role) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return; // not on X11
    xcb_connection_t* connection = x11->connection();
    // winId makes the native window if there is none yet, so this works before the first show.
    const auto id = static_cast<xcb_window_t>(window->winId());

    const MotifWmHints hints = HintsFor(role);
    const xcb_atom_t motif = Atom(connection, "_MOTIF_WM_HINTS");
    // The length counts 32-bit items: 20 / 4 = 5.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motif, motif, 32, sizeof(hints) / 4,
                        &hints);

    if (role == WindowRole::OwnedDialog) {
        // Appended: Qt merges its own states (modal) with those already there.
        const xcb_atom_t skipTaskbar = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, Atom(connection, "_NET_WM_STATE"),
                            XCB_ATOM_ATOM, 32, 1, &skipTaskbar);
    }
    xcb_flush(connection);
}

#else

void TellWindowManager(QWidget*, WindowRole) {}

#endif

} // namespace vendaro::qt
