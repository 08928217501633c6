#include "Unit1.h"

#include "Application.h"
#include "CommandTable.h"
#include "DpiSupport.h"
#include "Fonts.h"
#include "MainWindowHandlers.h"
#include "OwnerDraw.h"
#include "PaperFormat.h"
#include "StateBinding.h"
#include "Unit2.h"
#include "Utf.h"
#include "WindowHelpers.h"
#include "WindowIcon.h"

#include <stdexcept>
#include <utility>

namespace vendaro::win32 {

TfmMain* fmMain = nullptr;

namespace {
// The glyph buttons, in the order of the glyphs array, with their resource names.
struct GlyphButton {
    std::string_view Control;
    const wchar_t* Resource;
};
constexpr std::array<GlyphButton, 4> GlyphButtons = {{{"bbCalc", L"GLYPH_CALC"},
                                                      {"bbReset", L"GLYPH_RESET"},
                                                      {"bbAbout", L"GLYPH_ABOUT"},
                                                      {"bbExit", L"GLYPH_EXIT"}}};
constexpr int GlyphGap = 4; // layout pixels between the glyph and the caption

// The pictures, in the order of the pictures array, with their resource names at the
// layout's resolution and at twice it.
struct PictureControl {
    std::string_view Control;
    const wchar_t* OneX;
    const wchar_t* TwoX;
};
constexpr std::array<PictureControl, 2> PictureControls = {
    {{"Image1", L"IMAGE1", L"IMAGE1_2X"}, {"Image2", L"IMAGE2", L"IMAGE2_2X"}}};

std::size_t PictureIndex(std::string_view control) {
    for (std::size_t i = 0; i < PictureControls.size(); ++i)
        if (PictureControls[i].Control == control)
            return i;
    throw std::logic_error("no such picture");
}

constexpr std::array<Command<TfmMain>, 5> Commands = {{
    // Comes for every pick by the user; the program's own CB_SETCURSEL raises none.
    {"cbInFormat", CBN_SELCHANGE, &TfmMain::cbInFormatChange},
    {"bbCalc", BN_CLICKED, &TfmMain::bbCalcClick},
    {"bbReset", BN_CLICKED, &TfmMain::bbResetClick},
    {"bbAbout", BN_CLICKED, &TfmMain::bbAboutClick},
    {"bbExit", BN_CLICKED, &TfmMain::bbExitClick},
}};

// The bound controls of the window, by their names in the layout. Texts are compared in
// UTF-8, the form of the state, as read back from the controls (see app::BoundControls): a
// text that does not survive that trip unchanged (half a surrogate pair) equals its own
// reading, so it stays as the user typed it, and an unchanged text keeps its selection.
class MainWindowControls : public app::BoundControls {
public:
    explicit MainWindowControls(TForm& window) : window_(window) {}

    std::int32_t SelectedRow(std::string_view list) const override {
        return static_cast<std::int32_t>(
            SendMessageW(window_.ControlHandle(list), CB_GETCURSEL, 0, 0));
    }
    void SelectRow(std::string_view list, std::int32_t row) override {
        SendMessageW(window_.ControlHandle(list), CB_SETCURSEL, static_cast<WPARAM>(row), 0);
    }
    std::string Text(std::string_view control) const override {
        return window_.ControlText(control);
    }
    void SetText(std::string_view control, const std::string& text) override {
        window_.SetControlText(control, text); // a self-sizing label sizes itself to it
    }

private:
    TForm& window_;
};
} // namespace

TfmMain::TfmMain(const FormContext& context) : TForm(app::TfmMainLayout, context) {}

TfmMain::~TfmMain() {
    DestroyHandle();
    for (const ShownPicture& picture : pictures_)
        if (picture.bitmap)
            DeleteObject(picture.bitmap);
    for (Glyph& glyph : glyphs_)
        FreeGlyph(glyph);
}

DWORD TfmMain::Style() const {
    // A single fixed border, the window menu with the close box and a minimize button. Not
    // WS_CLIPCHILDREN, which the classic toolkit gives a form: the window paints nothing but
    // its background, which its controls paint over, and clipping them out of it makes
    // showing the window under Wine a few milliseconds slower (about 4 % of the start-up).
    return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
}

void TfmMain::ControlsCreated() {
    HWND formats = ControlHandle("cbInFormat");
    for (const PaperFormat& format : PaperFormats)
        SendMessageW(formats, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(Widen(format.ListText).c_str()));
    SendMessageW(formats, CB_SETCURSEL, 0, 0);
    LoadGlyphs();
}

void TfmMain::LoadGlyphs() {
    const int side = app::GlyphSide(DotsPerInch());
    for (std::size_t i = 0; i < glyphs_.size(); ++i) {
        FreeGlyph(glyphs_[i]);
        glyphs_[i] = LoadGlyph(GlyphButtons[i].Resource, side);
    }
}

void TfmMain::FirstFrameShown() {
    // The window's own icon, big and small: the class's MAINICON images, which the caption
    // and the taskbar show from the start, given to the window too for whatever asks the
    // window rather than its class (task switchers, some taskbars). Under Wine each one
    // costs a conversion for the X server, so it waits for the first frame.
    SetIcons();
}

void TfmMain::SetIcons() {
    const int dpi = DotsPerInch();
    for (const auto& [which, metric] : {std::pair{ICON_BIG, SM_CXICON}, {ICON_SMALL, SM_CXSMICON}})
        SendMessageW(Handle(), WM_SETICON, static_cast<WPARAM>(which),
                     reinterpret_cast<LPARAM>(MainIcon(MetricAt(metric, dpi))));
}

void TfmMain::BeforeFirstShow() {
    LoadPictures();
}

void TfmMain::LoadPictures() {
    // The pictures, at the size of their controls in the layout, unless one was set already.
    const int dpi = DotsPerInch();
    for (std::size_t i = 0; i < PictureControls.size(); ++i) {
        if (pictures_[i].set)
            continue;
        const PictureControl& picture = PictureControls[i];
        const app::Rect& stored = app::FindControl(Layout(), picture.Control)->Bounds;
        ShowPicture(picture.Control,
                    LoadPictureFor(dpi, picture.OneX, picture.TwoX, stored.Width, stored.Height));
    }
}

void TfmMain::ResolutionChanged() {
    // Each picture anew from its file at the new size; one set from outside is brought there.
    for (std::size_t i = 0; i < PictureControls.size(); ++i)
        if (pictures_[i].set && pictures_[i].bitmap)
            ShowPicture(PictureControls[i].Control,
                        ResampledBitmap(pictures_[i].bitmap,
                                        Bounds(PictureControls[i].Control).Width,
                                        Bounds(PictureControls[i].Control).Height));
    LoadPictures();
    LoadGlyphs();
    SetIcons();
}

void TfmMain::SetPicture(std::string_view name, HBITMAP picture) {
    pictures_[PictureIndex(name)].set = true;
    ShowPicture(name, picture);
}

void TfmMain::ShowPicture(std::string_view name, HBITMAP picture) {
    ShownPicture& shownPicture = pictures_[PictureIndex(name)];
    HBITMAP& slot = shownPicture.bitmap;
    if (slot)
        DeleteObject(slot);
    // Shown at its natural size in a control of exactly that size at the layout's
    // resolution; at another, brought once to the size the control has grown to.
    const app::Rect& shown = Bounds(name);
    const SIZE size = BitmapSize(picture);
    if (picture && (size.cx != shown.Width || size.cy != shown.Height)) {
        HBITMAP resampled = ResampledBitmap(picture, shown.Width, shown.Height);
        DeleteObject(picture);
        picture = resampled;
    }
    slot = picture;
    if (HWND control = ControlHandle(name))
        InvalidateRect(control, nullptr, TRUE);
}

HBITMAP TfmMain::Picture(std::string_view name) const {
    return pictures_[PictureIndex(name)].bitmap;
}

void TfmMain::FormCreate() {
    app::FormCreate(*this);
}

void TfmMain::FormActivate() {
    app::FormActivate(*fmMain);
}

void TfmMain::cbInFormatChange() {
    app::cbInFormatChange(*this);
}

void TfmMain::bbCalcClick() {
    app::bbCalcClick(*this);
}

void TfmMain::bbResetClick() {
    app::bbResetClick(*this);
}

void TfmMain::bbAboutClick() {
    App().FinishStartUp(); // the About window, should a click come before the loop runs
    app::bbAboutClick(*fmMain, *AboutBox);
}

void TfmMain::bbExitClick() {
    app::bbExitClick(*this);
}

void TfmMain::OnCommand(int id, int code) {
    RunCommand(*this, Commands, id, code);
}

void TfmMain::OnClose() {
    Close();
}

LayoutState TfmMain::State() const {
    // Reading writes nothing: the adapter is the same for both ways.
    return app::ReadState(MainWindowControls(const_cast<TfmMain&>(*this)));
}

void TfmMain::ShowState(const LayoutState& state) {
    MainWindowControls controls(*this);
    app::WriteState(controls, state);
}

void TfmMain::SetApplicationTitle(std::string_view title) {
    App().SetTitle(title);
}

void TfmMain::SetCaption(std::string_view caption) {
    SetWindowTextW(Handle(), Widen(caption).c_str());
}

void TfmMain::ShowMessage(std::string_view text) {
    App().ShowMessage(text);
}

void TfmMain::FocusInput(InputBox box) {
    if (box != InputBox::None)
        FocusControl(ControlHandle(InputBoxName(box)));
}

void TfmMain::SetEnabled(bool enabled) {
    // A disabled top-level window takes no input and keeps its look: its controls are not
    // disabled one by one, so none of them greys.
    EnableWindow(Handle(), enabled ? TRUE : FALSE);
}

void TfmMain::Close() {
    ShowWindow(Handle(), SW_HIDE);
    App().FormClosed(this);
}

void TfmMain::OnDrawItem(const DRAWITEMSTRUCT& item) {
    const app::ControlSpec* control = SpecOf(static_cast<int>(item.CtlID));
    if (!control)
        return;
    if (item.CtlType == ODT_STATIC) {
        DrawPicture(item, Picture(control->Name));
        return;
    }
    for (std::size_t i = 0; i < GlyphButtons.size(); ++i) {
        if (app::ControlId(Layout(), GlyphButtons[i].Control) != static_cast<int>(item.CtlID))
            continue;
        WindowFonts& fonts = Fonts();
        const std::wstring caption = WindowText(item.hwndItem);
        DrawGlyphButton(item, glyphs_[i], caption,
                        fonts.Extent(control->PointSize, control->Bold, caption),
                        app::ScaledToTextHeight(GlyphGap, fonts.TextHeight()));
    }
}

} // namespace vendaro::win32
