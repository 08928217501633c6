#pragma once

// One window layout as the generator reads it from a Qt Designer file: every value that
// reaches the control table (app/ControlTable.h), nothing else, in the schema's types
// (schema/ControlSchema.h); the values are those Qt gives the window it builds from the file.

#include "ControlSchema.h"

#include <optional>
#include <string>
#include <vector>

namespace vendaro::controltable {

// The schema's vocabulary is the generator's own.
using namespace vendaro::schema;

struct Control {
    std::string Name;
    ControlClass Class = ControlClass::Label;
    std::string Parent;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::string Text;
    bool Bold = false;
    int PointSize = 8;
    int TabOrder = -1;
    AutoSizeAnchor SizeAnchor = AutoSizeAnchor::None;
    bool Flat = false;
    int MaxLength = 0;
    std::optional<Rgb> Background;
    HorizontalAlignment AlignHorizontal = HorizontalAlignment::Left;
    VerticalAlignment AlignVertical = VerticalAlignment::Center;
    schema::FocusPolicy FocusPolicy = schema::FocusPolicy::NoFocus;
    bool Default = false;
    std::string AccessibleName;
    std::vector<std::string> Items;
    int CurrentIndex = -1;
    bool SpansParent = false;
    CaptionColumn Column = CaptionColumn::None;
    std::string EndsWith;
    bool Centred = false;
};

struct Window {
    std::string Name;
    std::string Caption;
    int ClientWidth = 0;
    int ClientHeight = 0;
    std::vector<Control> Controls; // in the file's order: parents before their children
};

} // namespace vendaro::controltable
