#include "ControlProcs.h"

#include "ErrorGuard.h"
#include "Fonts.h"
#include "FormContext.h"
#include "WindowHelpers.h"

#include <stdexcept>
#include <string>

namespace vendaro::win32 {

namespace {
bool ForwardsToWindow(UINT message) {
    switch (message) {
    case WM_COMMAND:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
        return true;
    default:
        return false;
    }
}

LRESULT Forward(HWND from, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessageW(GetAncestor(from, GA_ROOT), message, wParam, lParam);
}

// The context of the window a control is on, where the window keeps it (TieContext).
const FormContext& ContextOfControl(HWND control) {
    const FormContext* context = ContextOf(control);
    if (!context)
        throw std::logic_error("a control outside the program's windows");
    return *context;
}

// The panel of the sheet diagram, in its layout's colour: a sunken 3-D border (the window
// edge) with a one-pixel lowered bevel inside it.
LRESULT PanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    if (ForwardsToWindow(message))
        return Forward(panel, message, wParam, lParam);
    RECT client;
    switch (message) {
    case WM_ERASEBKGND:
        // In the colour the window gives it, as every control asks its colour.
        GetClientRect(panel, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client,
                 reinterpret_cast<HBRUSH>(
                     Forward(panel, WM_CTLCOLORSTATIC, wParam, reinterpret_cast<LPARAM>(panel))));
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(panel, &paint);
        GetClientRect(panel, &client);
        DrawEdge(dc, &client, BDR_SUNKENOUTER, BF_RECT);
        EndPaint(panel, &paint);
        return 0;
    }
    case WM_PRINTCLIENT:
        GetClientRect(panel, &client);
        DrawEdge(reinterpret_cast<HDC>(wParam), &client, BDR_SUNKENOUTER, BF_RECT);
        return 0;
    default:
        return DefWindowProcW(panel, message, wParam, lParam);
    }
}

// Each procedure reports an error that escapes it through its window's reporter. Once its
// window is gone (while the window is destroyed) the class's default handling is left.
LRESULT CALLBACK PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    const FormContext* context = ContextOf(panel);
    if (!context)
        return DefWindowProcW(panel, message, wParam, lParam);
    LRESULT result = 0;
    const bool done = app::RunGuarded(
        context->Reporter, [&] { result = PanelMessage(panel, message, wParam, lParam); });
    return done ? result : 0;
}

// A control of a system class that the program partly handles itself (a bold it strikes, a
// frame's inside) has its window procedure replaced, the classic way; the class's own, the
// same for every control of the class, takes the rest. (comctl32's SetWindowSubclass would do
// the same, but importing comctl32 costs Wine's loader milliseconds before the program even
// starts.)
WNDPROC systemLabelProc = nullptr;
WNDPROC systemFrameProc = nullptr;

void Subclass(HWND control, WNDPROC replacement, WNDPROC& system) {
    system = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(control, GWLP_WNDPROC));
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(replacement));
}

// The fonts that made a control's font: the window's, at its resolution.
WindowFonts& FontsOf(HWND control) {
    WindowFonts* fonts = ContextOfControl(control).Fonts.Owning(FontOf(control));
    if (!fonts)
        throw std::logic_error("a control's font is not the window's");
    return *fonts;
}

// A bold label drawn by the program: on the colour its parent gives it, as the system's
// label would be.
void PaintBoldLabel(HWND label, HDC dc) {
    RECT client;
    GetClientRect(label, &client);
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(label), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(label)));
    FillRect(dc, &client, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    FontsOf(label).DrawLine(dc, 0, 0, WindowText(label), FontOf(label));
}

LRESULT CALLBACK BoldLabelProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    const FormContext* context = ContextOf(label);
    if (!context)
        return CallWindowProcW(systemLabelProc, label, message, wParam, lParam);
    LRESULT result = 0;
    const bool done = app::RunGuarded(context->Reporter, [&] {
        switch (message) {
        case WM_ERASEBKGND:
            result = 1; // painted whole below
            return;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(label, &paint);
            PaintBoldLabel(label, dc);
            EndPaint(label, &paint);
            return;
        }
        case WM_PRINTCLIENT:
            PaintBoldLabel(label, reinterpret_cast<HDC>(wParam));
            return;
        default:
            result = CallWindowProcW(systemLabelProc, label, message, wParam, lParam);
        }
    });
    return done ? result : 0;
}

// The group frame with a bold caption, drawn as the system's classic frame is (an etched
// edge from the middle of the caption's height down, the caption 8 pixels in on the face
// colour), for a bold that the program strikes itself.
void PaintGroupBox(HWND box, HDC dc) {
    RECT client;
    GetClientRect(box, &client);
    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    FillRect(dc, &client, face);
    WindowFonts& fonts = FontsOf(box);
    const SIZE extent = fonts.Extent(FontOf(box), WindowText(box));
    RECT frame = client;
    frame.top += extent.cy / 2 - 1;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    RECT behind{7, 0, 8 + extent.cx + 1, extent.cy};
    FillRect(dc, &behind, face);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    fonts.DrawLine(dc, 8, 0, WindowText(box), FontOf(box));
}

bool StruckCaption(HWND box) {
    const WindowFonts* fonts = ContextOfControl(box).Fonts.Owning(FontOf(box));
    return fonts && fonts->StrikeOf(FontOf(box)) > 0;
}

// A bold caption struck again by the program, or one the system draws.
LRESULT CALLBACK GroupBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    const FormContext* context = ContextOf(box);
    if (!context)
        return CallWindowProcW(systemFrameProc, box, message, wParam, lParam);
    LRESULT result = 0;
    const bool done = app::RunGuarded(context->Reporter, [&] {
        if ((message == WM_PAINT || message == WM_PRINTCLIENT) && StruckCaption(box)) {
            PAINTSTRUCT paint{};
            HDC dc = message == WM_PAINT ? BeginPaint(box, &paint) : reinterpret_cast<HDC>(wParam);
            PaintGroupBox(box, dc);
            if (message == WM_PAINT)
                EndPaint(box, &paint);
            return;
        }
        if (message == WM_ERASEBKGND) {
            // The frame paints no inside of its own; the window's button face shows there.
            RECT client;
            GetClientRect(box, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
            result = 1;
            return;
        }
        result = ForwardsToWindow(message)
                     ? Forward(box, message, wParam, lParam)
                     : CallWindowProcW(systemFrameProc, box, message, wParam, lParam);
    });
    return done ? result : 0;
}
} // namespace

void RegisterPanelClass(HINSTANCE instance) {
    WNDCLASSEXW panel{};
    if (GetClassInfoExW(instance, PanelClass, &panel))
        return;
    panel.cbSize = sizeof(panel);
    panel.lpfnWndProc = PanelProc;
    panel.hInstance = instance;
    panel.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    panel.lpszClassName = PanelClass;
    if (!RegisterClassExW(&panel))
        throw std::runtime_error("the panel class cannot be registered");
}

void TakeOverGroupBox(HWND box) {
    Subclass(box, GroupBoxProc, systemFrameProc);
}

void TakeOverBoldLabel(HWND label) {
    Subclass(label, BoldLabelProc, systemLabelProc);
}

} // namespace vendaro::win32
