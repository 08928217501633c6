/*
 * Turns the XML of a compound property value into the control table's types and refuses what the
 * Win32 window would show differently. Each reader takes the value's element, pulls its parts out
 * through XmlReading and checks them. The font and alignment readers write straight into the
 * control, while the size, palette and focus readers return their result for the caller to store.
 * The control's Class must be set before a palette or a focus policy is read, since it decides
 * what is accepted. The checks rely on Fail not returning: the code after them uses the value as
 * already proven.
 */
#include "PropertyValues.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace vendaro::controltable {

namespace {
std::string ClassName(const Control& control) {
    return std::string(schema::UiName(control.Class));
}
} // namespace

// Searches the schema's own list by the exact name, so a class added to AllControlClasses is found
// here without a change.
std::optional<ControlClass> ClassNamed(std::string_view uiName) {
    for (const ControlClass control : schema::AllControlClasses)
        if (schema::UiName(control) == uiName)
            return control;
    return std::nullopt;
}

// Both DefaultFocus and ReadFocus build on this. Adding a class changes its default to StrongFocus
// and makes ReadFocus refuse Qt::NoFocus and Qt::TabFocus for it.
bool IsInput(ControlClass control) {
    return control == ControlClass::LineEdit || control == ControlClass::ComboBox ||
           control == ControlClass::PushButton;
}

FocusPolicy DefaultFocus(ControlClass control) {
    // Tested first because a list is an input too and would otherwise get StrongFocus.
    if (control == ControlClass::ComboBox)
        return FocusPolicy::WheelFocus;
    return IsInput(control) ? FocusPolicy::StrongFocus : FocusPolicy::NoFocus;
}

// Zero is accepted in either direction; callers that need a certain size compare the result
// themselves.
Size ReadSize(const XmlReading& xml, xml_node size) {
    auto parts = xml.Children(size, {"width", "height"});
    const Size read{xml.Number(parts["width"]), xml.Number(parts["height"])};
    if (read.Width < 0 || read.Height < 0)
        xml.Fail(size, "a negative size");
    return read;
}

// A part that the font leaves out keeps the value the control had before the call: a <font>
// holding just <bold> changes Bold and leaves PointSize alone. The caller's defaults therefore
// have to be in place first.
void ReadFont(const XmlReading& xml, Control& control, xml_node font) {
    xml.Attributes(font, {});
    std::set<std::string, std::less<>> seen;
    for (xml_node part : xml.Elements(font)) {
        const std::string_view name = part.name();
        // Without this test the second of two equal parts would silently overwrite the first.
        if (!seen.insert(std::string(name)).second)
            xml.Fail(part, "<" + std::string(name) + "> twice inside <font>");
        if (name == "pointsize") {
            control.PointSize = xml.Number(part);
            if (control.PointSize < 1)
                xml.Fail(part, "a point size below 1");
        } else if (name == "bold") {
            control.Bold = xml.Bool(part);
        } else {
            // Face, weight, italics and the rest: the Win32 window makes its fonts from a
            // size and boldness alone.
            xml.Fail(part, "font part <" + std::string(name) +
                               "> is not mapped; only <pointsize> "
                               "and <bold> are");
        }
    }
}

// Reduces a palette to one colour. It collects a map from role to colour for each of the three
// groups, then checks that the groups agree, that each expected role is there, and that the roles
// share one colour. For example, a list with Base and Button both at 240, 240, 240 in all three
// groups gives that colour; a Button of 239, 240, 240 in one group is refused.
Rgb ReadPalette(const XmlReading& xml, const Control& control, xml_node palette) {
    // The roles whose colour the Win32 window paints: a panel's face (Window), and a list's
    // field, which Qt paints in Button and its entries in Base, as one colour.
    const std::set<std::string, std::less<>> roles =
        control.Class == ControlClass::Frame ? std::set<std::string, std::less<>>{"Window"}
                                             : std::set<std::string, std::less<>>{"Base", "Button"};
    auto groups = xml.Children(palette, {"active", "inactive", "disabled"});
    std::map<std::string, Rgb, std::less<>> colours[3];
    const char* names[3] = {"active", "inactive", "disabled"};
    for (int g = 0; g < 3; ++g) {
        xml_node group = groups[names[g]];
        xml.Attributes(group, {});
        for (xml_node entry : xml.Elements(group)) {
            if (std::string_view(entry.name()) != "colorrole")
                xml.Fail(entry, std::string("element <") + entry.name() + "> inside <" + names[g] +
                                    "> is not mapped");
            xml.Attributes(entry, {"role"});
            const std::string role = entry.attribute("role").value();
            // A role outside the set is refused rather than ignored, even if its colour equals the
            // others.
            if (roles.find(role) == roles.end()) {
                std::string read;
                for (const std::string& r : roles)
                    read += (read.empty() ? "" : " and ") + r;
                xml.Fail(entry, "colour role \"" + role + "\" of a " + ClassName(control) +
                                    " is not mapped; " + read +
                                    (roles.size() > 1 ? " are" : " is"));
            }
            const std::vector<xml_node> brushes = xml.Elements(entry);
            // The size is tested first, so front() is not called on an empty vector.
            if (brushes.size() != 1 || std::string_view(brushes.front().name()) != "brush")
                xml.Fail(entry, "a colour role holds one <brush>");
            xml_node brush = brushes.front();
            xml.Attributes(brush, {"brushstyle"});
            if (std::string_view(brush.attribute("brushstyle").value()) != "SolidPattern")
                xml.Fail(brush, std::string("brush style \"") +
                                    brush.attribute("brushstyle").value() +
                                    "\": the Win32 window paints solid colours only");
            const std::vector<xml_node> colors = xml.Elements(brush);
            if (colors.size() != 1 || std::string_view(colors.front().name()) != "color")
                xml.Fail(brush, "a brush holds one <color>");
            xml_node color = colors.front();
            auto channels = xml.Children(color, {"red", "green", "blue"}, {"alpha"});
            // Alpha may be left out. If it is there, its text must be exactly 255.
            if (color.attribute("alpha") &&
                std::string_view(color.attribute("alpha").value()) != "255")
                xml.Fail(color, std::string("alpha ") + color.attribute("alpha").value() +
                                    ": the Win32 window paints opaque colours only");
            // The channels stay ints until the range is checked. Cast to eight bits first, 256
            // would become 0 and pass as a valid colour.
            const int red = xml.Number(channels["red"]);
            const int green = xml.Number(channels["green"]);
            const int blue = xml.Number(channels["blue"]);
            for (int channel : {red, green, blue})
                if (channel < 0 || channel > 255)
                    xml.Fail(color, "a colour channel outside 0 to 255");
            const Rgb rgb{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                          static_cast<std::uint8_t>(blue)};
            // emplace keeps the entry already there and reports false, so a repeated role is
            // refused even when both colours are the same.
            if (!colours[g].emplace(role, rgb).second)
                xml.Fail(entry, "colour role \"" + role + "\" twice in one group");
        }
    }
    // Comparing whole maps covers the roles as well as the colours: a group that lacks a role
    // differs from the active one too.
    for (int g = 1; g < 3; ++g)
        if (colours[g] != colours[0])
            xml.Fail(groups[names[g]], std::string("the ") + names[g] +
                                           " colours differ from the active ones: the Win32 window "
                                           "paints a control in one colour in every state");
    // The three groups are equal by now, so looking at the active one is enough. This also proves
    // that its map is not empty, which the begin() below needs.
    for (const std::string& role : roles)
        if (colours[0].find(role) == colours[0].end())
            xml.Fail(palette, "no colour for role " + role +
                                  (roles.size() > 1 ? ": a list's field and entries are one colour "
                                                      "in the Win32 window, so Base and Button "
                                                      "come together"
                                                    : ""));
    const Rgb first = colours[0].begin()->second;
    // A panel has the single role Window and passes at once; for a list this compares Base with
    // Button.
    for (const auto& [role, rgb] : colours[0])
        if (rgb != first)
            xml.Fail(palette,
                     "Base and Button differ: a list's field and entries are one colour in "
                     "the Win32 window");
    return first;
}

// Splits the text at '|' and applies one flag at a time. The two booleans record which direction
// this text has set, so an alignment the control had before does not count as a conflict. In
// "Qt::AlignRight|Qt::AlignVCenter" the first flag ends at 14 and the second runs from 15 to 31,
// giving Right and Center.
void ReadAlignment(const XmlReading& xml, Control& control, xml_node value) {
    const std::string text = xml.Text(value);
    bool horizontal = false;
    bool vertical = false;
    std::size_t start = 0;
    // With <= an empty text, or one that ends in '|', yields an empty flag, which is refused as
    // not mapped.
    while (start <= text.size()) {
        std::size_t end = text.find('|', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string flag = text.substr(start, end - start);
        if (flag == "Qt::AlignLeft" || flag == "Qt::AlignLeading" || flag == "Qt::AlignRight" ||
            flag == "Qt::AlignTrailing" || flag == "Qt::AlignHCenter") {
            // Leading and trailing are left and right: the program's texts run left to right.
            const HorizontalAlignment read =
                flag == "Qt::AlignHCenter" ? HorizontalAlignment::Center
                : (flag == "Qt::AlignLeft" || flag == "Qt::AlignLeading")
                    ? HorizontalAlignment::Left
                    : HorizontalAlignment::Right;
            // Flags that say the same thing may stand together: Qt::AlignLeft with
            // Qt::AlignLeading passes, Qt::AlignLeft with Qt::AlignRight does not.
            if (horizontal && control.AlignHorizontal != read)
                xml.Fail(value, "\"" + text + "\" aligns two ways across");
            control.AlignHorizontal = read;
            horizontal = true;
        } else if (flag == "Qt::AlignTop" || flag == "Qt::AlignBottom" ||
                   flag == "Qt::AlignVCenter") {
            const VerticalAlignment read = flag == "Qt::AlignTop"      ? VerticalAlignment::Top
                                           : flag == "Qt::AlignBottom" ? VerticalAlignment::Bottom
                                                                       : VerticalAlignment::Center;
            if (vertical && control.AlignVertical != read)
                xml.Fail(value, "\"" + text + "\" aligns two ways down");
            control.AlignVertical = read;
            vertical = true;
        } else if (flag == "Qt::AlignCenter") {
            if (horizontal || vertical)
                xml.Fail(value, "\"" + text + "\" aligns two ways");
            control.AlignHorizontal = HorizontalAlignment::Center;
            control.AlignVertical = VerticalAlignment::Center;
            // Marks both directions as set, so that a later flag which disagrees with the centre
            // is caught by the tests above.
            horizontal = vertical = true;
        } else {
            xml.Fail(value, "alignment \"" + flag + "\" is not mapped");
        }
        // Steps over the '|'. After the last flag this is one past the text's size, which ends the
        // loop.
        start = end + 1;
    }
    // A part left out is Qt's: left, and centred from top to bottom.
    if (!horizontal)
        control.AlignHorizontal = HorizontalAlignment::Left;
    // Assigned rather than left alone, so the result depends on this text and not on what the
    // control held before.
    if (!vertical)
        control.AlignVertical = VerticalAlignment::Center;
}

// Accepts a policy in two steps: the text must name one in the table, and the policy must suit the
// class. A button may have Qt::ClickFocus, which a label may not.
FocusPolicy ReadFocus(const XmlReading& xml, const Control& control, xml_node value) {
    static const std::map<std::string, FocusPolicy, std::less<>> policies = {
        {"Qt::NoFocus", FocusPolicy::NoFocus},
        {"Qt::TabFocus", FocusPolicy::TabFocus},
        {"Qt::ClickFocus", FocusPolicy::ClickFocus},
        {"Qt::StrongFocus", FocusPolicy::StrongFocus},
        {"Qt::WheelFocus", FocusPolicy::WheelFocus}};
    const std::string text = xml.Text(value);
    const auto found = policies.find(text);
    if (found == policies.end())
        xml.Fail(value, "\"" + text + "\" is not a focus policy");
    // Reached with a valid iterator, because Fail above does not return.
    const FocusPolicy focus = found->second;
    if (IsInput(control.Class) && (focus == FocusPolicy::NoFocus || focus == FocusPolicy::TabFocus))
        xml.Fail(value, text + ": a " + ClassName(control) +
                            " takes the focus when clicked in the Win32 window; Qt::ClickFocus, "
                            "Qt::StrongFocus or Qt::WheelFocus are read");
    // Together with the test before it, this leaves inputs three policies and the other classes
    // Qt::NoFocus alone.
    if (!IsInput(control.Class) && focus != FocusPolicy::NoFocus)
        xml.Fail(value, text + ": a " + ClassName(control) +
                            " never takes the focus in the Win32 window; only Qt::NoFocus is read");
    return focus;
}

} // namespace vendaro::controltable
