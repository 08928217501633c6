#pragma once

// The colours of a window's controls: a control with a colour of its own in the layout
// paints on it (the panel, the format list's field and entries), a label or picture on its
// parent's; the text keeps the system's colour, as the default handling gives it.

#include "ControlTable.h"

#include <windows.h>

#include <optional>
#include <span>

namespace vendaro::win32 {

// The answer to a WM_CTLCOLOR... message of one of a window's controls (`handles`: each
// control of its layout, in the layout's order): the brush of its colour, with the text and
// background colours set on its device context; none where the layout gives none and the
// system's colours stay.
std::optional<HBRUSH> ControlColour(const app::WindowSpec& layout, std::span<const HWND> handles,
                                    HWND control, HDC dc);

} // namespace vendaro::win32
