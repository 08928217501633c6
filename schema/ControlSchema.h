#pragma once

// The vocabulary of a window layout, once for the generator that reads the .ui files
// (tools/controltable) and for the window layer that lays the windows out (app/): the
// generator writes these values into the control tables, and both front ends act on them.

#include <array>
#include <cstdint>
#include <string_view>

namespace vendaro::schema {

// The widget classes that both front ends make a control of.
enum class ControlClass { Frame, Label, ComboBox, LineEdit, GroupBox, PushButton };
inline constexpr std::array AllControlClasses = {ControlClass::Frame,    ControlClass::Label,
                                                 ControlClass::ComboBox, ControlClass::LineEdit,
                                                 ControlClass::GroupBox, ControlClass::PushButton};

// The class as a layout file names it (Qt's).
constexpr std::string_view UiName(ControlClass control) {
    switch (control) {
    case ControlClass::Frame:
        return "QFrame";
    case ControlClass::Label:
        return "QLabel";
    case ControlClass::ComboBox:
        return "QComboBox";
    case ControlClass::LineEdit:
        return "QLineEdit";
    case ControlClass::GroupBox:
        return "QGroupBox";
    case ControlClass::PushButton:
        return "QPushButton";
    }
    return {};
}

// The panel and the group box hold controls; nothing else does.
constexpr bool IsContainer(ControlClass control) {
    return control == ControlClass::Frame || control == ControlClass::GroupBox;
}

// The edge of a label that stays put when the label sizes itself to its text; None for a
// label that shows a picture.
enum class AutoSizeAnchor { None, Left, Right, Center };

// Where a label puts its text or picture inside its rectangle (Qt's default: left, centred
// from top to bottom).
enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };
struct Alignment {
    HorizontalAlignment Horizontal = HorizontalAlignment::Left;
    VerticalAlignment Vertical = VerticalAlignment::Center;
    friend bool operator==(const Alignment&, const Alignment&) = default;
};

// How a control takes the keyboard focus, as Qt names it: by Tab, by a click, both (Strong),
// or both and by the mouse wheel too.
enum class FocusPolicy { NoFocus, TabFocus, ClickFocus, StrongFocus, WheelFocus };
constexpr bool TakesFocusByTab(FocusPolicy focus) {
    return focus == FocusPolicy::TabFocus || focus == FocusPolicy::StrongFocus ||
           focus == FocusPolicy::WheelFocus;
}

struct Rgb {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A button's glyph is a square of this side at 96 dpi.
inline constexpr int DesignGlyphSide = 32;

// The layout's intent where its window grows (a wider face, a longer text), as the layout
// declares it: the scaling rule (app/WindowScaling.h) acts on these, never on guesses from
// the geometry.
//
// A right-anchored caption of a caption column, and a value on one of its rows: where a
// caption would reach into its parent's margin, the captions and their values move right
// together.
enum class CaptionColumn { None, Caption, Value };

} // namespace vendaro::schema
