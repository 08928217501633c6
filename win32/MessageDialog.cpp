#include "MessageDialog.h"

#include "DpiSupport.h"
#include "Fonts.h"
#include "LayoutGeometry.h"
#include "MessageBoxGeometry.h"
#include "UiTexts.h"
#include "Utf.h"
#include "WindowHelpers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vendaro::win32 {

namespace {
constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD DialogExStyle = WS_EX_DLGMODALFRAME;

struct DialogData {
    std::wstring caption;
    std::wstring text;
    MessageIcon icon;
    FontsAtResolution fontsAt;
};

// The system's stop icon at its size at a resolution.
HICON StopIconAt(int dpi) {
    const int side = MetricAt(SM_CXICON, dpi);
    return static_cast<HICON>(LoadImageW(nullptr, IDI_HAND, IMAGE_ICON, side, side, LR_SHARED));
}

// Lays the box out around its text at a resolution, and puts it in the middle of the screen,
// or at `at` (where the system asks it to go at a new resolution).
void LayOut(HWND dialog, DialogData& data, int dpi, const POINT* at = nullptr) {
    WindowFonts& fonts = data.fontsAt(dpi);
    const int h = fonts.TextHeight();
    const auto scaled = [h](int value) { return app::ScaledToTextHeight(value, h); };
    const int margin = scaled(12);
    const int buttonWidth = scaled(75);
    const int buttonHeight = scaled(23);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);

    HWND textControl = GetDlgItem(dialog, MessageTextId);
    HWND button = GetDlgItem(dialog, IDOK);
    HWND picture = GetDlgItem(dialog, MessageIconId);
    HFONT font = fonts.Regular();
    SendMessageW(textControl, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

    // The text on one line if it fits in half the screen's width, else wrapped there; the box
    // wide enough for its whole caption in the bold caption font, with room for the window
    // menu's icon and the close box beside it.
    app::MessageBoxMeasures measures;
    measures.ScreenWidth = screenWidth;
    measures.CaptionWidth = static_cast<int>(fonts.Extent(8, true, data.caption).cx);
    measures.TitleBarHeight = MetricAt(SM_CYCAPTION, dpi);
    const app::MessageBoxWidths widths = app::MessageBoxWidth(measures);
    RECT textRect{0, 0, widths.WrapWidth, 0};
    {
        const ScreenDC dc; // measures as the box's own, on the same screen
        const SelectedObject withFont(dc, font);
        DrawTextW(dc, data.text.c_str(), static_cast<int>(data.text.size()), &textRect,
                  DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    }
    const int textWidth = static_cast<int>(textRect.right - textRect.left);
    const int textHeight = std::max(h, static_cast<int>(textRect.bottom - textRect.top));

    int left = margin;
    int bodyHeight = textHeight;
    if (picture) {
        const int side = MetricAt(SM_CXICON, dpi);
        SendMessageW(picture, STM_SETICON, reinterpret_cast<WPARAM>(StopIconAt(dpi)), 0);
        SetWindowPos(picture, nullptr, margin, margin, side, side, SWP_NOZORDER);
        left += side + margin;
        bodyHeight = std::max(bodyHeight, side);
    }
    const int textTop = margin + (bodyHeight - textHeight) / 2;
    SetWindowPos(textControl, nullptr, left, textTop, textWidth, textHeight, SWP_NOZORDER);

    const int clientWidth = std::max(
        {left + textWidth + margin, buttonWidth + 2 * margin, widths.CaptionFit + 2 * margin});
    const int buttonTop = margin + bodyHeight + margin;
    SetWindowPos(button, nullptr, (clientWidth - buttonWidth) / 2, buttonTop, buttonWidth,
                 buttonHeight, SWP_NOZORDER);

    const RECT client{0, 0, clientWidth, buttonTop + buttonHeight + margin};
    const RECT outer = OuterRect(client, DialogStyle, DialogExStyle, dpi);
    int width = static_cast<int>(outer.right - outer.left);
    int height = static_cast<int>(outer.bottom - outer.top);
    const app::Point centred = app::CentredPosition(screenWidth, screenHeight, width, height);
    const POINT place = at ? *at : POINT{centred.X, centred.Y};
    SetWindowPos(dialog, nullptr, place.x, place.y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    // Where the system's frame is not the one the resolution's metrics give (Wine draws
    // every frame at the system's resolution), the client area still comes out whole.
    RECT shown;
    GetClientRect(dialog, &shown);
    if (shown.right != client.right || shown.bottom != client.bottom) {
        width += static_cast<int>(client.right - shown.right);
        height += static_cast<int>(client.bottom - shown.bottom);
        const app::Point again = app::CentredPosition(screenWidth, screenHeight, width, height);
        const POINT corrected = at ? *at : POINT{again.X, again.Y};
        SetWindowPos(dialog, nullptr, corrected.x, corrected.y, width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CreateControls(HWND dialog, const DialogData& data) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (data.icon == MessageIcon::Stop)
        CreateWindowExW(0, L"STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_ICON | SS_REALSIZEIMAGE,
                        0, 0, 0, 0, dialog, reinterpret_cast<HMENU>(MessageIconId), instance,
                        nullptr);
    CreateWindowExW(0, L"STATIC", data.text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                    0, 0, 0, 0, dialog, reinterpret_cast<HMENU>(MessageTextId), instance, nullptr);
    const std::wstring ok = Widen(app::OkCaption);
    CreateWindowExW(0, L"BUTTON", ok.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                    0, 0, 0, 0, dialog, reinterpret_cast<HMENU>(IDOK), instance, nullptr);
}

// Only what can go wrong in layout runs here; an error ends the box as a click on OK would,
// so no box is ever left without its button.
INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    switch (message) {
    case WM_INITDIALOG:
        try {
            auto& data = *reinterpret_cast<DialogData*>(lParam);
            SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            SetWindowTextW(dialog, data.caption.c_str());
            CreateControls(dialog, data);
            LayOut(dialog, data, WindowDpi(dialog));
            SetFocus(GetDlgItem(dialog, IDOK));
        } catch (...) {
            EndDialog(dialog, IDOK);
        }
        return FALSE; // the focus is set
    case DpiChangedMessage:
        // Moved to a monitor of another resolution: laid out anew there, where the system asks.
        try {
            auto* data = reinterpret_cast<DialogData*>(GetWindowLongPtrW(dialog, DWLP_USER));
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            if (data && suggested) {
                const POINT at{suggested->left, suggested->top};
                LayOut(dialog, *data, HIWORD(wParam), &at);
            }
        } catch (...) {
            EndDialog(dialog, IDOK);
        }
        return TRUE;
    case WM_COMMAND:
        // OK, Enter (the default button) and Escape (the cancel command) all close the box.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return FALSE;
}

// The dialog template: no menu, the system's dialog class, no title (set after), no controls
// (made in WM_INITDIALOG, so that their font and sizes are the program's own).
std::vector<DWORD> EmptyTemplate() {
    std::vector<DWORD> storage(16, 0);
    auto* dialog = reinterpret_cast<DLGTEMPLATE*>(storage.data());
    dialog->style = DialogStyle;
    dialog->dwExtendedStyle = DialogExStyle;
    dialog->cdit = 0;
    return storage; // the zeros after the header are the menu, class and title
}
} // namespace

void ShowMessageDialog(HWND owner, std::string_view caption, std::string_view text,
                       MessageIcon icon, const FontsAtResolution& fontsAt) {
    DialogData data{Widen(caption), Widen(text), icon, fontsAt};
    const std::vector<DWORD> dialogTemplate = EmptyTemplate();
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
                            reinterpret_cast<const DLGTEMPLATE*>(dialogTemplate.data()), owner,
                            DialogProc, reinterpret_cast<LPARAM>(&data));
}

} // namespace vendaro::win32
