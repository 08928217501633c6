#pragma once

class QWidget;

namespace vendaro::qt {

// What a window of the program is, for the window manager of an X11 desktop.
enum class WindowRole {
    MainWindow,  // a caption with the window menu, the close box and minimise; no resizing
    OwnedDialog, // a dialog frame with a caption only, no entry of its own in the taskbar
};

// Tells an X11 window manager the role of a window about to be shown, in the Motif hints
// (decorations as well as functions: without the decorations a window manager draws every
// caption button) and the window state. Call it each time before the window is shown: a
// window manager drops the window state when the window is hidden. Does nothing on other
// platforms, where Qt's own hints are all there is.
void TellWindowManager(QWidget* window, WindowRole role);

} // namespace vendaro::qt
