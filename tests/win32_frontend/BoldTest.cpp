// The bold of both windows at every resolution people use, under this system locale: each
// bold text as its control paints itself, against the same text in the regular font of the
// same size. A true bold has stems a pixel or more heavier than the regular's, between a
// seventh and a quarter of the em (Tahoma Bold's are about a fifth), and about half as much
// ink again or more; it keeps every counter (the "о", "а" and "е" keep their holes), and sets
// a closing colon no further off. Where the face has true bold glyphs for a text at the size
// (Wine's Tahoma has them for Cyrillic up to 13 pixels), the bold is as dark as they are.

#include "Application.h"
#include "Fonts.h"
#include "LayoutGeometry.h"
#include "Pictures.h"
#include "TextInk.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Utf.h"
#include "Vendaro.h"
#include "WindowHelpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace vendaro;
using namespace vendaro::win32;

// What a drawing leaves on a white canvas of a size.
app::InkMask Drawn(int width, int height, const std::function<void(HDC)>& paint) {
    void* bits = nullptr;
    HBITMAP canvas = CreateCanvas(width, height, &bits);
    app::InkMask mask{width, height, {}};
    if (!canvas)
        return mask;
    {
        const MemoryDC dc;
        const SelectedObject onCanvas(dc, canvas);
        PatBlt(dc, 0, 0, width, height, WHITENESS);
        SetBkMode(dc, TRANSPARENT);
        paint(dc);
        GdiFlush();
        const auto* words = static_cast<const std::uint32_t*>(bits);
        for (int i = 0; i < width * height; ++i)
            mask.Ink.push_back((words[i] & 0xFFu) < 0x80u);
    }
    DeleteObject(canvas);
    return mask;
}

struct BoldText {
    std::string control;
    std::wstring text;
    app::InkMask bold;     // as the control paints it
    app::InkMask regular;  // the same text in the regular font of the size
    app::InkMask faceBold; // and in the face's own bold, as the system draws it
    // The face's bold draws the text as a true bold at the size: the text is of Cyrillic
    // letters (Wine's Tahoma has bold glyphs for them up to 13 pixels, for Latin letters and
    // digits up to 12), and its stems are heavier than the regular's.
    bool faceBoldIsTrue = false;
};

// A font as another, in the face's own bold.
HFONT FaceBoldOf(HFONT font) {
    LOGFONTW bold{};
    GetObjectW(font, sizeof(bold), &bold);
    bold.lfWeight = FW_BOLD;
    return CreateFontIndirectW(&bold);
}

bool OfCyrillicLetters(const std::wstring& text) {
    for (const wchar_t c : text)
        if ((c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'))
            return false;
    return true;
}

// Every bold text of a window: its bold labels as they paint themselves, and a group frame's
// caption where the frame draws it (8 pixels in, the caption's height).
std::vector<BoldText> BoldTexts(const TForm& form) {
    WindowFonts& fonts = form.Fonts();
    std::vector<BoldText> texts;
    for (const app::ControlSpec& stored : form.Layout().Controls) {
        if (!stored.Bold)
            continue;
        HWND control = form.ControlHandle(stored.Name);
        const std::wstring text = WindowText(control);
        const SIZE extent = fonts.Extent(stored.PointSize, true, text);
        const bool frame = stored.Class == app::ControlClass::GroupBox;
        const int left = frame ? 8 : 0;
        const int width = static_cast<int>(extent.cx) + 2 * static_cast<int>(extent.cy);
        const int height = static_cast<int>(extent.cy);
        app::InkMask bold = Drawn(width, height, [&](HDC dc) {
            // The control paints itself at the canvas's origin, its caption `left` pixels in.
            SetViewportOrgEx(dc, -left, 0, nullptr);
            SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
            SetViewportOrgEx(dc, 0, 0, nullptr);
        });
        if (frame) // the caption's line: the frame's edge runs on beside it
            for (int y = 0; y < height; ++y)
                for (int x = static_cast<int>(extent.cx) + 1; x < width; ++x)
                    bold.Ink[static_cast<std::size_t>(y * width + x)] = false;
        const auto plain = [&](HFONT font) {
            return Drawn(width, height, [&](HDC dc) {
                const SelectedObject selected(dc, font);
                TextOutW(dc, 0, 0, text.c_str(), static_cast<int>(text.size()));
            });
        };
        HFONT faceBold = FaceBoldOf(fonts.Get(stored.PointSize, false));
        BoldText drawn{std::string(stored.Name), text, std::move(bold),
                       plain(fonts.Get(stored.PointSize, false)), plain(faceBold)};
        DeleteObject(faceBold);
        drawn.faceBoldIsTrue = OfCyrillicLetters(text) &&
                               app::StemWidth(drawn.faceBold) > app::StemWidth(drawn.regular);
        texts.push_back(std::move(drawn));
    }
    return texts;
}

bool EndsInColon(const std::wstring& text) {
    const std::size_t last = text.find_last_not_of(L' ');
    return last != std::wstring::npos && text[last] == L':';
}

class Bold : public ::testing::TestWithParam<int> {};

TEST_P(Bold, EveryBoldTextIsATrueBoldOfItsRegular) {
    const int dpi = GetParam();
    TApplication app(dpi);
    StartUp(app);
    app.FinishStartUp();
    fmMain->bbCalcClick(); // the results, in bold
    WindowFonts& fonts = app.Fonts();
    const int em = app::CharacterHeight(8, dpi);

    for (const TForm* form : std::initializer_list<const TForm*>{fmMain, AboutBox})
        for (const BoldText& t : BoldTexts(*form)) {
            SCOPED_TRACE(t.control + " \"" + Narrow(t.text) + "\" at " + std::to_string(dpi) +
                         " dpi, bold struck " + std::to_string(fonts.BoldStrike(8)));
            const int stem = app::StemWidth(t.bold);
            const int regularStem = app::StemWidth(t.regular);
            EXPECT_GE(stem, regularStem + 1) << "stems no heavier than the regular's";
            EXPECT_GE(7 * stem, em) << "stems of " << stem << " px: hardly bold at an em of " << em;
            EXPECT_LE(4 * stem, em) << "stems of " << stem << " px: smeared at an em of " << em;
            const double ink = static_cast<double>(app::InkCount(t.bold)) /
                               static_cast<double>(app::InkCount(t.regular));
            EXPECT_GE(ink, 1.4) << "ink of the regular's";
            EXPECT_LE(ink, 2.8) << "ink of the regular's";
            EXPECT_GE(app::Counters(t.bold), app::Counters(t.regular)) << "counters filled in";
            if (t.faceBoldIsTrue) {
                EXPECT_NEAR(static_cast<double>(app::InkCount(t.bold)) /
                                static_cast<double>(app::InkCount(t.faceBold)),
                            1.0, 0.15)
                    << "unlike the face's own true bold of the size";
            }
            if (EndsInColon(t.text)) {
                const int gap = app::GapBeforeLastMark(t.bold);
                EXPECT_GE(gap, 1) << "the colon runs into the letter before it";
                EXPECT_LE(gap, app::GapBeforeLastMark(t.regular)) << "a gap before the colon";
            }
        }

    // "о", "а" and "е" each keep the hole of their counter.
    for (const wchar_t* letter : {L"\u043e", L"\u0430", L"\u0435"}) {
        const SIZE extent = fonts.Extent(8, true, letter);
        const app::InkMask drawn =
            Drawn(static_cast<int>(extent.cx + extent.cy), static_cast<int>(extent.cy),
                  [&](HDC dc) { fonts.DrawLine(dc, 1, 0, letter, fonts.Get(8, true)); });
        EXPECT_EQ(app::Counters(drawn), 1) << Narrow(letter) << " at " << dpi << " dpi";
    }
    app.DestroyForms();
}

INSTANTIATE_TEST_SUITE_P(Dpi, Bold, ::testing::Values(96, 120, 144, 168, 192));

} // namespace
