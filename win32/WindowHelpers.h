#pragma once

// Small pieces of Win32 that the front end needs in many places: a window's text, where a
// control sits in its parent, and device contexts and selections that put back what they
// changed when they go out of scope, on every path out of it.

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace vendaro::win32 {

// The text of a window of this process, in the UTF-16 it holds.
inline std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(0, copied)));
    return text;
}

// A window's rectangle in its parent's client area.
inline RECT RectInParent(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Whether a window is of a window class (EDIT, BUTTON, ...).
inline bool IsClass(HWND window, const wchar_t* name) {
    wchar_t found[32] = {};
    GetClassNameW(window, found, 32);
    return lstrcmpiW(found, name) == 0;
}

// The font a control draws its text in.
inline HFONT FontOf(HWND control) {
    return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
}

namespace detail {
inline void DeleteMemoryDC(HDC dc) {
    DeleteDC(dc);
}
inline void ReleaseScreenDC(HDC dc) {
    ReleaseDC(nullptr, dc);
}

// A device context that a scope holds, given back by Release at its end.
template <void (*Release)(HDC)> class HeldDC {
public:
    explicit HeldDC(HDC dc) : dc_(dc) {}
    ~HeldDC() {
        if (dc_)
            Release(dc_);
    }
    HeldDC(const HeldDC&) = delete;
    HeldDC& operator=(const HeldDC&) = delete;

    operator HDC() const { return dc_; }

private:
    HDC dc_;
};
} // namespace detail

// A memory device context, compatible with another one (the screen's for none).
class MemoryDC : public detail::HeldDC<detail::DeleteMemoryDC> {
public:
    explicit MemoryDC(HDC compatibleWith = nullptr) : HeldDC(CreateCompatibleDC(compatibleWith)) {}
};

// The screen's device context.
class ScreenDC : public detail::HeldDC<detail::ReleaseScreenDC> {
public:
    ScreenDC() : HeldDC(GetDC(nullptr)) {}
};

// A font, bitmap or other object selected into a device context for a scope; the one it
// replaced is selected again at the end.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
    ~SelectedObject() { SelectObject(dc_, old_); }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

} // namespace vendaro::win32
