// What the Win32 window needs of a control's properties together: the panel's look, a
// picture's place, the labels' plain text, the buttons' Enter, a list's entry, and an intent
// that the scaling rule can follow.

#include "LayoutReader.h"

namespace vendaro::controltable {

// Compares values already stored in the control with each other and with the raw nodes in
// `properties`, so the control's own properties must be read first. The nodes are needed for
// values that ReadProperty accepts without storing them, such as frameShape, and to point a
// failure at the element that caused it. The control itself is not changed.
void LayoutReader::CheckControl(const Control& control, xml_node node,
                                const NodesByName& properties) {
    // A property that the layout leaves out comes back as an empty node, which tests false.
    const auto property = [&](std::string_view name) {
        const auto found = properties.find(name);
        return found == properties.end() ? xml_node() : found->second;
    };
    // Fails for a property left out as well as for a wrong value. The comparison is one of text,
    // not of numbers: a lineWidth of "02" is refused where "2" is wanted.
    const auto require = [&](std::string_view name, std::string_view tag, std::string_view wanted,
                             std::string_view why) {
        XmlReading::Scope scope(xml_, control.Name, std::string(name));
        xml_node set = property(name);
        if (!set)
            xml_.Fail(node,
                      "not set; " + std::string(why) + ", so it must be " + std::string(wanted));
        xml_node value = xml_.Value(set, {tag});
        if (xml_.Text(value) != wanted)
            xml_.Fail(value, "\"" + xml_.Text(value) + "\"; " + std::string(why) +
                                 ", so it must be " + std::string(wanted));
    };

    if (!property("geometry"))
        xml_.Fail(node, "no geometry: a control is placed where its layout says");
    if (control.Class == ControlClass::Frame) {
        const std::string why = "the Win32 window draws a QFrame as a sunken panel 2 pixels wide";
        require("frameShape", "enum", "QFrame::Panel", why);
        require("frameShadow", "enum", "QFrame::Sunken", why);
        require("lineWidth", "number", "2", why);
        // ReadProperty does not store this flag, so it is read from its node here. Left out, it
        // counts as false, and the empty node is not passed on to Value.
        xml_node fill = property("autoFillBackground");
        const bool filled = fill && xml_.Bool(xml_.Value(fill, {"bool"}));
        if (control.Background && !filled) {
            XmlReading::Scope scope(xml_, control.Name, "palette");
            xml_.Fail(property("palette"),
                      "a panel colour that Qt paints only with "
                      "autoFillBackground true, so the Win32 window would paint "
                      "it alone");
        }
    }
    // SizeAnchor starts as None and no text of autoSizeAnchor names None, so this branch takes the
    // labels that leave that property out.
    if (control.Class == ControlClass::Label && control.SizeAnchor == AutoSizeAnchor::None) {
        // The Win32 window shows a label that does not size itself as a picture.
        if (!control.Text.empty()) {
            XmlReading::Scope scope(xml_, control.Name, "text");
            xml_.Fail(property("text"),
                      "a label with a text sizes itself to it in the Win32 window "
                      "(autoSizeAnchor left, right or center)");
        }
        // Control starts with a vertical alignment of Center, so a picture has to state its
        // alignment to pass. When the property is missing, the failure is reported at the
        // control's own node.
        if (control.AlignHorizontal != HorizontalAlignment::Left ||
            control.AlignVertical != VerticalAlignment::Top) {
            XmlReading::Scope scope(xml_, control.Name, "alignment");
            xml_.Fail(property("alignment") ? property("alignment") : node,
                      "the Win32 window draws a picture from its top-left corner, so the alignment "
                      "must be Qt::AlignLeft|Qt::AlignTop");
        }
    }
    if (control.Class == ControlClass::Label && control.SizeAnchor != AutoSizeAnchor::None)
        require("textFormat", "enum", "Qt::PlainText",
                "the Win32 labels show their text as it stands, never as rich text");
    if (control.Class == ControlClass::PushButton)
        require("autoDefault", "bool", "true",
                "Enter clicks the focused button in the Win32 window");
    // An index of -1 stands for no entry. With three entries -1 to 2 pass and 3 is refused; an
    // empty list leaves -1 alone. The count is made an int first, because comparing -1 with an
    // unsigned size would turn it into a huge number.
    if (control.Class == ControlClass::ComboBox) {
        const int count = static_cast<int>(control.Items.size());
        if (control.CurrentIndex < -1 || control.CurrentIndex >= count) {
            XmlReading::Scope scope(xml_, control.Name, "currentIndex");
            xml_.Fail(property("currentIndex"), std::to_string(control.CurrentIndex) +
                                                    " picks no entry of the " +
                                                    std::to_string(count));
        }
    }
    if (control.Column == CaptionColumn::Caption &&
        (control.Class != ControlClass::Label || control.SizeAnchor != AutoSizeAnchor::Right)) {
        XmlReading::Scope scope(xml_, control.Name, "captionColumn");
        xml_.Fail(property("captionColumn"), "a caption of a caption column is a label that "
                                             "keeps its right edge (autoSizeAnchor right)");
    }
    // One of the three other placements is enough to clash with spansParent. An empty EndsWith
    // means that no container is named.
    if (control.SpansParent &&
        (control.Column != CaptionColumn::None || !control.EndsWith.empty() || control.Centred)) {
        XmlReading::Scope scope(xml_, control.Name, "spansParent");
        xml_.Fail(property("spansParent"), "a control that spans its parent grows with it, so it "
                                           "neither moves with a caption column, nor keeps to "
                                           "a container, nor is centred");
    }
}

} // namespace vendaro::controltable
