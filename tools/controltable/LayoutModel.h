#pragma once

// One window layout as the generator reads it from a Qt Designer file: every value that
// reaches the control table (app/ControlTable.h), nothing else. The field names are the
// table's; the values are those Qt gives the window it builds from the same file.

#include <optional>
#include <string>
#include <vector>

namespace vendaro::controltable {

struct Rgb {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class Anchor { None, Left, Right, Center };
enum class Horizontal { Left, Center, Right };
enum class Vertical { Top, Center, Bottom };
enum class Focus { NoFocus, TabFocus, ClickFocus, StrongFocus, WheelFocus };

struct Control {
    std::string Name;
    std::string Class;
    std::string Parent;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::string Text;
    bool Bold = false;
    int PointSize = 8;
    int TabOrder = -1;
    Anchor SizeAnchor = Anchor::None;
    bool Flat = false;
    int MaxLength = 0;
    std::optional<Rgb> Background;
    Horizontal AlignHorizontal = Horizontal::Left;
    Vertical AlignVertical = Vertical::Center;
    Focus FocusPolicy = Focus::NoFocus;
    bool Default = false;
    std::string AccessibleName;
    std::vector<std::string> Items;
    int CurrentIndex = -1;
};

struct Window {
    std::string Name;
    std::string Caption;
    int ClientWidth = 0;
    int ClientHeight = 0;
    std::vector<Control> Controls; // in the file's order: parents before their children
};

} // namespace vendaro::controltable
