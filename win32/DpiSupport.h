#pragma once

// The screen resolution a window is shown at, on every Windows the program starts on.
//
// The program is per-monitor aware (version 2) where Windows knows of it (its manifest says
// so; Windows 10 1703 and later), and system aware below (Windows 7, 8): each window lays
// itself out for the resolution of the monitor it is on, and again when it moves to a monitor
// of another one (WM_DPICHANGED). The functions that tell a window's or a resolution's own
// metrics came with Windows 10; they are looked up when the program runs, not imported, so
// that the program still starts on Windows 7, which answers with the system's resolution.

#include <windows.h>

namespace vendaro::win32 {

// Per-monitor aware (v2) where the system has it, else system aware; for a start without the
// manifest that says so.
void BecomeDpiAware();

// The resolution of the monitor a window is on (the system's where it cannot be told).
int WindowDpi(HWND window);

// A window rectangle around a client rectangle at a resolution.
RECT OuterRect(const RECT& client, DWORD style, DWORD exStyle, int dpi);

// A system metric at a resolution (SM_CXEDGE, SM_CYCAPTION, SM_CXSMICON...).
int MetricAt(int index, int dpi);

// Windows' message of a window's new resolution, and of the size it asks the window to
// take there (both named here: the system's headers give them only for Windows 10 builds).
inline constexpr UINT DpiChangedMessage = 0x02E0;      // WM_DPICHANGED
inline constexpr UINT DpiScaledSizeMessage = 0x02E4;   // WM_GETDPISCALEDSIZE

} // namespace vendaro::win32
