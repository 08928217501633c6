// The Win32 front end in process, under Wine: the window font under this system locale, the
// pictures and glyphs from the executable's resources, the decoded pixels, a damaged picture,
// and the layout at higher resolutions.

#include "Application.h"
#include "CalcCommand.h"
#include "ControlTable.h"
#include "Fonts.h"
#include "LayoutState.h"
#include "Pictures.h"
#include "RgbDecoder.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Utf.h"
#include "Vendaro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vendaro::win32 {
namespace {

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::vector<unsigned char> ResourceBytes(const wchar_t* name) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(module, name, MAKEINTRESOURCEW(10));
    if (!resource)
        return {};
    const auto* bytes =
        static_cast<const unsigned char*>(LockResource(LoadResource(module, resource)));
    return {bytes, bytes + SizeofResource(module, resource)};
}

TEST(WindowFont, ReadsCyrillicUnderThisLocale) {
    WindowFonts fonts(96);
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, fonts.Regular());
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    EXPECT_EQ(GetTextCharset(dc), RUSSIAN_CHARSET);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    EXPECT_EQ(std::wstring(face), fonts.Face());
    EXPECT_EQ(fonts.TextHeight(), 13);

    const SIZE caption = WindowFonts::Extent(fonts.Regular(), Widen("Всего для портрета:"));
    if (GetACP() == 1251) {
        // The raster face with its Cyrillic file: the widths of the layout.
        EXPECT_EQ(fonts.Face(), L"MS Sans Serif");
        EXPECT_EQ(caption.cx, 103);
    } else {
        // Its Western file has no Cyrillic: a TrueType face that has it, of similar widths.
        EXPECT_EQ(fonts.Face(), L"Tahoma");
        EXPECT_LE(std::abs(caption.cx - 103), 10);
    }
}

// The pictures are decoded by libjpeg, built into the executable from Debian's source.
TEST(Pictures, TheCommittedPicturesDecodeAtTheirNaturalSize) {
    for (auto [name, width, height] : {std::tuple{L"IMAGE1", 290L, 210L}, {L"IMAGE2", 265L, 43L}}) {
        HBITMAP picture = LoadPicture(name);
        ASSERT_NE(picture, nullptr);
        const SIZE size = BitmapSize(picture);
        EXPECT_EQ(size.cx, width);
        EXPECT_EQ(size.cy, height);
        DeleteObject(picture);
    }
}

// The bitmap holds exactly the decoder's rows (which the Linux program shows too, see
// tests/windows/pictures_same_as_linux.sh): blue, green, red, opaque, top down.
TEST(Pictures, TheBitmapHoldsTheDecodedRows) {
    const auto file = [](const char* name) {
        std::ifstream in(std::string(VENDARO_PICTURES_DIR) + "/" + name, std::ios::binary);
        return std::vector<unsigned char>{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    };
    const std::pair<const char*, std::vector<unsigned char>> pictures[] = {
        {"IMAGE1", ResourceBytes(L"IMAGE1")},
        {"IMAGE2", ResourceBytes(L"IMAGE2")},
        {"Image1@2x.jpg", file("Image1@2x.jpg")},
        {"Image2@2x.jpg", file("Image2@2x.jpg")}};
    for (const auto& [name, bytes] : pictures) {
        SCOPED_TRACE(name);
        const jpeg::RgbPicture rows = jpeg::DecodeRgb(bytes.data(), bytes.size());
        ASSERT_FALSE(rows.Empty());
        HBITMAP bitmap = DecodeJpeg(bytes.data(), bytes.size());
        ASSERT_NE(bitmap, nullptr);
        DIBSECTION dib{};
        ASSERT_EQ(GetObjectW(bitmap, sizeof(dib), &dib), static_cast<int>(sizeof(dib)));
        EXPECT_EQ(dib.dsBm.bmWidth, rows.Width);
        EXPECT_EQ(dib.dsBm.bmHeight, rows.Height);
        EXPECT_EQ(dib.dsBm.bmBitsPixel, 32);
        std::vector<unsigned char> expected;
        for (std::size_t i = 0; i < rows.Pixels.size(); i += 3)
            expected.insert(expected.end(),
                            {rows.Pixels[i + 2], rows.Pixels[i + 1], rows.Pixels[i], 0xFF});
        const auto* bits = static_cast<const unsigned char*>(dib.dsBm.bmBits);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), bits));
        DeleteObject(bitmap);
    }
}

TEST(Pictures, ADamagedPictureGivesNoBitmap) {
    const std::vector<unsigned char> bytes = ResourceBytes(L"IMAGE1");
    ASSERT_GT(bytes.size(), 1000u);
    EXPECT_EQ(DecodeJpeg(bytes.data(), bytes.size() / 2), nullptr); // cut short
    EXPECT_EQ(DecodeJpeg(bytes.data(), 100), nullptr);              // the header only
    std::vector<unsigned char> scrambled = bytes;                   // damaged inside
    for (std::size_t i = 600; i < scrambled.size(); i += 7)
        scrambled[i] ^= 0x5A;
    EXPECT_EQ(DecodeJpeg(scrambled.data(), scrambled.size()), nullptr);
    const std::vector<unsigned char> noise(4096, 0x5A);
    EXPECT_EQ(DecodeJpeg(noise.data(), noise.size()), nullptr);
    const char text[] = "GIF89a not a picture at all";
    EXPECT_EQ(DecodeJpeg(text, sizeof(text) - 1), nullptr);
    EXPECT_EQ(DecodeJpeg(bytes.data(), 0), nullptr);
    EXPECT_EQ(DecodeJpeg(nullptr, 0), nullptr);
}

TEST(Pictures, GlyphsAre32By32WithTheirBottomLeftColourTransparent) {
    for (const wchar_t* name : {L"GLYPH_CALC", L"GLYPH_RESET", L"GLYPH_ABOUT", L"GLYPH_EXIT"}) {
        Glyph glyph = LoadGlyph(name);
        ASSERT_NE(glyph.bitmap, nullptr);
        EXPECT_EQ(glyph.width, 32);
        EXPECT_EQ(glyph.height, 32);
        EXPECT_EQ(glyph.transparent, RGB(255, 255, 255)); // white outside the disc
        // Drawn on the button face: the face shows around the disc, the disc stays.
        ASSERT_NE(glyph.onFace, nullptr);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, glyph.onFace);
        EXPECT_EQ(GetPixel(dc, 0, 31), GetSysColor(COLOR_BTNFACE));
        EXPECT_EQ(GetPixel(dc, 31, 0), GetSysColor(COLOR_BTNFACE));
        EXPECT_NE(GetPixel(dc, 16, 4), GetSysColor(COLOR_BTNFACE));
        SelectObject(dc, old);
        DeleteDC(dc);
        FreeGlyph(glyph);
    }
}

TEST(MainWindow, ADamagedPictureLeavesItEmptyAndTheWindowWorking) {
    TApplication app;
    StartUp(app);
    const std::vector<unsigned char> bytes = ResourceBytes(L"IMAGE1");
    fmMain->SetPicture("Image1", DecodeJpeg(bytes.data(), bytes.size() / 2));
    EXPECT_EQ(fmMain->Picture("Image1"), nullptr);
    ShowWindow(fmMain->Handle(), SW_SHOWNOACTIVATE);
    UpdateWindow(fmMain->Handle()); // paints the empty picture
    PumpMessages();
    fmMain->bbCalcClick();
    const LayoutState state = fmMain->State();
    LayoutState defaults;
    ResetInputs(defaults);
    const auto expected = std::get<CalcResults>(
        CalcCommand(0, {defaults.edInWidth, defaults.edInHeigth, defaults.edInHorizField,
                        defaults.edInVertField, defaults.edInTiraj}));
    EXPECT_EQ(state.lbOutNumForPrtret, expected.Texts.lbOutNumForPrtret);
    EXPECT_EQ(state.lbOutOstatok, expected.Texts.lbOutOstatok);
    app.DestroyForms();
}

// A window whose handler fails: the error must stop at the window procedure, be reported in
// a box with the stop icon and the title as its caption, and leave the window working.
class FailingForm : public TForm {
public:
    FailingForm() : TForm(app::TAboutBoxLayout) {}
    static constexpr UINT Fail = WM_APP + 7;
    int handled = 0;

protected:
    DWORD Style() const override { return WS_POPUP | WS_CAPTION; }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == Fail) {
            ++handled;
            throw std::runtime_error("Out of paper");
        }
        return TForm::HandleMessage(message, wParam, lParam);
    }
};

struct SeenReport {
    std::string caption;
    std::string text;
    bool stopIcon = false;
};

TEST(ErrorReport, AnErrorInAHandlerIsReportedAndTheProgramGoesOn) {
    TApplication app;
    app.SetTitle("Vendaro 1.2");
    FailingForm form;
    form.CreateHandle();
    ShowWindow(form.Handle(), SW_SHOW);

    // The report is modal: a second thread reads it and closes it with Enter.
    SeenReport seen;
    std::thread answerer([&seen] {
        const DWORD process = GetCurrentProcessId();
        for (int tries = 0; tries < 500; ++tries) {
            HWND box = FindWindowW(L"#32770", nullptr);
            DWORD owner = 0;
            GetWindowThreadProcessId(box, &owner);
            if (box && owner == process && IsWindowVisible(box)) {
                wchar_t text[256] = {};
                GetWindowTextW(box, text, 256);
                seen.caption = Narrow(text);
                GetDlgItemTextW(box, 0xFFFF, text, 256);
                seen.text = Narrow(text);
                EnumChildWindows(
                    box,
                    [](HWND child, LPARAM data) -> BOOL {
                        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                            *reinterpret_cast<bool*>(data) = true;
                        return TRUE;
                    },
                    reinterpret_cast<LPARAM>(&seen.stopIcon));
                PostMessageW(GetDlgItem(box, IDOK), WM_KEYDOWN, VK_RETURN, 1);
                return;
            }
            Sleep(10);
        }
    });
    const LRESULT result = SendMessageW(form.Handle(), FailingForm::Fail, 0, 0);
    answerer.join();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(form.handled, 1);
    EXPECT_EQ(seen.caption, "Vendaro 1.2");
    EXPECT_EQ(seen.text, "Out of paper.");
    EXPECT_TRUE(seen.stopIcon);
    // Still there, still answering.
    EXPECT_TRUE(IsWindow(form.Handle()));
    form.SetControlText("lbPrgName", "Vendaro");
    EXPECT_EQ(form.ControlText("lbPrgName"), "Vendaro");
}

app::Rect RectInParent(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return {static_cast<int>(rect.left), static_cast<int>(rect.top),
            static_cast<int>(rect.right - rect.left), static_cast<int>(rect.bottom - rect.top)};
}

class Resolution : public ::testing::TestWithParam<int> {};

// The font grows by dpi/96, then every position and size by the new text height against 13;
// labels still fit their texts and stay inside their parents.
TEST_P(Resolution, FontThenLayoutScale) {
    const int dpi = GetParam();
    TApplication app(dpi);
    StartUp(app);
    const int h = app.Fonts().TextHeight();
    EXPECT_GT(h, 13 * dpi / 96 - 3);
    LOGFONTW font{};
    GetObjectW(app.Fonts().Regular(), sizeof(font), &font);
    EXPECT_EQ(font.lfHeight, -app::CharacterHeight(8, dpi));

    for (TForm* form : std::initializer_list<TForm*>{fmMain, AboutBox}) {
        form->ShowCentredOnce(1280, 1024, SW_SHOWNOACTIVATE); // a window grows here if it must
        std::map<std::string, int> shifts;
        RECT client;
        GetClientRect(form->Handle(), &client);
        const app::WindowSpec& layout = form->Layout();
        // The About window may grow to show its contact line whole in a wider face.
        if (form == fmMain)
            EXPECT_EQ(client.right, app::ScaledToTextHeight(layout.ClientWidth, h));
        else
            EXPECT_GE(client.right, app::ScaledToTextHeight(layout.ClientWidth, h));
        EXPECT_EQ(client.bottom, app::ScaledToTextHeight(layout.ClientHeight, h));
        for (const app::ControlSpec& stored : layout.Controls) {
            SCOPED_TRACE(std::string(stored.Name));
            HWND control = form->ControlHandle(stored.Name);
            const app::Rect shown = RectInParent(control);
            const app::Rect scaled = app::ScaledToTextHeight(stored.Bounds, h);
            if (stored.Anchor != app::AutoSizeAnchor::None) {
                const SIZE text = WindowFonts::Extent(
                    reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)),
                    Widen(form->ControlText(stored.Name)));
                EXPECT_EQ(shown.Width, text.cx);
                EXPECT_GE(shown.Left, 0);
                RECT parent;
                GetClientRect(GetParent(control), &parent);
                EXPECT_LE(shown.Right(), parent.right);
                // The anchored edge stays, save for one shift of a parent's whole caption
                // and value columns when a wider face pushes a caption past its left edge.
                int shift = 0;
                if (stored.Anchor == app::AutoSizeAnchor::Right)
                    shift = shown.Right() - scaled.Right();
                else if (stored.Anchor == app::AutoSizeAnchor::Left)
                    shift = shown.Left - scaled.Left;
                if (stored.Anchor != app::AutoSizeAnchor::Center) {
                    const auto [entry, first] = shifts.emplace(std::string(stored.Parent), shift);
                    EXPECT_EQ(shift, entry->second);
                    EXPECT_GE(shift, 0);
                }
            } else {
                const auto shift = shifts.find(std::string(stored.Parent));
                EXPECT_EQ(shown.Left, scaled.Left + (shift == shifts.end() ? 0 : shift->second));
                EXPECT_EQ(shown.Top, scaled.Top);
                EXPECT_EQ(shown.Width, scaled.Width);
                if (stored.Class == "QComboBox") {
                    // A drop-down list's field is never lower than its font needs: at higher
                    // resolutions it may come out a pixel or two above the scaled layout.
                    EXPECT_GE(shown.Height, scaled.Height);
                    EXPECT_LE(shown.Height, scaled.Height + 2);
                } else {
                    EXPECT_EQ(shown.Height, scaled.Height);
                }
            }
        }
    }
    // Glyph, gap and caption fit in each glyph button.
    for (const char* name : {"bbCalc", "bbReset", "bbAbout", "bbExit"}) {
        HWND button = fmMain->ControlHandle(name);
        const SIZE text =
            WindowFonts::Extent(app.Fonts().Regular(), Widen(fmMain->ControlText(name)));
        EXPECT_LE(32 + 4 + text.cx, RectInParent(button).Width) << name;
    }
    app.DestroyForms();
}

INSTANTIATE_TEST_SUITE_P(Dpi, Resolution, ::testing::Values(96, 144, 192));

} // namespace
} // namespace vendaro::win32
