#pragma once

// The pictures, glyphs and icon that the executable carries as resources. The JPEG pictures
// are decoded from memory with the Windows Imaging Component; a missing or damaged picture
// gives no bitmap, and the window shows that picture empty and goes on working.

#include <windows.h>

#include <cstddef>

namespace vendaro::win32 {

// A 32-bit top-down bitmap of a JPEG picture in memory; nullptr when it cannot be decoded.
// The caller owns the bitmap (DeleteObject).
HBITMAP DecodeJpeg(const void* bytes, std::size_t size);

// A JPEG picture stored as an RCDATA resource of the executable.
HBITMAP LoadPicture(const wchar_t* name);

// A button glyph (a BITMAP resource) and its transparent colour, that of its bottom-left pixel.
struct Glyph {
    HBITMAP bitmap = nullptr;
    COLORREF transparent = 0;
    int width = 0;
    int height = 0;
};
Glyph LoadGlyph(const wchar_t* name);

// The width and height of a bitmap.
SIZE BitmapSize(HBITMAP bitmap);

} // namespace vendaro::win32
