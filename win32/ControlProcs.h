#pragma once

// The controls whose painting the program does itself, wholly or in part: the panel of the
// sheet diagram (a window class of the program's own), and group frames and labels whose bold
// the program strikes itself (see WindowFonts::SyntheticBold), which keep their system class
// and have its window procedure replaced.
//
// Panels and group frames hold controls of their own; the notifications of those controls
// are the window's business, so they go on to it.

#include <windows.h>

namespace vendaro::win32 {

// The window class of the panel, registered once (RegisterPanelClass).
inline constexpr wchar_t PanelClass[] = L"TPanel";
void RegisterPanelClass(HINSTANCE instance);

// A group frame, its caption struck `overstrike` more times (0: the system draws it).
void TakeOverGroupBox(HWND box, int overstrike);
// A label of the system's class whose bold text is struck `overstrike` more times (> 0).
void TakeOverBoldLabel(HWND label, int overstrike);

} // namespace vendaro::win32
