#include "Form.h"

#include "TabOrder.h"
#include "WindowHelpers.h"

#include <optional>

namespace vendaro::win32 {

// The window does its keys itself rather than hand its messages to the dialog manager
// (IsDialogMessage). That would step Tab in the order the controls were made, not in the
// layout's Tab order (the two agree today, but the layout decides), and would turn Enter and
// Escape into the default and cancel commands (IDOK, IDCANCEL) of a window that has neither
// button: here Enter clicks a focused button and does nothing elsewhere, and Escape closes
// nothing. The focus that a dialog manager keeps and gives back on activation, the window
// keeps itself (NoteFocus, GiveFocusBack).
bool TForm::HandleKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || !Owns(message.hwnd))
        return false;
    HWND focus = GetFocus();
    const bool dropped =
        focus && IsClass(focus, L"COMBOBOX") && SendMessageW(focus, CB_GETDROPPEDSTATE, 0, 0) != 0;
    switch (message.wParam) {
    case VK_TAB: {
        if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
            return false;
        const auto cycle = app::TabCycle(layout_);
        if (cycle.empty())
            return true;
        const auto handle = [&](std::size_t at) { return ControlHandle(cycle[at]->Name); };
        std::optional<std::size_t> focused;
        for (std::size_t i = 0; i < cycle.size(); ++i)
            if (Owns(focus) && handle(i) == focus)
                focused = i;
        const auto next = app::TabStep(
            cycle.size(),
            [&](std::size_t at) {
                HWND candidate = handle(at);
                return candidate && IsWindowVisible(candidate) && IsWindowEnabled(candidate);
            },
            focused, GetKeyState(VK_SHIFT) < 0);
        if (next)
            FocusControl(handle(*next));
        return true;
    }
    case VK_RETURN:
        if (dropped)
            return false;
        // A focused button is clicked; anywhere else Enter does nothing: no default button.
        if (focus && IsClass(focus, L"BUTTON"))
            SendMessageW(focus, BM_CLICK, 0, 0);
        return true;
    case VK_ESCAPE:
        // No cancel button: Escape closes nothing.
        return !dropped;
    default:
        return false;
    }
}

} // namespace vendaro::win32
