#include "Fonts.h"

#include "LayoutGeometry.h"
#include "Pictures.h"

#include <cstdlib>
#include <stdexcept>

namespace vendaro::win32 {

namespace {
constexpr wchar_t PreferredFace[] = L"MS Sans Serif";
constexpr wchar_t CyrillicFallbackFace[] = L"Tahoma";

HFONT MakeFont(const std::wstring& face, BYTE charSet, int points, bool bold, int dpi) {
    LOGFONTW font{};
    font.lfHeight = -app::CharacterHeight(points, dpi);
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = charSet;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_SWISS;
    face.copy(font.lfFaceName, LF_FACESIZE - 1);
    HFONT made = CreateFontIndirectW(&font);
    if (!made)
        throw std::runtime_error("the window font cannot be made");
    return made;
}

struct Selected {
    std::wstring face;
    UINT charSet;
    int height;          // text height
    int characterHeight; // without the internal leading
};

Selected WhatTheSystemGives(HFONT font) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const UINT charSet = static_cast<UINT>(GetTextCharset(dc));
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return {face, charSet, static_cast<int>(metrics.tmHeight),
            static_cast<int>(metrics.tmHeight - metrics.tmInternalLeading)};
}
} // namespace

int ScreenDotsPerInch() {
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return dpi > 0 ? dpi : app::DesignDotsPerInch;
}

namespace {
// The dark pixels of a text drawn black on white in a font.
int InkOf(HFONT font, const wchar_t* text) {
    constexpr int Width = 256;
    constexpr int Height = 96;
    void* bits = nullptr;
    HBITMAP canvas = CreateCanvas(Width, Height, &bits);
    if (!canvas)
        return 0;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ oldBitmap = SelectObject(dc, canvas);
    PatBlt(dc, 0, 0, Width, Height, WHITENESS);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, 2, 2, text, lstrlenW(text));
    GdiFlush();
    int ink = 0;
    const auto* pixel = static_cast<const unsigned*>(bits);
    for (int i = 0; i < Width * Height; ++i)
        if ((pixel[i] & 0xFFu) < 0x80u)
            ++ink;
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    DeleteObject(canvas);
    return ink;
}

// Whether bold in a face draws heavier than its regular at this size. A face can carry bold
// widths over outlines no heavier than its regular at some sizes (Wine's own Tahoma above
// 11 pixels), which would show the bold captions as regular text, spaced out.
bool BoldLooksBold(const std::wstring& face, BYTE charSet, int dpi) {
    constexpr wchar_t Sample[] = L"\u0428\u0430\u0431\u043b\u043e\u043d 24";
    HFONT regular = MakeFont(face, charSet, 8, false, dpi);
    HFONT bold = MakeFont(face, charSet, 8, true, dpi);
    const int regularInk = InkOf(regular, Sample);
    const int boldInk = InkOf(bold, Sample);
    DeleteObject(regular);
    DeleteObject(bold);
    return boldInk * 10 >= regularInk * 12;
}
} // namespace

WindowFonts::WindowFonts(int dotsPerInch)
    : dotsPerInch_(dotsPerInch), face_(PreferredFace), charSet_(RUSSIAN_CHARSET) {
    // The face with Cyrillic, and the system's answer for it, checked rather than assumed:
    // it must have Cyrillic, follow the resolution to within a pixel (a raster face has a few
    // sizes only) and draw its bold heavier than its regular.
    const int wanted = app::CharacterHeight(8, dotsPerInch_);
    for (const wchar_t* face : {PreferredFace, CyrillicFallbackFace}) {
        HFONT probe = MakeFont(face, RUSSIAN_CHARSET, 8, false, dotsPerInch_);
        const Selected selected = WhatTheSystemGives(probe);
        DeleteObject(probe);
        if (selected.charSet == RUSSIAN_CHARSET && lstrcmpiW(selected.face.c_str(), face) == 0 &&
            std::abs(selected.characterHeight - wanted) <= 1 &&
            BoldLooksBold(face, RUSSIAN_CHARSET, dotsPerInch_)) {
            face_ = face;
            textHeight_ = selected.height;
            return;
        }
    }
    // Neither: the sans-serif face with Cyrillic that the system gives for no face named.
    HFONT probe = MakeFont(L"", RUSSIAN_CHARSET, 8, false, dotsPerInch_);
    const Selected selected = WhatTheSystemGives(probe);
    DeleteObject(probe);
    face_ = selected.face.empty() ? CyrillicFallbackFace : selected.face;
    textHeight_ = selected.height;
}

WindowFonts::~WindowFonts() {
    for (auto& entry : fonts_)
        DeleteObject(entry.second);
}

HFONT WindowFonts::Get(int points, bool bold) {
    const auto key = std::make_pair(points, bold);
    if (const auto found = fonts_.find(key); found != fonts_.end())
        return found->second;
    HFONT font = MakeFont(face_, charSet_, points, bold, dotsPerInch_);
    fonts_.emplace(key, font);
    return font;
}

SIZE WindowFonts::Extent(HFONT font, const std::wstring& text) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    if (!text.empty())
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    size.cy = metrics.tmHeight;
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size;
}

} // namespace vendaro::win32
