#include "DpiSupport.h"

#include "Fonts.h"

namespace vendaro::win32 {

namespace {

// A function of user32 that the running system may lack, looked up once.
template <class Function> Function User32(const char* name) {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    FARPROC found = user32 ? GetProcAddress(user32, name) : nullptr;
    // A function pointer goes through void* to its own type: the one cast that is defined.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(found));
}

using SetProcessDpiAwarenessContextFunction = BOOL(WINAPI*)(HANDLE);
using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);

// DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2.
const HANDLE PerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));

} // namespace

void BecomeDpiAware() {
    static const auto setContext =
        User32<SetProcessDpiAwarenessContextFunction>("SetProcessDpiAwarenessContext");
    // Either fails harmlessly where the manifest has set the awareness already.
    if (!setContext || !setContext(PerMonitorAwareV2))
        SetProcessDPIAware();
}

int WindowDpi(HWND window) {
    static const auto getDpi = User32<GetDpiForWindowFunction>("GetDpiForWindow");
    const UINT dpi = getDpi && window ? getDpi(window) : 0;
    return dpi > 0 ? static_cast<int>(dpi) : ScreenDotsPerInch();
}

RECT OuterRect(const RECT& client, DWORD style, DWORD exStyle, int dpi) {
    static const auto adjust =
        User32<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
    RECT outer = client;
    if (!adjust || !adjust(&outer, style, FALSE, exStyle, static_cast<UINT>(dpi))) {
        outer = client;
        AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    }
    return outer;
}

int MetricAt(int index, int dpi) {
    static const auto metric = User32<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi");
    return metric ? metric(index, static_cast<UINT>(dpi)) : GetSystemMetrics(index);
}

} // namespace vendaro::win32
