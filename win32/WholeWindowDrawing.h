#pragma once

// A window and every control in it drawn at once, each control as it draws itself whenever the
// system asks it to (its frame, WM_NCPAINT; its inside, WM_ERASEBKGND and WM_PRINTCLIENT on a
// canvas of its own, at the canvas's origin as the system's controls expect), its inside then
// put in its place in one device context of the whole window, the lowest of overlapping
// controls first; then nothing of it is left for the system to ask for.
//
// The window's first showing draws it so (TForm::ShowDrawnWhole): drawn control by control
// through the system, each control would keep a device context of the system's cache, and
// making the window an ordinary one again afterwards walks every such context (under Wine a
// round trip to its server each, 10 ms for the main window) before the window comes on the
// screen.

#include <windows.h>

namespace vendaro::win32 {

void DrawWholeWindow(HWND window);

// The whole window, as it is drawn, copied onto itself: under Wine the system then copies the
// whole of it to the screen at its next copy, not only what was drawn last (which, once the
// window is on the screen, would show a part of it before the rest).
void MarkWholeWindowDrawn(HWND window);

} // namespace vendaro::win32
