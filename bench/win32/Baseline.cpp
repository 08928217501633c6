// The yardstick of the start-up benchmark: a bare Win32 window of the main window's size
// with the same kinds and number of controls in the same places, and nothing else: the
// system's dialog font, no resources, no picture decoding (the two pictures are plain fills
// of their colours), no window layer, no glyphs.

#include "ControlTable.h"
#include "Utf16.h"

#include <windows.h>

#include <string>

namespace {

using vendaro::utf16::Widen;

constexpr COLORREF Cream = RGB(255, 252, 199);
// The start-up benchmark recognises a drawn window partly by this fill: it wants a red value above
// 200 and a blue one below 100, and 255 and 0 satisfy both.
constexpr COLORREF Banner = RGB(255, 245, 0);

// Globals, because WindowProc gets nothing but the message. wWinMain creates the brushes before
// the window and fills in the image handles while it creates the controls.
HBRUSH creamBrush = nullptr;
HBRUSH bannerBrush = nullptr;
HWND image1 = nullptr;
HWND image2 = nullptr;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // A static control asks its parent for a background brush before it paints; lParam is the
    // control's handle. The brush stays owned by this program, so the same one can be returned at
    // each repaint. Other statics fall through to the default colours.
    case WM_CTLCOLORSTATIC:
        if (reinterpret_cast<HWND>(lParam) == image1)
            return reinterpret_cast<LRESULT>(creamBrush);
        if (reinterpret_cast<HWND>(lParam) == image2)
            return reinterpret_cast<LRESULT>(bannerBrush);
        break;
    case WM_CLOSE:
        // Closing runs in steps: DestroyWindow sends WM_DESTROY, which posts WM_QUIT, which ends
        // the loop in wWinMain.
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Where a control of the table sits on the window: panels and group boxes are not parents
// here, so their controls are placed by the sum of the offsets.
POINT Origin(const vendaro::app::ControlSpec& stored) {
    POINT origin{stored.Bounds.Left, stored.Bounds.Top};
    // Adds one level of parent only. A control at (8, 20) in a panel at (5, 5) lands at (13, 25);
    // with no parent found, its own offsets stand.
    if (const auto* parent =
            vendaro::app::FindControl(vendaro::app::TfmMainLayout, stored.Parent)) {
        origin.x += parent->Bounds.Left;
        origin.y += parent->Bounds.Top;
    }
    return origin;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    using vendaro::app::TfmMainLayout;
    creamBrush = CreateSolidBrush(Cream);
    bannerBrush = CreateSolidBrush(Banner);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour passed as a class brush is its index plus one, so that index 0 differs from
    // a null brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"VendaroBaseline";
    RegisterClassExW(&windowClass);

    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT outer{0, 0, TfmMainLayout.ClientWidth, TfmMainLayout.ClientHeight};
    // Grows the client rectangle by the borders and caption of this style. Left and top turn
    // negative, so the size is a difference: edges at -3 and 803 give a width of 806.
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    const int width = static_cast<int>(outer.right - outer.left);
    const int height = static_cast<int>(outer.bottom - outer.top);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Vendaro 1.2", style,
                                  (GetSystemMetrics(SM_CXVIRTUALSCREEN) - width) / 2,
                                  (GetSystemMetrics(SM_CYVIRTUALSCREEN) - height) / 2, width,
                                  height, nullptr, nullptr, instance, nullptr);
    const auto font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));

    for (const vendaro::app::ControlSpec& stored : TfmMainLayout.Controls) {
        const POINT at = Origin(stored);
        const wchar_t* kind = L"STATIC";
        DWORD controlStyle = WS_CHILD | WS_VISIBLE;
        DWORD exStyle = 0;
        std::wstring text = Widen(stored.Text);
        int controlHeight = stored.Bounds.Height;
        if (stored.Class == vendaro::app::ControlClass::Frame) {
            controlStyle |= SS_WHITERECT;
            exStyle = WS_EX_CLIENTEDGE;
        } else if (stored.Class == vendaro::app::ControlClass::Label &&
                   stored.Anchor == vendaro::app::AutoSizeAnchor::None) {
            controlStyle |= SS_LEFT; // a picture: a fill of its colour
        } else if (stored.Class == vendaro::app::ControlClass::Label && text.empty()) {
            text = L"\u043d\u0435 \u0440\u0430\u0441\u0441\u0447\u0438\u0442\u0430\u043d\u043e";
        } else if (stored.Class == vendaro::app::ControlClass::ComboBox) {
            kind = L"COMBOBOX";
            controlStyle |= CBS_DROPDOWNLIST | WS_TABSTOP;
            // A combo box's creation height includes its dropped list: 21 in the table becomes 126
            // here, while the closed field keeps the height its font gives it.
            controlHeight *= 6;
        } else if (stored.Class == vendaro::app::ControlClass::LineEdit) {
            kind = L"EDIT";
            controlStyle |= ES_AUTOHSCROLL | WS_TABSTOP;
            exStyle = WS_EX_CLIENTEDGE;
            text = L"100";
        } else if (stored.Class == vendaro::app::ControlClass::GroupBox) {
            kind = L"BUTTON";
            controlStyle |= BS_GROUPBOX;
        } else if (stored.Class == vendaro::app::ControlClass::PushButton) {
            kind = L"BUTTON";
            controlStyle |= BS_PUSHBUTTON | WS_TABSTOP;
        }
        HWND control =
            CreateWindowExW(exStyle, kind, text.c_str(), controlStyle, at.x, at.y,
                            stored.Bounds.Width, controlHeight, window, nullptr, instance, nullptr);
        // No redraw is requested, as the parent window is still hidden.
        SendMessageW(control, WM_SETFONT, font, FALSE);
        if (stored.Class == vendaro::app::ControlClass::ComboBox) {
            SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"A3 (420, 297)"));
            SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"A4 (210, 297)"));
            // Selects by index, so it must follow the additions; 0 is the first string.
            SendMessageW(control, CB_SETCURSEL, 0, 0);
        }
        // Kept before the window is shown, so the first WM_CTLCOLORSTATIC already finds its match.
        if (stored.Name == "Image1")
            image1 = control;
        if (stored.Name == "Image2")
            image2 = control;
    }
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG message;
    // Stops on WM_QUIT (0) and on an error (-1) alike.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Moves the focus between the WS_TABSTOP controls on Tab; a message handled here must not
        // be dispatched again.
        if (IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The window is gone by now, so no control can still ask for these brushes.
    DeleteObject(creamBrush);
    DeleteObject(bannerBrush);
    return 0;
}
