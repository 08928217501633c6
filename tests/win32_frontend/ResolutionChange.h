#pragma once

// What Windows tells a window of the program that moves to a monitor of another resolution,
// told by the tests instead (Wine moves no window between monitors of different resolutions):
// the size it asks the window to take there (WM_GETDPISCALEDSIZE), then the change with the
// rectangle it suggests (WM_DPICHANGED). The messages carry pointers; what they point to is
// placed at one address in the test and in the program, so that it is found whether the
// system copies it across or not.

#include "ProgramUnderTest.h"

#include <windows.h>

namespace win32test {

inline constexpr UINT DpiChanged = 0x02E0;    // WM_DPICHANGED
inline constexpr UINT DpiScaledSize = 0x02E4; // WM_GETDPISCALEDSIZE

// The size a window of the program takes at a resolution, as it tells the system; 0 x 0 if it
// gave none.
SIZE ScaledSize(const ProgramUnderTest& program, HWND window, int dpi);

// The change of resolution with the rectangle the system suggests; false if it was not taken.
bool SendDpiChange(const ProgramUnderTest& program, HWND window, int dpi, const RECT& suggested);

// Another resolution than the screen's, one that people use.
int OtherDpi();

// A window moved to a monitor of a resolution as the system would move it: at `at`, with the
// size the window asks for there. Gives the suggested rectangle.
RECT MoveToResolution(const ProgramUnderTest& program, HWND window, int dpi, POINT at);

} // namespace win32test
