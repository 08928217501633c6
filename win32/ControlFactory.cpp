#include "ControlFactory.h"

#include "ControlProcs.h"
#include "Utf.h"

#include <array>
#include <stdexcept>
#include <string>

namespace vendaro::win32 {

namespace {
constexpr std::array<ControlClass, 8> ControlClasses = {{
    {ControlKind::Panel, PanelClass, WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
     WS_EX_CLIENTEDGE | WS_EX_CONTROLPARENT, 1},
    // Under every control that overlaps it: at the bottom of the z-order (its window puts it
    // there) and clipped by its siblings, so that a repaint of the picture alone leaves them
    // drawn.
    {ControlKind::Picture, L"STATIC", SS_OWNERDRAW | WS_CLIPSIBLINGS, 0, 1},
    {ControlKind::Label, L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, 1},
    {ControlKind::List, L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, 6},
    {ControlKind::InputBox, L"EDIT", ES_AUTOHSCROLL | ES_LEFT | WS_TABSTOP, WS_EX_CLIENTEDGE, 1},
    {ControlKind::FlatInputBox, L"EDIT", ES_AUTOHSCROLL | ES_LEFT | WS_TABSTOP | WS_BORDER, 0, 1},
    {ControlKind::GroupBox, L"BUTTON", BS_GROUPBOX | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, 1},
    // BS_NOTIFY: the button tells its window when it takes the focus.
    {ControlKind::Button, L"BUTTON", WS_TABSTOP | BS_NOTIFY, 0, 1},
}};

} // namespace

// The field as high as the layout says, the entries as given.
void SetListHeights(HWND list, int fieldHeight, int entryHeight) {
    SendMessageW(list, CB_SETITEMHEIGHT, 0, entryHeight);
    for (int attempt = 0; attempt < 3; ++attempt) {
        RECT shown;
        GetWindowRect(list, &shown);
        const int surplus = static_cast<int>(shown.bottom - shown.top) - fieldHeight;
        if (surplus == 0)
            break;
        const auto field =
            static_cast<int>(SendMessageW(list, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
        SendMessageW(list, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field - surplus);
    }
}

std::optional<ControlKind> KindOf(const app::ControlSpec& control) {
    switch (control.Class) {
    case app::ControlClass::Frame:
        return ControlKind::Panel;
    case app::ControlClass::Label:
        return control.Anchor == app::AutoSizeAnchor::None ? ControlKind::Picture
                                                           : ControlKind::Label;
    case app::ControlClass::ComboBox:
        return ControlKind::List;
    case app::ControlClass::LineEdit:
        return control.Flat ? ControlKind::FlatInputBox : ControlKind::InputBox;
    case app::ControlClass::GroupBox:
        return ControlKind::GroupBox;
    case app::ControlClass::PushButton:
        return ControlKind::Button;
    }
    return std::nullopt;
}

// The reference points into the constant table, so it stays valid for the whole run.
const ControlClass& ControlClassOf(ControlKind kind) {
    for (const ControlClass& entry : ControlClasses)
        if (entry.Kind == kind)
            return entry;
    throw std::logic_error("a control kind without a window class");
}

HWND MakeControl(const app::ControlSpec& stored, const ControlPlacement& placement,
                 WindowFonts& fonts) {
    const std::optional<ControlKind> kind = KindOf(stored);
    if (!kind)
        throw std::runtime_error("a control of an unknown kind");
    const ControlClass& made = ControlClassOf(*kind);
    DWORD style = WS_CHILD | WS_VISIBLE | made.Style;
    if (*kind == ControlKind::Button)
        style |= placement.ButtonStyle;
    if (!app::TakesFocusByTab(stored.Focus))
        style &= ~static_cast<DWORD>(WS_TABSTOP); // a click alone gives it the focus
    const app::Rect& bounds = placement.Bounds;
    const std::wstring text = Widen(stored.Text);
    HWND control = CreateWindowExW(made.ExStyle, made.WindowClass, text.c_str(), style, bounds.Left,
                                   bounds.Top, bounds.Width, bounds.Height * made.HeightFactor,
                                   placement.Parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(placement.Id)),
                                   GetModuleHandleW(nullptr), nullptr);
    if (!control)
        throw std::runtime_error("a control cannot be made");
    SendMessageW(control, WM_SETFONT,
                 reinterpret_cast<WPARAM>(fonts.Get(stored.PointSize, stored.Bold)), FALSE);
    switch (*kind) {
    case ControlKind::GroupBox:
        TakeOverGroupBox(control);
        break;
    case ControlKind::Label:
        if (stored.Bold)
            TakeOverBoldLabel(control);
        break;
    case ControlKind::InputBox:
    case ControlKind::FlatInputBox:
        // Qt's longest, 2^31 - 1, is the edit box's own "no limit" (0 gives 2^31 - 2).
        SendMessageW(control, EM_SETLIMITTEXT,
                     stored.MaxLength >= 0x7FFFFFFE ? 0 : static_cast<WPARAM>(stored.MaxLength), 0);
        break;
    case ControlKind::List:
        SetListHeights(control, bounds.Height, placement.ListEntryHeight);
        break;
    default:
        break;
    }
    return control;
}

} // namespace vendaro::win32
