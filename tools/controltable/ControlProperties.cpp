// The properties of a layout's window and controls: each read into the table, accepted at
// the one value that the Win32 front end builds in, or refused.

#include "LayoutReader.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vendaro::controltable {

namespace {
// The program's own properties, which only it reads: the label's anchor, the flat input box,
// and the layout's intent where the window grows.
constexpr std::string_view ProgramsOwnProperties[] = {"autoSizeAnchor",    "boxedEdit",
                                                      "spansParent",       "captionColumn",
                                                      "endsWithContainer", "centredInParent"};
// The value that a text names among `choices`; any other text is refused as `refusal` says.
template <class Value>
Value OneOf(const XmlReading& xml, xml_node value,
            std::initializer_list<std::pair<std::string_view, Value>> choices,
            std::string_view refusal) {
    // The match is exact, including upper and lower case: for autoSizeAnchor, "right" gives
    // AutoSizeAnchor::Right, while "Right" is refused.
    const std::string text = xml.Text(value);
    for (const auto& [name, choice] : choices)
        if (name == text)
            return choice;
    // No return follows, so the function relies on Fail not coming back to its caller.
    xml.Fail(value, "\"" + text + "\" " + std::string(refusal));
}
} // namespace

// Reached from ReadProperty, which has already checked the element's attributes and opened the
// scope for failures. The title goes into the window's Text, the field that also holds a control's
// text.
void LayoutReader::ReadWindowProperty(Control& window, std::string_view name, xml_node property) {
    if (name == "geometry") {
        xml_node rect = xml_.Value(property, {"rect"});
        auto parts = xml_.Children(rect, {"x", "y", "width", "height"});
        // Where Designer had the window is read but not kept: uic drops a window's position
        // too, and both front ends centre the window instead.
        (void)xml_.Number(parts["x"]);
        (void)xml_.Number(parts["y"]);
        window.Width = xml_.Number(parts["width"]);
        window.Height = xml_.Number(parts["height"]);
        // Zero passes here; this test refuses negative sizes alone.
        if (window.Width < 0 || window.Height < 0)
            xml_.Fail(rect, "a negative size");
    } else if (name == "minimumSize") {
        // Kept in the reader, as Control has no field for it. The optional tells a size that was
        // left out from one of 0 x 0.
        minimumSize_ = ReadSize(xml_, xml_.Value(property, {"size"}));
    } else if (name == "maximumSize") {
        maximumSize_ = ReadSize(xml_, xml_.Value(property, {"size"}));
    } else if (name == "windowTitle") {
        window.Text = xml_.Text(xml_.Value(property, {"string"}));
    } else if (name == "font") {
        ReadFont(xml_, window, xml_.Value(property, {"font"}));
    } else {
        // An unknown property stops the reading instead of being skipped, so a setting added in
        // Designer cannot drop out of the table unnoticed.
        xml_.Fail(property, "a property of the window that the control table does not map");
    }
}

// Works in three steps: it checks the form of the <property> element, hands the window's
// properties to ReadWindowProperty, and then picks a branch by name. A branch stores the value,
// accepts the one value that the Win32 window has built in, or leaves the value to CheckControl.
// Names that no branch knows go to ReadIntent last. The control's Class must be set before the
// call, because many branches depend on it.
void LayoutReader::ReadProperty(Control& control, bool isWindow, xml_node property) {
    xml_.Attributes(property, {"name", "stdset"});
    const std::string name = property.attribute("name").value();
    XmlReading::Scope scope(xml_, control.Name, name);
    // A missing attribute reads as an empty string in pugixml, so this catches both a missing name
    // and an empty one.
    if (name.empty())
        xml_.Fail(property, "a property without a name");
    // The program's own properties are dynamic ones (stdset="0"); every other is one of Qt's.
    const bool dynamic =
        std::find(std::begin(ProgramsOwnProperties), std::end(ProgramsOwnProperties), name) !=
        std::end(ProgramsOwnProperties);
    // The two tests mirror each other: spansParent without stdset="0" is refused, and so is text
    // with a stdset of whatever value.
    const pugi::xml_attribute stdset = property.attribute("stdset");
    if (dynamic && (!stdset || std::string_view(stdset.value()) != "0"))
        xml_.Fail(property,
                  "a property of the program's own, which Qt knows only with stdset=\"0\"");
    if (!dynamic && stdset)
        xml_.Fail(property, std::string("stdset=\"") + stdset.value() + "\" on a property of Qt's");
    // The window does not reach the branches below, so an intent such as spansParent is refused on
    // it as an unmapped property.
    if (isWindow) {
        ReadWindowProperty(control, name, property);
        return;
    }

    // Called at the start of a branch, so that a property on the wrong class is refused before its
    // value is read or stored.
    const auto only = [&](std::initializer_list<ControlClass> classes) {
        if (std::find(classes.begin(), classes.end(), control.Class) == classes.end())
            xml_.Fail(property, "not mapped for a " + std::string(schema::UiName(control.Class)));
    };
    if (name == "geometry") {
        xml_node rect = xml_.Value(property, {"rect"});
        auto parts = xml_.Children(rect, {"x", "y", "width", "height"});
        control.Left = xml_.Number(parts["x"]);
        control.Top = xml_.Number(parts["y"]);
        control.Width = xml_.Number(parts["width"]);
        control.Height = xml_.Number(parts["height"]);
        // Left and Top may be negative, since a control can begin outside its parent; a width or
        // height may not.
        if (control.Width < 0 || control.Height < 0)
            xml_.Fail(rect, "a negative size");
    } else if (name == "font") {
        ReadFont(xml_, control, xml_.Value(property, {"font"}));
    } else if (name == "text") {
        only({ControlClass::Label, ControlClass::PushButton, ControlClass::LineEdit});
        control.Text = xml_.Text(xml_.Value(property, {"string"}));
    } else if (name == "title") {
        only({ControlClass::GroupBox});
        // A group box has its caption in title rather than text, but both end up in the same
        // field.
        control.Text = xml_.Text(xml_.Value(property, {"string"}));
    } else if (name == "accessibleName") {
        control.AccessibleName = xml_.Text(xml_.Value(property, {"string"}));
    } else if (name == "focusPolicy") {
        // ReadFocus judges the policy by the control's class: Qt::NoFocus is accepted for a label
        // and refused for a button.
        control.FocusPolicy = ReadFocus(xml_, control, xml_.Value(property, {"enum"}));
    } else if (name == "textFormat") {
        only({ControlClass::Label});
        xml_node value = xml_.Value(property, {"enum"});
        // Nothing is stored, as one value is possible. CheckControl then demands that a label
        // which sizes itself sets the property at all.
        if (xml_.Text(value) != "Qt::PlainText")
            xml_.Fail(value, "\"" + xml_.Text(value) +
                                 "\": the Win32 labels show their text as it "
                                 "stands, so only Qt::PlainText is read");
    } else if (name == "autoSizeAnchor") {
        only({ControlClass::Label});
        // There is no word for AutoSizeAnchor::None; a label gets it by leaving the property out.
        control.SizeAnchor = OneOf<AutoSizeAnchor>(xml_, xml_.Value(property, {"string"}),
                                                   {{"left", AutoSizeAnchor::Left},
                                                    {"right", AutoSizeAnchor::Right},
                                                    {"center", AutoSizeAnchor::Center}},
                                                   "is not an anchor: left, right or center");
    } else if (name == "alignment") {
        only({ControlClass::Label});
        // Both element kinds go to the same parser, which splits the text at each '|' and so reads
        // a single flag as well as a combination.
        ReadAlignment(xml_, control, xml_.Value(property, {"set", "enum"}));
    } else if (name == "scaledContents") {
        only({ControlClass::Label});
        xml_node value = xml_.Value(property, {"bool"});
        if (xml_.Bool(value))
            xml_.Fail(value, "true: the Win32 window draws a picture at the size of its file, so "
                             "only false is read");
    } else if (name == "boxedEdit") {
        only({ControlClass::LineEdit});
        control.Flat = xml_.Bool(xml_.Value(property, {"bool"}));
    } else if (name == "maxLength") {
        only({ControlClass::LineEdit});
        xml_node value = xml_.Value(property, {"number"});
        control.MaxLength = xml_.Number(value);
        if (control.MaxLength < 1)
            xml_.Fail(value, std::to_string(control.MaxLength) +
                                 ": an input box takes at least one character");
    } else if (name == "frame") {
        only({ControlClass::ComboBox});
        // Flat has two sources of opposite sense: boxedEdit true makes an input box flat, while
        // frame false makes a list flat.
        control.Flat = !xml_.Bool(xml_.Value(property, {"bool"}));
    } else if (name == "currentIndex") {
        only({ControlClass::ComboBox});
        // The range is not tested here, because it depends on the number of entries; CheckControl
        // compares the two.
        control.CurrentIndex = xml_.Number(xml_.Value(property, {"number"}));
    } else if (name == "palette") {
        only({ControlClass::Frame, ControlClass::ComboBox});
        // ReadPalette chooses the colour roles it accepts by the class, so the two classes let
        // through here are the ones it is written for.
        control.Background = ReadPalette(xml_, control, xml_.Value(property, {"palette"}));
    } else if (name == "autoFillBackground" || name == "frameShape" || name == "frameShadow" ||
               name == "lineWidth") {
        only({ControlClass::Frame}); // read with the panel's other properties in CheckControl
    } else if (name == "iconSize") {
        only({ControlClass::PushButton});
        xml_node value = xml_.Value(property, {"size"});
        const Size size = ReadSize(xml_, value);
        // Both sides must match, so a size of 32 x 24 is refused.
        if (size.Width != schema::DesignGlyphSide || size.Height != schema::DesignGlyphSide)
            xml_.Fail(value,
                      std::to_string(size.Width) + " x " + std::to_string(size.Height) +
                          ": the Win32 window draws glyphs of 32 x 32, so only that is read");
    } else if (name == "autoDefault") {
        only({ControlClass::PushButton});
        xml_node value = xml_.Value(property, {"bool"});
        // This refuses a written false; CheckControl refuses a button that leaves the property
        // out.
        if (!xml_.Bool(value))
            xml_.Fail(value, "false: Enter clicks the focused button in the Win32 window, so only "
                             "true is read");
    } else if (name == "default") {
        only({ControlClass::PushButton});
        control.Default = xml_.Bool(xml_.Value(property, {"bool"}));
    } else if (!ReadIntent(control, name, property)) {
        xml_.Fail(property, "a property that the control table does not map");
    }
}

// Tried after the other names in ReadProperty. For a name it does not know it returns false with
// the control untouched, and the caller then refuses the property. Clashes between these intents
// are left to CheckControl, which sees the control as a whole.
bool LayoutReader::ReadIntent(Control& control, std::string_view name, xml_node property) {
    if (name == "spansParent") {
        control.SpansParent = xml_.Bool(xml_.Value(property, {"bool"}));
    } else if (name == "captionColumn") {
        // As with the anchor, CaptionColumn::None has no word of its own and means that the
        // property was left out.
        control.Column = OneOf<CaptionColumn>(
            xml_, xml_.Value(property, {"string"}),
            {{"caption", CaptionColumn::Caption}, {"value", CaptionColumn::Value}},
            "is no part of a caption column: caption or value");
    } else if (name == "endsWithContainer") {
        // These are the same three classes that IsInput names, so a change to one list has to be
        // weighed against the other.
        if (control.Class != ControlClass::LineEdit && control.Class != ControlClass::ComboBox &&
            control.Class != ControlClass::PushButton)
            xml_.Fail(property, "not mapped for a " + std::string(schema::UiName(control.Class)));
        // The container is known once every control is read (CheckContainersKeptTo).
        control.EndsWith = xml_.Text(xml_.Value(property, {"string"}));
    } else if (name == "centredInParent") {
        control.Centred = xml_.Bool(xml_.Value(property, {"bool"}));
    } else {
        return false;
    }
    return true;
}

} // namespace vendaro::controltable
