#include "Unit1.h"

#include "Application.h"
#include "MainWindowHandlers.h"
#include "PaperFormat.h"
#include "StateBinding.h"
#include "Unit2.h"
#include "Utf.h"

#include <utility>

namespace vendaro::win32 {

TfmMain* fmMain = nullptr;

namespace {
// The glyph buttons, in the order of the glyphs array, with their resource names.
constexpr std::array<std::string_view, 4> GlyphButtons = {"bbCalc", "bbReset", "bbAbout", "bbExit"};
constexpr std::array<const wchar_t*, 4> GlyphResources = {L"GLYPH_CALC", L"GLYPH_RESET",
                                                          L"GLYPH_ABOUT", L"GLYPH_EXIT"};
constexpr int GlyphGap = 4; // layout pixels between the glyph and the caption

std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

// The bound controls of the window, by their names in the layout. Texts are compared in
// UTF-8 as read back from the controls (see app::BoundControls).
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

TfmMain::TfmMain() : TForm(app::TfmMainLayout) {}

TfmMain::~TfmMain() {
    DestroyHandle();
    if (image1_)
        DeleteObject(image1_);
    if (image2_)
        DeleteObject(image2_);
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
    const int side = app::GlyphSide(App().Fonts().DotsPerInch());
    for (std::size_t i = 0; i < glyphs_.size(); ++i)
        glyphs_[i] = LoadGlyph(GlyphResources[i], side);
}

void TfmMain::FirstFrameShown() {
    // The window's own icon, big and small: the class's MAINICON images, which the caption
    // and the taskbar show from the start, given to the window too for whatever asks the
    // window rather than its class (task switchers, some taskbars). Under Wine each one
    // costs a conversion for the X server, so it waits for the first frame.
    for (const auto& [which, index] : {std::pair{ICON_BIG, GCLP_HICON}, {ICON_SMALL, GCLP_HICONSM}})
        SendMessageW(Handle(), WM_SETICON, static_cast<WPARAM>(which),
                     static_cast<LPARAM>(GetClassLongPtrW(Handle(), index)));
}

void TfmMain::BeforeFirstShow() {
    // The pictures, at the size of their controls in the layout, unless one was set already.
    const int dpi = App().Fonts().DotsPerInch();
    const auto load = [&](std::string_view name, const wchar_t* oneX, const wchar_t* twoX) {
        const app::Rect& stored = app::FindControl(Layout(), name)->Bounds;
        SetPicture(name, LoadPictureFor(dpi, oneX, twoX, stored.Width, stored.Height));
    };
    if (!image1Set_)
        load("Image1", L"IMAGE1", L"IMAGE1_2X");
    if (!image2Set_)
        load("Image2", L"IMAGE2", L"IMAGE2_2X");
}

void TfmMain::SetPicture(std::string_view name, HBITMAP picture) {
    HBITMAP& slot = name == "Image1" ? image1_ : image2_;
    (name == "Image1" ? image1Set_ : image2Set_) = true;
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
    return name == "Image1" ? image1_ : image2_;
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
    const app::ControlSpec* control = SpecOf(id);
    if (!control)
        return;
    if (control->Name == "cbInFormat") {
        // Comes for every pick by the user; the program's own CB_SETCURSEL raises none.
        if (code == CBN_SELCHANGE)
            cbInFormatChange();
        return;
    }
    if (code != BN_CLICKED)
        return;
    if (control->Name == "bbCalc")
        bbCalcClick();
    else if (control->Name == "bbReset")
        bbResetClick();
    else if (control->Name == "bbAbout")
        bbAboutClick();
    else if (control->Name == "bbExit")
        bbExitClick();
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
    for (std::size_t i = 0; i < GlyphButtons.size(); ++i)
        if (control->Name == GlyphButtons[i])
            DrawGlyphButton(item, glyphs_[i]);
}

void TfmMain::DrawPicture(const DRAWITEMSTRUCT& item, HBITMAP picture) {
    // At its natural size from the top-left corner, on the parent's colour (which the window
    // gives, as to any label): the control has the picture's size at the layout's resolution.
    FillRect(item.hDC, &item.rcItem,
             reinterpret_cast<HBRUSH>(SendMessageW(GetParent(item.hwndItem), WM_CTLCOLORSTATIC,
                                                   reinterpret_cast<WPARAM>(item.hDC),
                                                   reinterpret_cast<LPARAM>(item.hwndItem))));
    if (!picture)
        return;
    // SetPicture brought it to the control's size, so that each size input sits at its arrow.
    const SIZE size = BitmapSize(picture);
    HDC source = CreateCompatibleDC(item.hDC);
    HGDIOBJ old = SelectObject(source, picture);
    BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, size.cx, size.cy, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

void TfmMain::DrawGlyphButton(const DRAWITEMSTRUCT& item, const Glyph& glyph) {
    RECT face = item.rcItem;
    const bool pushed = (item.itemState & ODS_SELECTED) != 0;
    DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));

    const std::wstring caption = WindowText(item.hwndItem);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
    HGDIOBJ oldFont = SelectObject(item.hDC, font);
    const app::ControlSpec* spec = SpecOf(static_cast<int>(item.CtlID));
    const SIZE text = spec ? App().Fonts().Extent(spec->PointSize, spec->Bold, caption)
                           : WindowFonts::Extent(font, caption);
    // Glyph and caption together, centred in the button, 4 pixels apart.
    const int width = static_cast<int>(item.rcItem.right - item.rcItem.left);
    const int height = static_cast<int>(item.rcItem.bottom - item.rcItem.top);
    const int glyphWidth = glyph.onFace ? glyph.width : 0;
    const int gap =
        glyph.onFace ? app::ScaledToTextHeight(GlyphGap, App().Fonts().TextHeight()) : 0;
    const int shift = pushed ? 1 : 0;
    const int left = static_cast<int>(item.rcItem.left) +
                     (width - glyphWidth - gap - static_cast<int>(text.cx)) / 2 + shift;
    const int top = static_cast<int>(item.rcItem.top) + shift;
    if (glyph.onFace) {
        HDC source = CreateCompatibleDC(item.hDC);
        HGDIOBJ oldBitmap = SelectObject(source, glyph.onFace);
        BitBlt(item.hDC, left, top + (height - glyph.height) / 2, glyph.width, glyph.height, source,
               0, 0, SRCCOPY);
        SelectObject(source, oldBitmap);
        DeleteDC(source);
    }
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(COLOR_BTNTEXT));
    TextOutW(item.hDC, left + glyphWidth + gap, top + (height - static_cast<int>(text.cy)) / 2,
             caption.c_str(), static_cast<int>(caption.size()));
    SelectObject(item.hDC, oldFont);
    if (item.itemState & ODS_FOCUS) {
        RECT focus = item.rcItem;
        InflateRect(&focus, -4, -4);
        DrawFocusRect(item.hDC, &focus);
    }
}

} // namespace vendaro::win32
