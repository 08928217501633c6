#pragma once

// The pictures, glyphs and icon that the executable carries as resources. The JPEG pictures
// are decoded from memory with libjpeg, by the decoder the Linux program uses
// (jpeg/RgbDecoder.h); a missing or damaged picture gives no bitmap, and the window shows that
// picture empty and goes on working.

#include <windows.h>

#include <cstddef>
#include <string_view>
#include <thread>

namespace vendaro::win32 {

// A 32-bit top-down bitmap of a JPEG picture in memory, opaque; nullptr when it cannot be
// decoded. The caller owns the bitmap (DeleteObject). Any thread may call it.
HBITMAP DecodeJpeg(const void* bytes, std::size_t size);

// A JPEG picture stored as an RCDATA resource of the executable.
HBITMAP LoadPicture(const wchar_t* name);

// The main window's two pictures (IMAGE1, IMAGE2), decoded on a thread of their own from
// the start, so that the decoding overlaps the building of the windows. Both are in place
// before the window is first drawn.
class PictureLoader {
public:
    PictureLoader();
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // "Image1" or "Image2", once decoded (nullptr if it could not be); the caller owns it.
    HBITMAP Take(std::string_view name);

private:
    void Join();

    std::thread worker_;
    HBITMAP image1_ = nullptr;
    HBITMAP image2_ = nullptr;
};

// A button glyph (a BITMAP resource) and its transparent colour, that of its bottom-left
// pixel; onFace is the glyph with that colour replaced by the button face, ready to draw.
struct Glyph {
    HBITMAP bitmap = nullptr;
    HBITMAP onFace = nullptr;
    COLORREF transparent = 0;
    int width = 0;
    int height = 0;
};
Glyph LoadGlyph(const wchar_t* name);
void FreeGlyph(Glyph& glyph);

// The width and height of a bitmap.
SIZE BitmapSize(HBITMAP bitmap);

// A bitmap of 32 bits a pixel, its rows top down, whose pixels the program writes itself at
// *bits; nullptr when it cannot be made.
HBITMAP CreateCanvas(LONG width, LONG height, void** bits);

} // namespace vendaro::win32
