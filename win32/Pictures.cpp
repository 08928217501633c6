#include "Pictures.h"

#include "RgbDecoder.h"

#include <cstdint>

namespace vendaro::win32 {

namespace {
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

PictureLoader::PictureLoader()
    : worker_([this] {
          // Nothing may leave the thread; a picture that fails stays empty.
          try {
              image1_ = LoadPicture(L"IMAGE1");
              image2_ = LoadPicture(L"IMAGE2");
          } catch (...) {
          }
      }) {}

PictureLoader::~PictureLoader() {
    Join();
    if (image1_)
        DeleteObject(image1_);
    if (image2_)
        DeleteObject(image2_);
}

void PictureLoader::Join() {
    if (worker_.joinable())
        worker_.join();
}

HBITMAP PictureLoader::Take(std::string_view name) {
    Join();
    HBITMAP& slot = name == "Image1" ? image1_ : image2_;
    HBITMAP taken = slot;
    slot = nullptr;
    return taken;
}

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    if (!bitmap || !GetObjectW(bitmap, sizeof(info), &info))
        return {0, 0};
    return {info.bmWidth, info.bmHeight};
}

Glyph LoadGlyph(const wchar_t* name) {
    Glyph glyph;
    glyph.bitmap = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!glyph.bitmap)
        return glyph;
    const SIZE size = BitmapSize(glyph.bitmap);
    glyph.width = size.cx;
    glyph.height = size.cy;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, glyph.bitmap);
    glyph.transparent = GetPixel(dc, 0, size.cy - 1);

    // The copy to draw: 32 bits a pixel, the transparent colour replaced by the button face.
    void* bits = nullptr;
    glyph.onFace = CreateCanvas(size.cx, size.cy, &bits);
    if (glyph.onFace) {
        HDC target = CreateCompatibleDC(nullptr);
        HGDIOBJ oldTarget = SelectObject(target, glyph.onFace);
        BitBlt(target, 0, 0, size.cx, size.cy, dc, 0, 0, SRCCOPY);
        GdiFlush();
        const auto bgr = [](COLORREF c) {
            return static_cast<std::uint32_t>(GetBValue(c)) |
                   static_cast<std::uint32_t>(GetGValue(c)) << 8 |
                   static_cast<std::uint32_t>(GetRValue(c)) << 16;
        };
        const std::uint32_t transparent = bgr(glyph.transparent);
        const std::uint32_t face = bgr(GetSysColor(COLOR_BTNFACE));
        auto* pixel = static_cast<std::uint32_t*>(bits);
        for (long i = 0; i < size.cx * size.cy; ++i)
            if ((pixel[i] & 0xFFFFFFu) == transparent)
                pixel[i] = face;
        SelectObject(target, oldTarget);
        DeleteDC(target);
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    return glyph;
}

void FreeGlyph(Glyph& glyph) {
    if (glyph.bitmap)
        DeleteObject(glyph.bitmap);
    if (glyph.onFace)
        DeleteObject(glyph.onFace);
    glyph = {};
}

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
