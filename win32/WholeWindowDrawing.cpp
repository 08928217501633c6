#include "WholeWindowDrawing.h"

#include "Pictures.h"
#include "WindowHelpers.h"

namespace vendaro::win32 {

namespace {

bool HasFrame(HWND control) {
    RECT outer;
    RECT inside;
    GetWindowRect(control, &outer);
    GetClientRect(control, &inside);
    return outer.right - outer.left != inside.right || outer.bottom - outer.top != inside.bottom;
}

// The lowest of a window's controls in the z-order, which the others lie over.
HWND LowestControl(HWND window) {
    HWND top = GetWindow(window, GW_CHILD);
    return top ? GetWindow(top, GW_HWNDLAST) : nullptr;
}

// A control and what it holds, into `dc`, whose origin lies at `origin` on the screen. Each
// control draws its inside on a canvas of its own, at the canvas's origin as the system's
// controls expect, and the canvas goes to its place, within the insides of the controls that
// hold it.
void DrawControl(HWND control, HDC dc, POINT origin) {
    if (!IsWindowVisible(control))
        return;
    if (HasFrame(control))
        SendMessageW(control, WM_NCPAINT, 1, 0); // its edge, as the system draws it
    POINT inside{0, 0};
    ClientToScreen(control, &inside);
    RECT client;
    GetClientRect(control, &client);
    const int x = static_cast<int>(inside.x - origin.x);
    const int y = static_cast<int>(inside.y - origin.y);
    void* bits = nullptr;
    if (HBITMAP canvas = CreateCanvas(client.right, client.bottom, &bits)) {
        {
            const MemoryDC own(dc);
            const SelectedObject onCanvas(own, canvas);
            SendMessageW(control, WM_ERASEBKGND, reinterpret_cast<WPARAM>(static_cast<HDC>(own)), 0);
            SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(static_cast<HDC>(own)),
                         PRF_CLIENT);
            BitBlt(dc, x, y, client.right, client.bottom, own, 0, 0, SRCCOPY);
        }
        DeleteObject(canvas);
    }
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, x, y, x + client.right, y + client.bottom);
    for (HWND held = LowestControl(control); held; held = GetWindow(held, GW_HWNDPREV))
        DrawControl(held, dc, origin);
    RestoreDC(dc, saved);
}

} // namespace

void DrawWholeWindow(HWND window) {
    // The window's own frame and background, as the system draws them.
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_NOCHILDREN);
    // Its controls over it, into one context of the whole window (not clipped by them).
    if (HDC dc = GetDCEx(window, nullptr, DCX_CACHE | DCX_WINDOW)) {
        RECT outer;
        GetWindowRect(window, &outer);
        for (HWND control = LowestControl(window); control;
             control = GetWindow(control, GW_HWNDPREV))
            DrawControl(control, dc, {outer.left, outer.top});
        ReleaseDC(window, dc);
    }
    RedrawWindow(window, nullptr, nullptr,
                 RDW_VALIDATE | RDW_NOFRAME | RDW_NOERASE | RDW_ALLCHILDREN);
}

void MarkWholeWindowDrawn(HWND window) {
    if (HDC dc = GetDCEx(window, nullptr, DCX_CACHE | DCX_WINDOW)) {
        RECT outer;
        GetWindowRect(window, &outer);
        BitBlt(dc, 0, 0, outer.right - outer.left, outer.bottom - outer.top, dc, 0, 0, SRCCOPY);
        ReleaseDC(window, dc);
    }
}

} // namespace vendaro::win32
