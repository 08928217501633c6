#include "Pictures.h"

#include <wincodec.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace vendaro::win32 {

namespace {
struct Releaser {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <class T> using ComPointer = std::unique_ptr<T, Releaser>;

template <class T> ComPointer<T> Own(T* object) {
    return ComPointer<T>(object);
}

// The imaging component, loaded when the first picture is decoded rather than with the
// program: it and what it brings in take long to load under Wine, and the windows do not
// need it. Its factory comes from its own entry, so no COM apartment is needed either.
using CreateFactory = HRESULT(WINAPI*)(UINT, IWICImagingFactory**);

CreateFactory FactoryEntry() {
    static const CreateFactory entry = [] {
        HMODULE module = LoadLibraryW(L"windowscodecs.dll");
        return module ? reinterpret_cast<CreateFactory>(reinterpret_cast<void*>(
                            GetProcAddress(module, "WICCreateImagingFactory_Proxy")))
                      : nullptr;
    }();
    return entry;
}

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
    const CreateFactory createFactory = FactoryEntry();
    if (!bytes || size == 0 || size > 0x7fffffff || !createFactory)
        return nullptr;
    IWICImagingFactory* rawFactory = nullptr;
    if (FAILED(createFactory(WINCODEC_SDK_VERSION, &rawFactory)))
        return nullptr;
    auto factory = Own(rawFactory);
    IWICStream* rawStream = nullptr;
    if (FAILED(factory->CreateStream(&rawStream)))
        return nullptr;
    auto stream = Own(rawStream);
    if (FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(static_cast<const BYTE*>(bytes)),
                                            static_cast<DWORD>(size))))
        return nullptr;

    IWICBitmapDecoder* rawDecoder = nullptr;
    if (FAILED(factory->CreateDecoderFromStream(stream.get(), &GUID_ContainerFormatJpeg,
                                                WICDecodeMetadataCacheOnDemand, &rawDecoder)))
        return nullptr;
    auto decoder = Own(rawDecoder);
    IWICBitmapFrameDecode* rawFrame = nullptr;
    if (FAILED(decoder->GetFrame(0, &rawFrame)))
        return nullptr;
    auto frame = Own(rawFrame);
    IWICFormatConverter* rawConverter = nullptr;
    if (FAILED(factory->CreateFormatConverter(&rawConverter)))
        return nullptr;
    auto converter = Own(rawConverter);
    if (FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA,
                                     WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)))
        return nullptr;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0 || width > 8192 ||
        height > 8192)
        return nullptr;

    void* bits = nullptr;
    HBITMAP bitmap = CreateCanvas(static_cast<LONG>(width), static_cast<LONG>(height), &bits);
    if (!bitmap)
        return nullptr;
    const UINT stride = width * 4;
    // Every row must decode: a picture cut short fails here and shows nothing.
    if (FAILED(converter->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits)))) {
        DeleteObject(bitmap);
        return nullptr;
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
