/*
 * Paints each bold text twice on one row, by WindowFonts' own line drawing on the left and by
 * plain TextOutW in a system-made bold on the right. ShowBoldSheet measures the texts, sizes a
 * popup to fit them and hands SheetProc its fonts and row height through the window's user data.
 * That pointer must be set before the window is shown, because painting depends on it.
 */
#include "BoldSheet.h"

#include "Fonts.h"
#include "Utf.h"
#include "WindowHelpers.h"

#include <string>
#include <vector>

namespace win32test {

namespace {

using namespace vendaro;

// The bold texts of the main window after a calculation and of the About window.
const std::vector<std::wstring>& Texts() {
    static const std::vector<std::wstring> texts = {
        win32::Widen("Формат бумаги:"), win32::Widen("A3 (420, 297)"), win32::Widen("24 шт."),
        win32::Widen("4 (96 шт.)"),     win32::Widen("Программа:"),    win32::Widen("Контакты:"),
        win32::Widen(" Назначение программы: ")};
    return texts;
}

struct Sheet {
    win32::WindowFonts* fonts;
    HFONT faceBold;
    int row;
};

LRESULT CALLBACK SheetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* sheet = reinterpret_cast<Sheet*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages sent during creation arrive before the user data is set, so they take the default
    // handling.
    if (message != WM_PAINT || !sheet)
        return DefWindowProcW(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(dc, TRANSPARENT);
    const int column = client.right / 2;
    int y = sheet->row / 2;
    for (const std::wstring& text : Texts()) {
        sheet->fonts->DrawLine(dc, 8, y, text, sheet->fonts->Get(8, true));
        const win32::SelectedObject font(dc, sheet->faceBold);
        TextOutW(dc, column + 8, y, text.c_str(), static_cast<int>(text.size()));
        y += sheet->row;
    }
    EndPaint(window, &paint);
    return 0;
}

} // namespace

HWND ShowBoldSheet(int dpi) {
    // Static, as is the sheet below, because SheetProc still uses them for repaints after this
    // function returns.
    static win32::WindowFonts fonts(dpi);
    LOGFONTW bold{};
    // Copying the regular font's description keeps its face and height, so the two columns differ
    // only in how the bold is made.
    GetObjectW(fonts.Regular(), sizeof(bold), &bold);
    bold.lfWeight = FW_BOLD;
    static Sheet sheet{&fonts, CreateFontIndirectW(&bold), fonts.TextHeight() * 3 / 2};

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = SheetProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"VendaroTestBoldSheet";
    RegisterClassW(&windowClass);
    int width = 0;
    for (const std::wstring& text : Texts())
        width = std::max(width, static_cast<int>(fonts.Extent(8, true, text).cx));
    // Each half has 8 pixels either side of the widest text. The extra row is split above and
    // below: a text height of 13 gives rows of 19, a first line at 9 and a client height of 152
    // for seven texts.
    RECT outer{0, 0, 2 * (width + 16), sheet.row * static_cast<int>(Texts().size() + 1)};
    AdjustWindowRectEx(&outer, WS_POPUP | WS_BORDER, FALSE, 0);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"bold", WS_POPUP | WS_BORDER, 20,
                                  20, outer.right - outer.left, outer.bottom - outer.top, nullptr,
                                  nullptr, windowClass.hInstance, nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&sheet));
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    return window;
}

} // namespace win32test
