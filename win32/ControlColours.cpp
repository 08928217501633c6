#include "ControlColours.h"

#include "ControlFactory.h"

#include <map>
#include <optional>

namespace vendaro::win32 {

namespace {
// The control of the window's table that a handle is; nullptr for none.
const app::ControlSpec* SpecOfHandle(const app::WindowSpec& layout, std::span<const HWND> handles,
                                     HWND control) {
    const int index = GetDlgCtrlID(control) - app::FirstControlId;
    if (index < 0 || index >= static_cast<int>(layout.Controls.size()) ||
        static_cast<std::size_t>(index) >= handles.size())
        return nullptr;
    const auto at = static_cast<std::size_t>(index);
    return handles[at] == control ? &layout.Controls[at] : nullptr;
}

// The colour a control shows behind what it draws where the layout gives one: its own (a
// panel's face; a list's field and its dropped entries), or a label's or picture's parent's.
// None: the system's.
std::optional<app::Rgb> ShownBackground(const app::WindowSpec& layout,
                                        std::span<const HWND> handles, HWND control) {
    if (const app::ControlSpec* stored = SpecOfHandle(layout, handles, control)) {
        const std::optional<ControlKind> kind = KindOf(*stored);
        if (stored->Background || (kind != ControlKind::Label && kind != ControlKind::Picture))
            return stored->Background;
        const app::ControlSpec* parent = app::FindControl(layout, stored->Parent);
        return parent ? parent->Background : std::nullopt;
    }
    for (std::size_t i = 0; i < layout.Controls.size() && i < handles.size(); ++i) {
        const app::ControlSpec& stored = layout.Controls[i];
        COMBOBOXINFO list{};
        list.cbSize = sizeof(list);
        if (KindOf(stored) == ControlKind::List && GetComboBoxInfo(handles[i], &list) &&
            list.hwndList == control)
            return stored.Background;
    }
    return std::nullopt;
}

// One solid brush a colour, made when first asked for and kept while the program runs, as
// its windows are.
HBRUSH SolidBrush(COLORREF colour) {
    static std::map<COLORREF, HBRUSH> brushes;
    auto [entry, added] = brushes.try_emplace(colour, nullptr);
    if (added)
        entry->second = CreateSolidBrush(colour);
    return entry->second;
}
} // namespace

std::optional<HBRUSH> ControlColour(const app::WindowSpec& layout, std::span<const HWND> handles,
                                    HWND control, HDC dc) {
    const auto colour = ShownBackground(layout, handles, control);
    if (!colour)
        return std::nullopt;
    const COLORREF rgb = RGB(colour->Red, colour->Green, colour->Blue);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, rgb);
    return SolidBrush(rgb);
}

} // namespace vendaro::win32
