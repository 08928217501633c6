#include "Fonts.h"

#include "LayoutGeometry.h"
#include "Pictures.h"
#include "WindowHelpers.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <vector>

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
    const ScreenDC dc;
    const SelectedObject selected(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const UINT charSet = static_cast<UINT>(GetTextCharset(dc));
    return {face, charSet, static_cast<int>(metrics.tmHeight),
            static_cast<int>(metrics.tmHeight - metrics.tmInternalLeading)};
}
} // namespace

int ScreenDotsPerInch() {
    const int dpi = GetDeviceCaps(ScreenDC(), LOGPIXELSY);
    return dpi > 0 ? dpi : app::DesignDotsPerInch;
}

namespace {
// Texts drawn black on white at the left edge of a 32-bit canvas, as a label draws them.
class TextCanvas {
public:
    TextCanvas(HDC dc, int width, int height) : dc_(dc), width_(width), height_(height) {
        void* bits = nullptr;
        canvas_ = CreateCanvas(width, height, &bits);
        pixels_ = static_cast<const std::uint32_t*>(bits);
        if (canvas_)
            selected_.emplace(dc_, canvas_);
    }
    ~TextCanvas() {
        selected_.reset(); // before the canvas goes
        if (canvas_)
            DeleteObject(canvas_);
    }
    TextCanvas(const TextCanvas&) = delete;
    TextCanvas& operator=(const TextCanvas&) = delete;

    bool Ready() const { return canvas_ != nullptr; }

    // Whether each pixel, row by row, is inked (darker than the middle grey) once the text
    // is drawn anew.
    std::vector<bool> Draw(const std::wstring& text) {
        PatBlt(dc_, 0, 0, width_, height_, WHITENESS);
        TextOutW(dc_, 0, 0, text.c_str(), static_cast<int>(text.size()));
        GdiFlush();
        std::vector<bool> inked(static_cast<std::size_t>(width_) *
                                static_cast<std::size_t>(height_));
        for (std::size_t i = 0; i < inked.size(); ++i)
            inked[i] = (pixels_[i] & 0xFFu) < 0x80u;
        return inked;
    }

    // The leftmost column where the two drawings differ, or where the first is inked if
    // `other` is empty; -1 for none.
    int LeftmostColumn(const std::vector<bool>& inked, const std::vector<bool>& other = {}) const {
        for (int x = 0; x < width_; ++x)
            for (int y = 0; y < height_; ++y) {
                const std::size_t i = Index(x, y);
                if (other.empty() ? inked[i] : inked[i] != other[i])
                    return x;
            }
        return -1;
    }

    int RightmostInkedColumn(const std::vector<bool>& inked) const {
        for (int x = width_; x-- > 0;)
            for (int y = 0; y < height_; ++y)
                if (inked[Index(x, y)])
                    return x;
        return -1;
    }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    HDC dc_;
    int width_;
    int height_;
    HBITMAP canvas_ = nullptr;
    std::optional<SelectedObject> selected_;
    const std::uint32_t* pixels_ = nullptr;
};

// Whether bold in a face draws heavier than its regular at this size, in Cyrillic and in
// Latin letters and digits alike (the results read "A3 (420, 297)"). A face can carry bold
// widths over outlines no heavier than its regular at some sizes, or for some scripts only
// (Wine's own Tahoma has real bold bitmaps for Cyrillic up to 13 pixels and for Latin up
// to 12), which would show bold text as regular text, spaced out.
bool BoldLooksBold(const std::wstring& face, BYTE charSet, int dpi) {
    HFONT regular = MakeFont(face, charSet, 8, false, dpi);
    HFONT bold = MakeFont(face, charSet, 8, true, dpi);
    bool heavier = true;
    {
        const MemoryDC dc;
        const SelectedObject selected(dc, regular);
        TextCanvas canvas(dc, 160, 48); // room for the samples at 8 pt up to 200 dpi
        const auto ink = [&](HFONT font, const wchar_t* sample) {
            SelectObject(dc, font);
            const std::vector<bool> inked = canvas.Draw(sample);
            return std::count(inked.begin(), inked.end(), true);
        };
        for (const wchar_t* sample : {L"\u0428\u0430\u0431\u043b\u043e\u043d", L"A3 (420, 297)"})
            heavier =
                heavier && canvas.Ready() && ink(bold, sample) * 10 >= ink(regular, sample) * 12;
    }
    DeleteObject(regular);
    DeleteObject(bold);
    return heavier;
}
} // namespace

WindowFonts::WindowFonts(int dotsPerInch)
    : dotsPerInch_(dotsPerInch), face_(PreferredFace), charSet_(RUSSIAN_CHARSET) {
    // The system's answer is checked rather than assumed: the face must be the one asked
    // for, with Cyrillic, at the height asked for to within a pixel (a raster face has a
    // few sizes only).
    const int wanted = app::CharacterHeight(8, dotsPerInch_);
    const auto given = [&](const wchar_t* face, Selected& selected) {
        HFONT probe = MakeFont(face, RUSSIAN_CHARSET, 8, false, dotsPerInch_);
        selected = WhatTheSystemGives(probe);
        DeleteObject(probe);
        return selected.charSet == RUSSIAN_CHARSET && lstrcmpiW(selected.face.c_str(), face) == 0 &&
               std::abs(selected.characterHeight - wanted) <= 1;
    };
    Selected selected;
    if (dotsPerInch_ == app::DesignDotsPerInch && given(PreferredFace, selected)) {
        face_ = PreferredFace; // its bold is the system's own emboldening: always heavier
        textHeight_ = selected.height;
        return;
    }
    if (given(CyrillicFallbackFace, selected)) {
        face_ = CyrillicFallbackFace;
    } else {
        // Neither: the sans-serif face with Cyrillic that the system gives for no face named.
        HFONT probe = MakeFont(L"", RUSSIAN_CHARSET, 8, false, dotsPerInch_);
        selected = WhatTheSystemGives(probe);
        DeleteObject(probe);
        face_ = selected.face.empty() ? CyrillicFallbackFace : selected.face;
    }
    textHeight_ = selected.height;
    if (!BoldLooksBold(face_, charSet_, dotsPerInch_))
        // One pixel for each 13 of text height: the classic one pixel at the layout's size,
        // and stems about as heavy as a real bold's at the larger ones.
        syntheticBold_ = std::max(1, app::ScaledToTextHeight(1, textHeight_));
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

SIZE WindowFonts::Extent(HFONT font, const std::wstring& text, int overstrike) {
    const MemoryDC dc;
    const SelectedObject selected(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SIZE reported{};
    if (!text.empty())
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &reported);
    SIZE size{0, metrics.tmHeight};
    if (!text.empty()) {
        // The width the system reports for a text is not always the width it draws: Wine
        // draws TrueType text at the sizes that have bitmaps or hinting of their own with
        // other advances than it reports (in Tahoma at 16 pixels "Всего для ландшафта:"
        // reports 177 and draws 161; at 14 a line of the About window reports 247 and draws
        // 253). So the text is drawn and looked at: its width is where the pen stands after
        // it (where a marker letter struck after it begins, less where that letter begins
        // alone), and at least as far as it inks.
        const int room =
            2 * static_cast<int>(reported.cx) + 2 * metrics.tmMaxCharWidth + metrics.tmHeight;
        TextCanvas canvas(dc, room, metrics.tmHeight);
        const int reportedWidth = static_cast<int>(reported.cx);
        int drawnWidth = reportedWidth;
        if (canvas.Ready()) {
            const std::vector<bool> alone = canvas.Draw(text);
            const int markerOffset = canvas.LeftmostColumn(canvas.Draw(L"H"));
            const int marker = canvas.LeftmostColumn(canvas.Draw(text + L"H"), alone);
            if (marker >= 0 && markerOffset >= 0)
                drawnWidth = marker - markerOffset;
            drawnWidth = std::max(drawnWidth, canvas.RightmostInkedColumn(alone) + 1);
        }
        // A bold struck again reaches that many pixels further.
        size.cx = drawnWidth + overstrike;
    }
    return size;
}

SIZE WindowFonts::Extent(int points, bool bold, const std::wstring& text) {
    // The windows measure the same few texts again and again (laid out at creation and
    // again at the first showing, a button's caption at every paint).
    auto key = std::make_tuple(points, bold, text);
    if (const auto found = extents_.find(key); found != extents_.end())
        return found->second;
    const SIZE extent = Extent(Get(points, bold), text, bold ? syntheticBold_ : 0);
    extents_.emplace(std::move(key), extent);
    return extent;
}

} // namespace vendaro::win32
