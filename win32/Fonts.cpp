#include "Fonts.h"

#include "LayoutGeometry.h"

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

WindowFonts::WindowFonts(int dotsPerInch)
    : dotsPerInch_(dotsPerInch), face_(PreferredFace), charSet_(RUSSIAN_CHARSET) {
    // The face with Cyrillic, and the system's answer for it, checked rather than assumed.
    for (const wchar_t* face : {PreferredFace, CyrillicFallbackFace}) {
        HFONT probe = MakeFont(face, RUSSIAN_CHARSET, 8, false, dotsPerInch_);
        const Selected selected = WhatTheSystemGives(probe);
        DeleteObject(probe);
        // A raster face has a few sizes only; one that cannot follow the resolution to
        // within a pixel gives way to the outline face.
        const int wanted = app::CharacterHeight(8, dotsPerInch_);
        if (selected.charSet == RUSSIAN_CHARSET && lstrcmpiW(selected.face.c_str(), face) == 0 &&
            std::abs(selected.characterHeight - wanted) <= 1) {
            face_ = face;
            textHeight_ = selected.height;
            return;
        }
    }
    // Neither face: whatever Cyrillic face the system maps Tahoma's request to.
    face_ = CyrillicFallbackFace;
    HFONT probe = MakeFont(face_, RUSSIAN_CHARSET, 8, false, dotsPerInch_);
    textHeight_ = WhatTheSystemGives(probe).height;
    DeleteObject(probe);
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
