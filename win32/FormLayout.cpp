// A window of the program laid out at a resolution, laid out anew at another, and its first
// showing (TForm, Form.h).

#include "Form.h"

#include "ControlFactory.h"
#include "DpiSupport.h"
#include "Fonts.h"
#include "Utf.h"
#include "WholeWindowDrawing.h"
#include "WindowHelpers.h"

namespace vendaro::win32 {

std::vector<app::TextExtent> TForm::TextExtents(WindowFonts& fonts) const {
    // A label's text as it stands, or as the layout stores it before the label is made.
    std::vector<app::TextExtent> extents;
    for (std::size_t i = 0; i < layout_.Controls.size(); ++i) {
        const app::ControlSpec& stored = layout_.Controls[i];
        if (KindOf(stored) != ControlKind::Label) {
            extents.push_back({});
            continue;
        }
        const std::wstring text =
            i < controls_.size() ? WindowText(controls_[i].hwnd) : Widen(stored.Text);
        const SIZE extent = fonts.Extent(stored.PointSize, stored.Bold, text);
        extents.push_back({static_cast<int>(extent.cx), static_cast<int>(extent.cy)});
    }
    return extents;
}

std::vector<int> TForm::ClientInsets(int dpi) const {
    // The panel's sunken edge lies inside its rectangle, around its client area.
    std::vector<int> insets;
    for (const app::ControlSpec& stored : layout_.Controls)
        insets.push_back(KindOf(stored) == ControlKind::Panel ? MetricAt(SM_CXEDGE, dpi) : 0);
    return insets;
}

app::ScaledWindow TForm::LayoutAt(int dpi) const {
    WindowFonts& fonts = context_.Fonts.At(dpi);
    return app::ScaleWindow(layout_, fonts.TextHeight(), TextExtents(fonts), ClientInsets(dpi));
}

RECT TForm::OuterFor(int clientWidth, int clientHeight, int dpi) const {
    return OuterRect({0, 0, clientWidth, clientHeight}, Style(), ExStyle(), dpi);
}

SIZE TForm::OuterSizeAt(int dpi) const {
    const app::ScaledWindow laid = LayoutAt(dpi);
    const RECT outer = OuterFor(laid.ClientWidth, laid.ClientHeight, dpi);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

void TForm::SizeClientArea(const POINT* at) {
    const RECT wanted{0, 0, scaled_.ClientWidth, scaled_.ClientHeight};
    RECT client;
    GetClientRect(hwnd_, &client);
    if (!at && client.right == wanted.right && client.bottom == wanted.bottom)
        return;
    const RECT outer = OuterFor(wanted.right, wanted.bottom, dpi_);
    LONG width = outer.right - outer.left;
    LONG height = outer.bottom - outer.top;
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (at ? 0u : SWP_NOMOVE);
    const int x = at ? static_cast<int>(at->x) : 0;
    const int y = at ? static_cast<int>(at->y) : 0;
    SetWindowPos(hwnd_, nullptr, x, y, static_cast<int>(width), static_cast<int>(height), flags);
    // Where the system draws the frame otherwise than the resolution's metrics say (Wine
    // draws every frame at the system's resolution), the client area still comes out as laid.
    GetClientRect(hwnd_, &client);
    if (client.right != wanted.right || client.bottom != wanted.bottom) {
        width += wanted.right - client.right;
        height += wanted.bottom - client.bottom;
        SetWindowPos(hwnd_, nullptr, x, y, static_cast<int>(width), static_cast<int>(height),
                     flags);
    }
}

void TForm::LayOutForTexts() {
    // The texts the creation step set may need more room than the stored ones did.
    scaled_ = LayoutAt(dpi_);
    for (const Control& control : controls_) {
        const app::Rect& wanted = scaled_.Bounds[control.index];
        const RECT shown = RectInParent(control.hwnd);
        const bool list = KindOf(*control.stored) == ControlKind::List; // its height is its own
        if (shown.left == wanted.Left && shown.top == wanted.Top &&
            shown.right - shown.left == wanted.Width &&
            (list || shown.bottom - shown.top == wanted.Height))
            continue;
        SetWindowPos(control.hwnd, nullptr, wanted.Left, wanted.Top, wanted.Width,
                     list ? static_cast<int>(shown.bottom - shown.top) : wanted.Height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SizeClientArea(nullptr);
}

void TForm::ChangeResolution(int dpi, const RECT* suggested) {
    if (dpi <= 0)
        return;
    dpi_ = dpi;
    WindowFonts& fonts = Fonts();
    for (const Control& control : controls_)
        SendMessageW(
            control.hwnd, WM_SETFONT,
            reinterpret_cast<WPARAM>(fonts.Get(control.stored->PointSize, control.stored->Bold)),
            FALSE);
    scaled_ = LayoutAt(dpi_);
    const int entryHeight = Scaled({0, 0, 0, 13}).Height;
    for (const Control& control : controls_) {
        const app::Rect& wanted = scaled_.Bounds[control.index];
        const bool list = KindOf(*control.stored) == ControlKind::List;
        // A list is made as high as its dropped entries need; its field is set apart.
        const int height =
            list ? wanted.Height * ControlClassOf(ControlKind::List).HeightFactor : wanted.Height;
        SetWindowPos(control.hwnd, nullptr, wanted.Left, wanted.Top, wanted.Width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        if (list)
            SetListHeights(control.hwnd, wanted.Height, entryHeight);
    }
    // Where the system asks it to go, at the size its layout takes there (which it told the
    // system before, WM_GETDPISCALEDSIZE).
    const POINT at = suggested ? POINT{suggested->left, suggested->top} : POINT{0, 0};
    SizeClientArea(suggested ? &at : nullptr);
    ResolutionChanged();
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void TForm::ShowCentredOnce(int areaWidth, int areaHeight, int showCommand) {
    if (shownBefore_) {
        ShowWindow(hwnd_, showCommand);
        UpdateWindow(hwnd_);
        return;
    }
    shownBefore_ = true;
    BeforeFirstShow();
    LayOutForTexts();
    RECT outer;
    GetWindowRect(hwnd_, &outer);
    const app::Point at =
        app::CentredPosition(areaWidth, areaHeight, static_cast<int>(outer.right - outer.left),
                             static_cast<int>(outer.bottom - outer.top));
    SetWindowPos(hwnd_, nullptr, at.X, at.Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowDrawnWhole(showCommand);
}

void TForm::ShowDrawnWhole(int showCommand) {
    // Shown as a layered window that has no layering yet, the window is shown to the program
    // (it is activated, its controls take the focus and are drawn) but not yet on the screen:
    // Windows composes a layered window only once it is given its layering, and Wine maps it
    // to the X server only then. It is drawn whole there; then, made an ordinary window again,
    // it comes on the screen at once with everything drawn. Without this the screen would show
    // the window's frame first, then each control as it is drawn, one frame after another.
    // (Given an opaque layering instead, it would come on the screen sooner under Wine, but
    // Wine has a window manager draw no frame around a layered window.)
    const auto exStyle = GetWindowLongPtrW(hwnd_, GWL_EXSTYLE);
    SetWindowLongPtrW(hwnd_, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    ShowWindow(hwnd_, showCommand);
    DrawWholeWindow(hwnd_);
    SetWindowLongPtrW(hwnd_, GWL_EXSTYLE, exStyle);
    // A change of frame, nothing moved and nothing drawn again: the system takes the window's
    // new style and shows it as it is drawn.
    SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED |
                     SWP_NOREDRAW);
    // What the system still asks to be drawn (Windows draws a layered window's content anew
    // once it is an ordinary one).
    UpdateWindow(hwnd_);
}

} // namespace vendaro::win32
