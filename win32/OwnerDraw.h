#pragma once

// What the main window draws itself: its pictures, and its push buttons with a glyph beside
// the caption.

#include "Pictures.h"

#include <windows.h>

#include <string>

namespace vendaro::win32 {

// A picture at its natural size from the top-left corner, on the parent's colour (which the
// window gives, as to any label); nullptr leaves the control empty.
void DrawPicture(const DRAWITEMSTRUCT& item, HBITMAP picture);

// A push button: its glyph and caption together, centred, `gap` pixels apart (none without
// a glyph), a pixel down and right while pushed, and the focus rectangle. `captionExtent` is
// the caption's as the window measures it in the button's font.
void DrawGlyphButton(const DRAWITEMSTRUCT& item, const Glyph& glyph, const std::wstring& caption,
                     SIZE captionExtent, int gap);

} // namespace vendaro::win32
