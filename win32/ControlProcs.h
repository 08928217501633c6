#pragma once

// The controls whose painting the program does itself, wholly or in part: the panel of the
// sheet diagram (a window class of the program's own), and the group frames and bold labels,
// whose bold the program may strike itself (WindowFonts::StrikeOf), which keep their system
// class and have its window procedure replaced.
//
// Panels and group frames hold controls of their own; the notifications of those controls
// are the window's business, so they go on to it.

#include <windows.h>

namespace vendaro::win32 {

// The window class of the panel, registered once (RegisterPanelClass).
inline constexpr wchar_t PanelClass[] = L"TPanel";
void RegisterPanelClass(HINSTANCE instance);

// A group frame: its caption drawn by the program where its font is a struck bold, by the
// system otherwise. The font may change (a new resolution).
void TakeOverGroupBox(HWND box);
// A bold label of the system's class, drawn by the program as WindowFonts::DrawLine draws.
void TakeOverBoldLabel(HWND label);

} // namespace vendaro::win32
