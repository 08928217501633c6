#pragma once

// The pictures, glyphs and icon that the executable carries as resources. The JPEG pictures
// are decoded from memory with libjpeg, by the decoder the Linux program uses
// (jpeg/RgbDecoder.h); a missing or damaged picture gives no bitmap, and the window shows that
// picture empty and goes on working.
//
// Each picture and glyph comes at two sizes, NAME at the layout's and NAME_2X at twice its
// resolution; above 96 dpi the larger one is shown, brought to the size on the screen with
// the window layer's filter (ImageResampling.h).

#include "ImageResampling.h"
#include "WindowScaling.h"

#include <windows.h>

#include <cstddef>
#include <string_view>

namespace vendaro::win32 {

// A 32-bit top-down bitmap of a JPEG picture in memory, opaque; nullptr when it cannot be
// decoded. The caller owns the bitmap (DeleteObject). Any thread may call it.
HBITMAP DecodeJpeg(const void* bytes, std::size_t size);

// A JPEG picture stored as an RCDATA resource of the executable.
HBITMAP LoadPicture(const wchar_t* name);

// A picture of the layout's width x height for a resolution: the 1x resource (IMAGE1) where
// that size is shown at most as large, otherwise the 2x one (IMAGE1_2X), and the 1x one where
// the 2x one fails. Decoded on the spot: libjpeg takes about a millisecond for both pictures,
// less than a thread of their own costs to start.
HBITMAP LoadPictureFor(int dotsPerInch, const wchar_t* oneX, const wchar_t* twoX, int width,
                       int height);

// A button glyph (a BITMAP resource, NAME or NAME_2X, the nearest at least as large as the
// side it is shown at) and its transparent colour, that of its bottom-left pixel; onFace is
// the glyph at that side with that colour made transparent and the button face laid under,
// ready to draw.
struct Glyph {
    HBITMAP bitmap = nullptr; // as stored
    HBITMAP onFace = nullptr;
    COLORREF transparent = 0;
    int width = 0; // of onFace
    int height = 0;
};
Glyph LoadGlyph(const wchar_t* name, int side = 32);
void FreeGlyph(Glyph& glyph);

// A picture at another size, with the filter; nullptr if it cannot be made. The caller owns it.
HBITMAP ResampledBitmap(HBITMAP picture, int width, int height);

// The pixels of a bitmap, and a bitmap of pixels (the caller owns it; nullptr if it cannot be
// made).
app::Pixels PixelsOf(HBITMAP bitmap);
HBITMAP BitmapOf(const app::Pixels& pixels);

// The width and height of a bitmap.
SIZE BitmapSize(HBITMAP bitmap);

// A bitmap of 32 bits a pixel, its rows top down, whose pixels the program writes itself at
// *bits; nullptr when it cannot be made.
HBITMAP CreateCanvas(LONG width, LONG height, void** bits);

} // namespace vendaro::win32
