// The Win32 front end in process, under Wine: the window font under this system locale, the
// pictures and glyphs from the executable's resources, the decoded pixels, a damaged picture,
// and the layout at higher resolutions.

#include "Application.h"
#include "CalcCommand.h"
#include "ControlFactory.h"
#include "ControlTable.h"
#include "Fonts.h"
#include "LayoutState.h"
#include "MessageDialog.h"
#include "Pictures.h"
#include "RgbDecoder.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Utf.h"
#include "Vendaro.h"
#include "WindowHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using namespace vendaro;
using namespace vendaro::win32;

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
    const ScreenDC dc;
    const SelectedObject font(dc, fonts.Regular());
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    EXPECT_EQ(GetTextCharset(dc), RUSSIAN_CHARSET);
    EXPECT_EQ(std::wstring(face), fonts.Face());
    EXPECT_EQ(fonts.TextHeight(), 13);

    const SIZE caption = fonts.Extent(fonts.Regular(), Widen("Всего для портрета:"));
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
// tests/windows_build/pictures_same_as_linux.sh): blue, green, red, opaque, top down.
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
        {
            const MemoryDC dc;
            const SelectedObject onFace(dc, glyph.onFace);
            EXPECT_EQ(GetPixel(dc, 0, 31), GetSysColor(COLOR_BTNFACE));
            EXPECT_EQ(GetPixel(dc, 31, 0), GetSysColor(COLOR_BTNFACE));
            EXPECT_NE(GetPixel(dc, 16, 4), GetSysColor(COLOR_BTNFACE));
        }
        FreeGlyph(glyph);
    }
}

// Asked in process: Wine answers WM_GETICON from another process with no icon at all.
// The kind each control is made as: a label that sizes itself is a label, one that does not
// is a picture the window draws; an input box without a frame in the layout is a flat one.
TEST(ControlFactory, EveryControlOfBothWindowsHasTheKindItsLayoutGives) {
    struct Case {
        const app::WindowSpec* window;
        std::string_view control;
        ControlKind kind;
    };
    const Case cases[] = {
        {&app::TfmMainLayout, "Panel1", ControlKind::Panel},
        {&app::TfmMainLayout, "Image1", ControlKind::Picture},
        {&app::TfmMainLayout, "Image2", ControlKind::Picture},
        {&app::TfmMainLayout, "Label1", ControlKind::Label},
        {&app::TfmMainLayout, "lbOutFormat", ControlKind::Label},
        {&app::TfmMainLayout, "cbInFormat", ControlKind::List},
        {&app::TfmMainLayout, "edInWidth", ControlKind::FlatInputBox},
        {&app::TfmMainLayout, "edInTiraj", ControlKind::InputBox},
        {&app::TfmMainLayout, "GroupBox1", ControlKind::GroupBox},
        {&app::TfmMainLayout, "bbCalc", ControlKind::Button},
        {&app::TAboutBoxLayout, "lbPrgContact", ControlKind::Label},
        {&app::TAboutBoxLayout, "GroupBox1", ControlKind::GroupBox},
        {&app::TAboutBoxLayout, "Button1", ControlKind::Button},
    };
    for (const Case& c : cases) {
        const app::ControlSpec* stored = app::FindControl(*c.window, c.control);
        ASSERT_NE(stored, nullptr) << c.control;
        EXPECT_EQ(KindOf(*stored), c.kind) << c.control;
    }
    for (const app::WindowSpec* window : {&app::TfmMainLayout, &app::TAboutBoxLayout})
        for (const app::ControlSpec& stored : window->Controls) {
            const std::optional<ControlKind> kind = KindOf(stored);
            ASSERT_TRUE(kind.has_value()) << stored.Name;
            EXPECT_NE(ControlClassOf(*kind).WindowClass, nullptr) << stored.Name;
        }
    app::ControlSpec slider;
    slider.Class = static_cast<app::ControlClass>(99); // none of the schema's classes
    EXPECT_FALSE(KindOf(slider).has_value());
}

TEST(MainWindow, CarriesItsOwnBigAndSmallIcon) {
    TApplication app;
    StartUp(app);
    app.FinishStartUp(); // the About window and the window icon, as the loop makes them
    for (const auto& [which, metric] :
         {std::pair{ICON_BIG, SM_CXICON}, std::pair{ICON_SMALL, SM_CXSMICON}}) {
        const auto icon = reinterpret_cast<HICON>(
            SendMessageW(fmMain->Handle(), WM_GETICON, static_cast<WPARAM>(which), 0));
        ASSERT_NE(icon, nullptr) << which;
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info)) << which;
        EXPECT_EQ(BitmapSize(info.hbmColor).cx, GetSystemMetrics(metric)) << which;
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
    app.DestroyForms();
}

// The caption's small icon is MAINICON's one image brought to its size with the filter: the
// yellow disc with the calculator on it and no colour outside it, not the dark blob the
// system's stretch makes of it (it keeps the darkest of the pixels it drops).
TEST(MainWindow, TheSmallIconIsTheDiscAtItsSize) {
    TApplication app;
    StartUp(app);
    app.FinishStartUp();
    const auto icon = reinterpret_cast<HICON>(
        SendMessageW(fmMain->Handle(), WM_GETICON, static_cast<WPARAM>(ICON_SMALL), 0));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(GetClassLongPtrW(fmMain->Handle(), GCLP_HICONSM), reinterpret_cast<LONG_PTR>(icon))
        << "the caption first drawn with another small icon than it keeps";
    const int side = GetSystemMetrics(SM_CXSMICON);
    // Drawn on white as the caption draws it.
    void* bits = nullptr;
    HBITMAP canvas = CreateCanvas(side, side, &bits);
    ASSERT_NE(canvas, nullptr);
    int yellow = 0, dark = 0, white = 0;
    {
        const MemoryDC dc;
        const SelectedObject onCanvas(dc, canvas);
        PatBlt(dc, 0, 0, side, side, WHITENESS);
        DrawIconEx(dc, 0, 0, icon, side, side, 0, nullptr, DI_NORMAL);
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        for (int i = 0; i < side * side; ++i) {
            const std::uint32_t r = (pixels[i] >> 16) & 0xFF, g = (pixels[i] >> 8) & 0xFF,
                                b = pixels[i] & 0xFF;
            yellow += r > 180 && g > 120 && b < 110 ? 1 : 0;
            dark += r < 90 && g < 90 && b < 90 ? 1 : 0;
            white += (pixels[i] & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
        }
        // The corners lie outside the disc.
        EXPECT_EQ(pixels[0] & 0xFFFFFF, 0xFFFFFFu);
        EXPECT_EQ(pixels[side * side - 1] & 0xFFFFFF, 0xFFFFFFu);
    }
    DeleteObject(canvas);
    // At 16 pixels about a fifth is the calculator and the rim, near-black, and a fifth the
    // disc's yellow (the rest is their blend and the white outside); the system's stretch
    // makes well over half of it near-black.
    EXPECT_LE(dark * 3, side * side) << "a dark blob";
    EXPECT_GE(yellow * 6, side * side) << "too little of the yellow disc";
    EXPECT_GE(white, 4);
    app.DestroyForms();
}

TEST(MainWindow, ADamagedPictureLeavesItEmptyAndTheWindowWorking) {
    TApplication app;
    StartUp(app);
    app.FinishStartUp(); // the About window and the window icon, as the loop makes them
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
    explicit FailingForm(const FormContext& context) : TForm(app::TAboutBoxLayout, context) {}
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
    FontCache fonts;
    app::ActivationRecord activation;
    FailingForm form(FormContext(fonts, activation, app));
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

app::Rect BoundsInParent(HWND control) {
    const RECT rect = RectInParent(control);
    return {static_cast<int>(rect.left), static_cast<int>(rect.top),
            static_cast<int>(rect.right - rect.left), static_cast<int>(rect.bottom - rect.top)};
}

// The dark pixels of what a device context holds in a rectangle.
int InkIn(HDC dc, int width, int height) {
    int ink = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (GetRValue(GetPixel(dc, x, y)) < 0x80)
                ++ink;
    return ink;
}

// A label as it paints itself, and the same text in the regular face, black on white.
std::pair<int, int> BoldAndRegularInk(const TForm& form, std::string_view name, HFONT regular) {
    HWND label = form.ControlHandle(name);
    const app::Rect r = BoundsInParent(label);
    void* bits = nullptr;
    HBITMAP canvas = CreateCanvas(r.Width + 8, r.Height, &bits);
    int bold = 0;
    int plain = 0;
    {
        const MemoryDC dc;
        const SelectedObject onCanvas(dc, canvas);
        PatBlt(dc, 0, 0, r.Width + 8, r.Height, WHITENESS);
        SendMessageW(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(static_cast<HDC>(dc)),
                     PRF_CLIENT);
        bold = InkIn(dc, r.Width + 8, r.Height);
        PatBlt(dc, 0, 0, r.Width + 8, r.Height, WHITENESS);
        const SelectedObject font(dc, regular);
        SetBkMode(dc, TRANSPARENT);
        const std::wstring text = Widen(form.ControlText(name));
        TextOutW(dc, 0, 0, text.c_str(), static_cast<int>(text.size()));
        plain = InkIn(dc, r.Width + 8, r.Height);
    }
    DeleteObject(canvas);
    return {bold, plain};
}

class Resolution : public ::testing::TestWithParam<int> {};

// The face the README names at the resolution, with a bold that is bold; the window layer's
// layout carried out exactly; every control inside its parent's client area with its text
// whole; the glyphs at their size with their gap.
TEST_P(Resolution, TheFaceAndTheLayoutOfTheScalingRule) {
    const int dpi = GetParam();
    TApplication app(dpi);
    StartUp(app);
    app.FinishStartUp(); // the About window and the window icon, as the loop makes them
    const int h = app.Fonts().TextHeight();
    EXPECT_GE(h, 13 * dpi / 96 - 2);
    LOGFONTW font{};
    GetObjectW(app.Fonts().Regular(), sizeof(font), &font);
    EXPECT_EQ(font.lfHeight, -app::CharacterHeight(8, dpi));
    EXPECT_EQ(app.Fonts().Face(),
              dpi == 96 && GetACP() == 1251 ? std::wstring(L"MS Sans Serif") : L"Tahoma");
    for (const char* name : {"Label1", "lbOutFormat"}) {
        const auto [bold, regular] = BoldAndRegularInk(*fmMain, name, app.Fonts().Regular());
        EXPECT_GE(bold * 10, regular * 12) << name << ": the bold draws no heavier";
    }

    for (TForm* form : std::initializer_list<TForm*>{fmMain, AboutBox}) {
        form->ShowCentredOnce(1280, 1024, SW_SHOWNOACTIVATE);
        const app::WindowSpec& layout = form->Layout();
        RECT client;
        GetClientRect(form->Handle(), &client);
        EXPECT_GE(client.right, app::ScaledToTextHeight(layout.ClientWidth, h));
        EXPECT_EQ(client.bottom, app::ScaledToTextHeight(layout.ClientHeight, h));
        for (const app::ControlSpec& stored : layout.Controls) {
            SCOPED_TRACE(std::string(stored.Name));
            HWND control = form->ControlHandle(stored.Name);
            const app::Rect shown = BoundsInParent(control);
            const app::Rect& laid = form->Bounds(stored.Name);
            EXPECT_EQ(shown.Left, laid.Left);
            EXPECT_EQ(shown.Top, laid.Top);
            EXPECT_EQ(shown.Width, laid.Width);
            if (stored.Class == app::ControlClass::ComboBox) {
                // A drop-down list's field is never lower than its font needs: at higher
                // resolutions it may come out a pixel or two above the scaled layout.
                EXPECT_GE(shown.Height, laid.Height);
                EXPECT_LE(shown.Height, laid.Height + 2);
            } else {
                EXPECT_EQ(shown.Height, laid.Height);
            }
            RECT parent;
            GetClientRect(GetParent(control), &parent);
            const bool frame = form == AboutBox && stored.Name == "GroupBox1";
            EXPECT_GE(shown.Left, 0);
            EXPECT_LE(shown.Right(), parent.right + (frame ? 1 : 0));
            EXPECT_LE(shown.Top + shown.Height, parent.bottom);
            const std::wstring text = Widen(form->ControlText(stored.Name));
            const SIZE extent = app.Fonts().Extent(stored.PointSize, stored.Bold, text);
            if (stored.Anchor != app::AutoSizeAnchor::None) {
                EXPECT_EQ(shown.Width, extent.cx);
            }
            if (stored.Class == app::ControlClass::PushButton) {
                EXPECT_LE(extent.cx + (form == fmMain
                                           ? app::GlyphSide(dpi) + app::ScaledToTextHeight(4, h)
                                           : 0),
                          shown.Width);
            }
        }
    }
    app.DestroyForms();
}

INSTANTIATE_TEST_SUITE_P(Dpi, Resolution, ::testing::Values(96, 120, 144, 168, 192));

// A window is made from what it is given, with no application object: its fonts, its record
// of the focused window and its reporter, which gets what escapes a handler.
TEST(FormContext, AWindowIsMadeAndReportsWithoutTheApplicationObject) {
    struct RecordedReports : app::ErrorReporter {
        std::vector<std::string> texts;
        void ReportError(std::string_view text) override { texts.emplace_back(text); }
    } reports;
    FontCache fonts;
    app::ActivationRecord activation;
    FormContext context(fonts, activation, reports);

    TAboutBox about(context);
    about.CreateHandle();
    about.FormCreate();
    EXPECT_EQ(about.ControlText("lbPrgName"), "Vendaro");
    EXPECT_EQ(about.ControlText("lbPrgVersion"), "1.2");
    EXPECT_EQ(GetWindow(about.Handle(), GW_OWNER), nullptr) << "it was given no owner";
    EXPECT_EQ(&about.Fonts(), &fonts.At(context.DotsPerInch));

    FailingForm failing(context);
    failing.CreateHandle();
    SendMessageW(failing.Handle(), FailingForm::Fail, 0, 0);
    EXPECT_EQ(failing.handled, 1);
    EXPECT_EQ(reports.texts, (std::vector<std::string>{"Out of paper."})); // as every report ends
}

TEST(Pictures, GlyphsAtEachScaleFromTheNearestLargerImage) {
    for (const int dpi : {120, 144, 168, 192}) {
        const int side = app::GlyphSide(dpi);
        Glyph glyph = LoadGlyph(L"GLYPH_CALC", side);
        ASSERT_NE(glyph.onFace, nullptr);
        EXPECT_EQ(BitmapSize(glyph.bitmap).cx, 64) << "the @2x glyph";
        EXPECT_EQ(glyph.width, side);
        EXPECT_EQ(glyph.height, side);
        EXPECT_EQ(glyph.transparent, RGB(255, 255, 255));
        {
            const MemoryDC dc;
            const SelectedObject onFace(dc, glyph.onFace);
            const COLORREF face = GetSysColor(COLOR_BTNFACE);
            EXPECT_EQ(GetPixel(dc, 0, side - 1), face);
            EXPECT_EQ(GetPixel(dc, side - 1, 0), face);
            // No white blended into the disc's edge: nothing outside it is lighter than the face.
            for (int x = 0; x < side / 8; ++x) { // up to the rim
                const COLORREF pixel = GetPixel(dc, x, side - 1 - x);
                EXPECT_LE(GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel),
                          GetRValue(face) + GetGValue(face) + GetBValue(face))
                    << dpi << " dpi, " << x;
            }
        }
        FreeGlyph(glyph);
    }
}

// However short its text, the message box is wide enough for its whole caption in the bold
// caption font, with room for the window menu's icon and the close box.
TEST(MessageDialog, IsWideEnoughForItsWholeCaption) {
    WindowFonts fonts(96);
    const std::string caption = "Vendaro 1.2: расчёт раскладки тиража";
    const DWORD thread = GetCurrentThreadId();
    RECT client{};
    std::thread answerer([thread, &client] {
        for (int tries = 0; tries < 500 && client.right == 0; ++tries) {
            Sleep(10);
            EnumThreadWindows(
                thread,
                [](HWND window, LPARAM data) -> BOOL {
                    wchar_t name[16] = {};
                    GetClassNameW(window, name, 16);
                    if (std::wstring(name) != L"#32770" || !IsWindowVisible(window))
                        return TRUE;
                    GetClientRect(window, reinterpret_cast<RECT*>(data));
                    PostMessageW(GetDlgItem(window, IDOK), WM_KEYDOWN, VK_RETURN, 1);
                    return FALSE;
                },
                reinterpret_cast<LPARAM>(&client));
        }
    });
    ShowMessageDialog(nullptr, caption, "x", MessageIcon::None,
                      [&fonts](int) -> WindowFonts& { return fonts; });
    answerer.join();
    const int wanted = std::min(static_cast<int>(fonts.Extent(8, true, Widen(caption)).cx) +
                                    4 * GetSystemMetrics(SM_CYCAPTION),
                                GetSystemMetrics(SM_CXSCREEN) / 2);
    EXPECT_GE(client.right, wanted);
}

} // namespace
