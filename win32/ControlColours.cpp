#include "ControlColours.h"

#include "ControlFactory.h"
#include "Form.h"

#include <map>
#include <optional>

namespace vendaro::win32 {

namespace {
// The control of the window's table that a handle is; nullptr for none.
const app::ControlSpec* SpecOfHandle(const TForm& form, HWND control) {
    const auto& controls = form.Layout().Controls;
    const int index = GetDlgCtrlID(control) - app::FirstControlId;
    if (index < 0 || index >= static_cast<int>(controls.size()))
        return nullptr;
    const app::ControlSpec& stored = controls[static_cast<std::size_t>(index)];
    return form.ControlHandle(stored.Name) == control ? &stored : nullptr;
}

// The colour a control shows behind what it draws where the layout gives one: its own (a
// panel's face; a list's field and its dropped entries), or a label's or picture's parent's.
// None: the system's.
std::optional<app::Rgb> ShownBackground(const TForm& form, HWND control) {
    if (const app::ControlSpec* stored = SpecOfHandle(form, control)) {
        const std::optional<ControlKind> kind = KindOf(*stored);
        if (stored->Background || (kind != ControlKind::Label && kind != ControlKind::Picture))
            return stored->Background;
        const app::ControlSpec* parent = app::FindControl(form.Layout(), stored->Parent);
        return parent ? parent->Background : std::nullopt;
    }
    for (const app::ControlSpec& stored : form.Layout().Controls) {
        COMBOBOXINFO list{};
        list.cbSize = sizeof(list);
        if (KindOf(stored) == ControlKind::List &&
            GetComboBoxInfo(form.ControlHandle(stored.Name), &list) && list.hwndList == control)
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

std::optional<HBRUSH> ControlColour(const TForm& form, HWND control, HDC dc) {
    const auto colour = ShownBackground(form, control);
    if (!colour)
        return std::nullopt;
    const COLORREF rgb = RGB(colour->Red, colour->Green, colour->Blue);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, rgb);
    return SolidBrush(rgb);
}

} // namespace vendaro::win32
