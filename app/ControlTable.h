#pragma once

// The geometry and texts of the two windows' controls, generated at build time from the
// window layouts resources/Unit1.ui and resources/Unit2.ui (GenerateControlTable.cmake), so
// that a front end that cannot read those files shows the same windows as the one that can.

#include "LayoutGeometry.h"

#include <span>
#include <string_view>
#include <vector>

namespace vendaro::app {

// One control, in the order the layout declares it (parents before their children).
struct ControlSpec {
    std::string_view Name;   // "edInWidth"
    std::string_view Class;  // the layout's widget class: QFrame, QLabel, QLineEdit, ...
    std::string_view Parent; // the window's name for a control placed on the window itself
    Rect Bounds;             // pixels from the top-left of the parent, at 96 dpi
    std::string_view Text;   // text, caption or title, UTF-8; empty when set at run time
    bool Bold = false;       // with the parent's font where the control sets none
    int PointSize = 8;
    int TabOrder = -1;                            // position in the Tab cycle; -1 for none
    AutoSizeAnchor Anchor = AutoSizeAnchor::None; // for a label that sizes itself
    bool Flat = false;                            // thin one-pixel border, no 3-D edge
};

struct WindowSpec {
    std::string_view Name;    // "TfmMain"
    std::string_view Caption; // as stored; a creation step may replace it
    int ClientWidth = 0;
    int ClientHeight = 0;
    std::span<const ControlSpec> Controls;
};

extern const WindowSpec TfmMainLayout;
extern const WindowSpec TAboutBoxLayout;

// The control of that name; nullptr if the window has none.
const ControlSpec* FindControl(const WindowSpec& window, std::string_view name);

// A control's identifier in its window: 100 plus its position in the table, so never one of
// the identifiers the dialog manager gives a meaning (IDOK 1, IDCANCEL 2). 0 for no control.
int ControlId(const WindowSpec& window, std::string_view name);
int ControlId(const WindowSpec& window, const ControlSpec& control);
inline constexpr int FirstControlId = 100;

// The controls that take the focus with Tab, in their order.
std::vector<const ControlSpec*> TabCycle(const WindowSpec& window);

} // namespace vendaro::app
