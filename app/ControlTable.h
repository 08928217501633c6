#pragma once

// The geometry, texts and looks of the two windows' controls, generated at build time from
// the window layouts resources/Unit1.ui and resources/Unit2.ui (tools/controltable), so that a
// front end that cannot read those files shows the same windows as the one that can. The
// generator refuses every part of a layout that does not reach this table and is not named
// there as one that concerns Qt alone, so an edit in Designer cannot miss the Win32 window.

#include "ControlSchema.h"
#include "LayoutGeometry.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vendaro::app {

using schema::Alignment;
using schema::AutoSizeAnchor;
using schema::CaptionColumn;
using schema::ControlClass;
using schema::FocusPolicy;
using schema::HorizontalAlignment;
using schema::Rgb;
using schema::TakesFocusByTab;
using schema::VerticalAlignment;

// One control, in the order the layout declares it (parents before their children).
struct ControlSpec {
    std::string_view Name; // "edInWidth"
    ControlClass Class = ControlClass::Label;
    std::string_view Parent; // the window's name for a control placed on the window itself
    Rect Bounds;             // pixels from the top-left of the parent, at 96 dpi
    std::string_view Text;   // text, caption or title, UTF-8; empty when set at run time
    bool Bold = false;       // with the parent's font where the control sets none
    int PointSize = 8;
    int TabOrder = -1;                            // position in the Tab cycle; -1 for none
    AutoSizeAnchor Anchor = AutoSizeAnchor::None; // for a label that sizes itself
    // What the layout means where the window grows (schema/ControlSchema.h):
    bool SpansParent = false; // reaches across its parent, and grows with it
    CaptionColumn Column = CaptionColumn::None;
    std::string_view EndsWith; // the container beside it whose right edge it keeps; or empty
    bool Centred = false;      // centred in its parent, and kept so
    bool Flat = false;         // thin one-pixel border, no 3-D edge
    int MaxLength = 0; // the most characters an input box takes (Qt's 32767 unless set); else 0
    std::optional<Rgb> Background; // a colour of its own (a panel's face, a list's field)
    Alignment Align;               // of a label's text or picture
    FocusPolicy Focus = FocusPolicy::NoFocus;
    bool Default = false;                    // a push button shown as the window's default one
    std::string_view AccessibleName;         // what assistive technology calls it; empty for none
    std::span<const std::string_view> Items; // a list's entries, as the layout stores them
    int CurrentIndex = -1;                   // the entry a list shows when made; -1 for none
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
