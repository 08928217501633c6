#include "Fonts.h"

#include "LayoutGeometry.h"
#include "TextCanvas.h"
#include "WindowHelpers.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace vendaro::win32 {

namespace {
constexpr wchar_t PreferredFace[] = L"MS Sans Serif";
constexpr wchar_t CyrillicFallbackFace[] = L"Tahoma";
constexpr wchar_t Marker[] = L"H"; // struck after a text to find where the pen stands

// The samples the bold is judged by: Cyrillic with the counters of "о", "а" and "е" and a
// closing colon, as the captions have; Latin letters and digits, as the results have.
struct BoldSampleText {
    const wchar_t* text;
    bool endsInMark;
};
constexpr BoldSampleText BoldSamples[] = {
    {L"\u043e\u0430\u0435 \u0424\u043e\u0440\u043c\u0430\u0442 \u0431\u0443\u043c\u0430\u0433\u0438:",
     true},
    {L"A3 (420, 297)", false},
};

HFONT MakeFont(const std::wstring& face, BYTE charSet, int characterHeight, bool bold) {
    LOGFONTW font{};
    font.lfHeight = -characterHeight;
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

TEXTMETRICW MetricsOf(HDC dc) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return metrics;
}
} // namespace

int ScreenDotsPerInch() {
    const int dpi = GetDeviceCaps(ScreenDC(), LOGPIXELSY);
    return dpi > 0 ? dpi : app::DesignDotsPerInch;
}

// A memory device context with the font selected and a canvas room for two characters.
struct DrawnAdvances::Canvas {
    explicit Canvas(HFONT font)
        : selected(dc, font), metrics(MetricsOf(dc)),
          canvas(dc, 3 * static_cast<int>(metrics.tmMaxCharWidth) + metrics.tmHeight,
                 metrics.tmHeight) {}
    MemoryDC dc;
    SelectedObject selected;
    TEXTMETRICW metrics;
    TextCanvas canvas;
};

DrawnAdvances::DrawnAdvances(HFONT font) : font_(font) {}

DrawnAdvances::~DrawnAdvances() = default;

int DrawnAdvances::Of(wchar_t character) {
    if (const auto found = advances_.find(character); found != advances_.end())
        return found->second;
    if (!canvas_)
        canvas_ = std::make_unique<Canvas>(font_);
    TextCanvas& canvas = canvas_->canvas;
    INT reported = 0;
    GetCharWidth32W(canvas_->dc, character, character, &reported);
    int advance = reported;
    if (canvas.Ready()) {
        if (markerOffset_ < 0)
            markerOffset_ = LeftmostColumn(canvas.Draw(Marker));
        const std::wstring alone(1, character);
        const int marker = LeftmostColumn(canvas.Draw(alone + Marker), canvas.Draw(alone));
        if (marker >= 0 && markerOffset_ >= 0)
            advance = marker - markerOffset_;
    }
    advances_.emplace(character, advance);
    return advance;
}

std::vector<INT> DrawnAdvances::Of(const std::wstring& text) {
    std::vector<INT> advances;
    for (const wchar_t character : text)
        advances.push_back(Of(character));
    return advances;
}

void DrawStruckLine(HDC dc, int x, int y, const std::wstring& text, int strike,
                    DrawnAdvances& advances) {
    const auto length = static_cast<UINT>(text.size());
    if (strike <= 0) {
        TextOutW(dc, x, y, text.c_str(), static_cast<int>(length));
        return;
    }
    std::vector<INT> spacing = advances.Of(text);
    for (INT& advance : spacing)
        advance += strike;
    for (int k = 0; k <= strike; ++k)
        ExtTextOutW(dc, x + k, y, 0, nullptr, text.c_str(), length, spacing.data());
}

app::BoldProbe ProbeBold(const std::wstring& face, BYTE charSet, int em, int strikes) {
    app::BoldProbe probe{em, {}};
    HFONT regular = MakeFont(face, charSet, em, false);
    HFONT bold = MakeFont(face, charSet, em, true);
    {
        DrawnAdvances advances(regular);
        const MemoryDC dc;
        const SelectedObject selected(dc, bold);
        const TEXTMETRICW metrics = MetricsOf(dc);
        for (const BoldSampleText& sample : BoldSamples) {
            const std::wstring text = sample.text;
            const int letters = static_cast<int>(text.size());
            TextCanvas canvas(dc, letters * (static_cast<int>(metrics.tmMaxCharWidth) + strikes) + em,
                              metrics.tmHeight);
            app::BoldSample drawn{letters, sample.endsInMark, {}, {}, {}};
            const auto line = [&](HFONT font, int strike) {
                return canvas.Draw([&](HDC target) {
                    SelectObject(target, font);
                    DrawStruckLine(target, 1, 0, text, strike, advances);
                });
            };
            drawn.Regular = line(regular, 0);
            drawn.FaceBold = line(bold, 0);
            for (int k = 1; k <= strikes; ++k)
                drawn.Struck.push_back(line(regular, k));
            probe.Samples.push_back(std::move(drawn));
        }
    }
    DeleteObject(regular);
    DeleteObject(bold);
    return probe;
}

WindowFonts::WindowFonts(int dotsPerInch)
    : dotsPerInch_(dotsPerInch), face_(PreferredFace), charSet_(RUSSIAN_CHARSET) {
    // The system's answer is checked rather than assumed: the face must be the one asked
    // for, with Cyrillic, at the height asked for to within a pixel (a raster face has a
    // few sizes only).
    const int wanted = app::CharacterHeight(8, dotsPerInch_);
    const auto given = [&](const wchar_t* face, Selected& selected) {
        HFONT probe = MakeFont(face, RUSSIAN_CHARSET, wanted, false);
        selected = WhatTheSystemGives(probe);
        DeleteObject(probe);
        return selected.charSet == RUSSIAN_CHARSET && lstrcmpiW(selected.face.c_str(), face) == 0 &&
               std::abs(selected.characterHeight - wanted) <= 1;
    };
    Selected selected;
    if (dotsPerInch_ == app::DesignDotsPerInch && given(PreferredFace, selected)) {
        face_ = PreferredFace;
    } else if (given(CyrillicFallbackFace, selected)) {
        face_ = CyrillicFallbackFace;
    } else {
        // Neither: the sans-serif face with Cyrillic that the system gives for no face named.
        HFONT probe = MakeFont(L"", RUSSIAN_CHARSET, wanted, false);
        selected = WhatTheSystemGives(probe);
        DeleteObject(probe);
        face_ = selected.face.empty() ? CyrillicFallbackFace : selected.face;
    }
    textHeight_ = selected.height;
}

WindowFonts::~WindowFonts() {
    advances_.clear(); // their device contexts hold the fonts
    for (auto& entry : fonts_)
        DeleteObject(entry.second.font);
}

HFONT WindowFonts::Get(int points, bool bold) {
    const auto key = std::make_pair(points, bold);
    if (const auto found = fonts_.find(key); found != fonts_.end())
        return found->second.font;
    const int em = app::CharacterHeight(points, dotsPerInch_);
    int strike = 0;
    if (bold) {
        // The face's own bold first; where that is no true bold, as many strikes as could
        // still leave room between the letters.
        app::BoldProbe probe = ProbeBold(face_, charSet_, em, 0);
        if (!app::FaceBoldIsTrue(probe))
            probe = ProbeBold(face_, charSet_, em, std::max(2, (em + 4) / 5));
        std::optional<app::BoldProbe> design;
        if (app::NeedsDesignProbe(probe))
            design = ProbeBold(face_, charSet_,
                               app::CharacterHeight(points, app::DesignDotsPerInch), 1);
        strike = app::ChooseBold(probe, design).Strike;
    }
    // A struck bold is a font of its own, of the regular weight, so that it says how it is drawn.
    HFONT font = MakeFont(face_, charSet_, em, bold && strike == 0);
    fonts_.emplace(key, Made{font, strike});
    return font;
}

bool WindowFonts::Owns(HFONT font) const {
    return std::any_of(fonts_.begin(), fonts_.end(),
                       [font](const auto& entry) { return entry.second.font == font; });
}

int WindowFonts::StrikeOf(HFONT font) const {
    for (const auto& entry : fonts_)
        if (entry.second.font == font)
            return entry.second.strike;
    return 0;
}

DrawnAdvances& WindowFonts::AdvancesOf(HFONT font) {
    return advances_.try_emplace(font, font).first->second;
}

void WindowFonts::DrawLine(HDC dc, int x, int y, const std::wstring& text, HFONT font) {
    const SelectedObject selected(dc, font);
    DrawStruckLine(dc, x, y, text, StrikeOf(font), AdvancesOf(font));
}

SIZE WindowFonts::Extent(HFONT font, const std::wstring& text) {
    // The windows measure the same few texts again and again (laid out at creation and
    // again at the first showing, a button's caption at every paint).
    auto key = std::make_pair(font, text);
    if (const auto found = extents_.find(key); found != extents_.end())
        return found->second;
    const MemoryDC dc;
    const SelectedObject selected(dc, font);
    const TEXTMETRICW metrics = MetricsOf(dc);
    SIZE size{0, metrics.tmHeight};
    if (!text.empty()) {
        // Where the pen stands after the text as the screen draws it, and at least as far
        // as the text inks (a letter may reach past its advance).
        const int strike = StrikeOf(font);
        const std::vector<INT> advances = AdvancesOf(font).Of(text);
        int width = std::accumulate(advances.begin(), advances.end(), 0) +
                    strike * static_cast<int>(text.size());
        TextCanvas canvas(dc, width + 2 * metrics.tmMaxCharWidth + metrics.tmHeight,
                          metrics.tmHeight);
        if (canvas.Ready())
            width = std::max(width, RightmostInkedColumn(canvas.Draw([&](HDC target) {
                                        DrawLine(target, 0, 0, text, font);
                                    })) + 1);
        size.cx = width;
    }
    extents_.emplace(std::move(key), size);
    return size;
}

} // namespace vendaro::win32
