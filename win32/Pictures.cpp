/*
 * Turns the executable's image resources into GDI bitmaps and carries pixels between GDI and the
 * resampling code. JPEG bytes are found in the module, decoded to RGB and rewritten into a new
 * canvas; a glyph goes from its stored bitmap to a pixel array, through the filter and onto the
 * button colour, then back to a bitmap. The canvas has 32 bits a pixel and rows top down, which
 * lets whole images be copied as one block. Failure travels along these steps as a null handle or
 * an empty pixel array.
 */
#include "Pictures.h"

#include "RgbDecoder.h"
#include "WindowHelpers.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace vendaro::win32 {

namespace {
// Points into the loaded module itself, so it is not freed and stays valid as long as the module
// is loaded.
struct ResourceBytes {
    const void* bytes = nullptr;
    DWORD size = 0;
};

ResourceBytes FindPicture(const wchar_t* name) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(module, name, MAKEINTRESOURCEW(10)); // RT_RCDATA
    if (!resource)
        return {};
    HGLOBAL loaded = LoadResource(module, resource);
    return {loaded ? LockResource(loaded) : nullptr, SizeofResource(module, resource)};
}
} // namespace

HBITMAP DecodeJpeg(const void* bytes, std::size_t size) {
    const jpeg::RgbPicture picture = jpeg::DecodeRgb(bytes, size);
    if (picture.Empty())
        return nullptr;
    void* bits = nullptr;
    HBITMAP bitmap = CreateCanvas(picture.Width, picture.Height, &bits);
    if (!bitmap)
        return nullptr;
    // The DIB holds each pixel as blue, green, red and an opaque alpha, its rows packed top
    // down (32 bits a pixel need no padding).
    const std::uint8_t* rgb = picture.Pixels.data();
    auto* bgra = static_cast<std::uint8_t*>(bits);
    const std::size_t pixels = picture.Pixels.size() / 3;
    for (std::size_t i = 0; i < pixels; ++i, rgb += 3, bgra += 4) {
        bgra[0] = rgb[2];
        bgra[1] = rgb[1];
        bgra[2] = rgb[0];
        bgra[3] = 0xFF;
    }
    return bitmap;
}

HBITMAP LoadPicture(const wchar_t* name) {
    const ResourceBytes picture = FindPicture(name);
    return DecodeJpeg(picture.bytes, picture.size);
}

HBITMAP LoadPictureFor(int dotsPerInch, const wchar_t* oneX, const wchar_t* twoX, int width,
                       int height) {
    // Rounded down: a width of 33 at one and a half times the design resolution gives 49. These
    // sizes only choose the resource; the bitmap is returned at its stored size, and
    // TfmMain::SetPicture brings it to the control's.
    const int shownWidth = width * dotsPerInch / app::DesignDotsPerInch;
    const int shownHeight = height * dotsPerInch / app::DesignDotsPerInch;
    HBITMAP picture = nullptr;
    if (app::ImageFor(width, height, shownWidth, shownHeight) == app::ImageFile::TwoX)
        picture = LoadPicture(twoX);
    return picture ? picture : LoadPicture(oneX);
}

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    if (!bitmap || !GetObjectW(bitmap, sizeof(info), &info))
        return {0, 0};
    return {info.bmWidth, info.bmHeight};
}

// The copy through a canvas lets GDI convert a bitmap of another colour depth to 32 bits. A null
// bitmap has size 0 x 0, so no canvas is made and the result is empty.
app::Pixels PixelsOf(HBITMAP bitmap) {
    const SIZE size = BitmapSize(bitmap);
    app::Pixels pixels{static_cast<int>(size.cx), static_cast<int>(size.cy), {}};
    void* bits = nullptr;
    HBITMAP canvas = size.cx > 0 ? CreateCanvas(size.cx, size.cy, &bits) : nullptr;
    if (!canvas)
        return {};
    {
        const MemoryDC source;
        const MemoryDC target;
        const SelectedObject from(source, bitmap);
        const SelectedObject into(target, canvas);
        BitBlt(target, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
        // GDI may queue drawing calls, so the copy must be finished before the memory is read
        // directly.
        GdiFlush();
        const auto* words = static_cast<const std::uint32_t*>(bits);
        // Bytes stored as blue, green, red, alpha read as one little-endian word 0xAARRGGBB, the
        // order the pixel array uses.
        pixels.Argb.assign(words, words + size.cx * size.cy);
        for (std::uint32_t& pixel : pixels.Argb)
            pixel |= 0xFF000000u; // a bitmap without alpha is opaque
    }
    DeleteObject(canvas); // once no longer selected
    return pixels;
}

// The copy's length comes from the array and not from the canvas, so Argb must hold exactly Width
// times Height entries.
HBITMAP BitmapOf(const app::Pixels& pixels) {
    void* bits = nullptr;
    if (pixels.Width <= 0 || pixels.Height <= 0)
        return nullptr;
    HBITMAP bitmap = CreateCanvas(pixels.Width, pixels.Height, &bits);
    if (bitmap)
        std::memcpy(bits, pixels.Argb.data(), pixels.Argb.size() * sizeof(std::uint32_t));
    return bitmap;
}

// The source picture is only read and is still the caller's to delete.
HBITMAP ResampledBitmap(HBITMAP picture, int width, int height) {
    return BitmapOf(app::Resampled(PixelsOf(picture), width, height));
}

// May stop halfway: without onFace the width and height stay 0 and DrawGlyphButton draws the
// caption alone, while a bitmap already loaded stays in the result for FreeGlyph.
Glyph LoadGlyph(const wchar_t* name, int side) {
    Glyph glyph;
    HMODULE module = GetModuleHandleW(nullptr);
    const auto load = [module](const std::wstring& resource) {
        return static_cast<HBITMAP>(
            LoadImageW(module, resource.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    };
    if (app::ImageFor(app::DesignGlyphSide, app::DesignGlyphSide, side, side) ==
        app::ImageFile::TwoX)
        glyph.bitmap = load(std::wstring(name) + L"_2X");
    if (!glyph.bitmap)
        glyph.bitmap = load(name);
    if (!glyph.bitmap)
        return glyph;
    const app::Pixels stored = PixelsOf(glyph.bitmap);
    if (stored.Argb.empty())
        return glyph;
    // Rows run top down here, so the bottom-left pixel is the first of the last row. COLORREF
    // keeps red in the low byte: 0xFFFF8000 becomes 0x000080FF.
    const std::uint32_t corner = stored.At(0, stored.Height - 1);
    glyph.transparent = RGB((corner >> 16) & 0xFF, (corner >> 8) & 0xFF, corner & 0xFF);
    // The transparent colour turns into transparency before the filter, so that none of it
    // blends into the disc's edge; the button face goes under afterwards.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // The face colour is packed the other way round, from COLORREF to red in the high byte, and
    // becomes part of the pixels at load.
    const app::Pixels shown =
        app::OnBackground(app::Resampled(app::WithBottomLeftTransparent(stored), side, side),
                          static_cast<std::uint32_t>(GetRValue(face)) << 16 |
                              static_cast<std::uint32_t>(GetGValue(face)) << 8 | GetBValue(face));
    glyph.onFace = BitmapOf(shown);
    if (glyph.onFace) {
        glyph.width = shown.Width;
        glyph.height = shown.Height;
    }
    return glyph;
}

// Resetting the fields makes a second call harmless, as no deleted handle is left behind.
void FreeGlyph(Glyph& glyph) {
    if (glyph.bitmap)
        DeleteObject(glyph.bitmap);
    if (glyph.onFace)
        DeleteObject(glyph.onFace);
    glyph = {};
}

// The memory at *bits belongs to the bitmap and is gone once the bitmap is deleted.
HBITMAP CreateCanvas(LONG width, LONG height, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

} // namespace vendaro::win32
