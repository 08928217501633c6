#pragma once

// The program's icon, MAINICON, at the sizes the windows show it: in the caption (16 pixels
// at 96 dpi) and in the task switcher (32). MAINICON holds one 32-pixel image; at any other
// size it is brought there with the window layer's filter (app/ImageResampling.h), its mask
// becoming transparency first, rather than by the system's stretch, which keeps the darkest
// of the pixels it drops and makes the disc a dark blob at 16 pixels.

#include <windows.h>

namespace vendaro::win32 {

// MAINICON at side x side pixels, made once a size and kept while the program runs; nullptr
// if it cannot be made.
HICON MainIcon(int side);

} // namespace vendaro::win32
