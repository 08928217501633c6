/*
 * Reads the <widget> tree from the outside in. ReadWidget sorts a widget's child elements, fills a
 * Control from defaults, list entries and properties, checks it, and then calls itself for the
 * widgets inside. The outermost widget fills the name, caption and size of window_; the others are
 * appended to window_.Controls, a parent ahead of its children. Values that pass from parent to
 * child travel in the Control given to the next call.
 */
#include "LayoutReader.h"

#include <algorithm>
#include <utility>

namespace vendaro::controltable {

namespace {
// Compares with ASCII ranges directly, so the locale has no say: "list_2" passes, while "2list",
// "my-list" and an empty name do not.
bool IsIdentifier(std::string_view name) {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9'))
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
               (c >= 'A' && c <= 'Z');
    });
}
} // namespace

// `parent` must be finished, since its name and font values are copied from it. `parentClass` is
// the parent's Qt class name and is not looked at for the window.
void LayoutReader::ReadWidget(xml_node node, const Control& parent, std::string_view parentClass,
                              bool isWindow) {
    Control control;
    control.Name = node.attribute("name").value();
    const std::string uiClass = node.attribute("class").value();
    control.Parent = isWindow ? "" : parent.Name;
    // Taken from the parent before the widget's own properties are read, so these are starting
    // values and reach down through several levels.
    control.Bold = parent.Bold;
    control.PointSize = parent.PointSize;
    XmlReading::Scope scope(xml_, control.Name, "");
    xml_.Attributes(node, {"class", "name"});
    if (control.Name.empty())
        xml_.Fail(node, "a widget without a name");
    // uic makes a member of each widget, and the table names a window and a list's entries
    // after theirs.
    if (!IsIdentifier(control.Name))
        xml_.Fail(node, "a widget's name must be a C++ identifier");
    if (isWindow) {
        if (uiClass != "QWidget")
            xml_.Fail(node, "a window of class " + uiClass +
                                "; the Win32 front end makes a "
                                "window of a QWidget only");
    } else {
        const std::optional<ControlClass> known = ClassNamed(uiClass);
        if (!known)
            xml_.Fail(node, "a widget of class " + (uiClass.empty() ? "(none)" : uiClass) +
                                ", which the control table does not map");
        control.Class = *known;
        const std::optional<ControlClass> holder = ClassNamed(parentClass);
        // A child of the window arrives here with "QWidget", the one class a window is allowed to
        // have.
        if (parentClass != "QWidget" && !(holder && schema::IsContainer(*holder)))
            xml_.Fail(node, "a control inside a " + std::string(parentClass) +
                                "; only the window, a QFrame or a QGroupBox holds controls");
        // The window has no entry in index_, so its name is compared separately. It is already
        // set, because the window is recorded before its children are read.
        if (control.Name == window_.Name || index_.count(control.Name) != 0)
            xml_.Fail(node, "a second widget of that name");
    }

    NodesByName properties;
    std::vector<xml_node> children;
    std::vector<xml_node> items;
    for (xml_node child : xml_.Elements(node)) {
        const std::string_view tag = child.name();
        if (tag == "property") {
            const std::string name = child.attribute("name").value();
            // emplace keeps the first property of a name and reports the second, which would
            // otherwise be dropped silently.
            if (!properties.emplace(name, child).second) {
                XmlReading::Scope inner(xml_, control.Name, name);
                xml_.Fail(child, "set twice");
            }
        } else if (tag == "widget") {
            // Kept for the end: a child needs this control's final values and must follow it in
            // the table.
            children.push_back(child);
        } else if (tag == "item" && !isWindow && control.Class == ControlClass::ComboBox) {
            items.push_back(child);
        } else {
            xml_.Fail(child,
                      "element <" + std::string(tag) + "> inside a " + uiClass + " is not mapped");
        }
    }
    // Defaults go in before the properties are read; set afterwards, they would overwrite what the
    // file says.
    if (!isWindow)
        control.FocusPolicy = DefaultFocus(control.Class);
    if (!isWindow && control.Class == ControlClass::LineEdit)
        control.MaxLength = QtDefaultMaxLength;
    for (xml_node item : items)
        ReadItem(control, item);
    if (!items.empty())
        control.CurrentIndex = 0; // Qt shows the first entry of a list until told otherwise
    // In the order of the file, so that a message names the first fault.
    std::vector<xml_node> ordered;
    // The map runs by name, not by position: with "text" at offset 200 and "geometry" at 350 it
    // yields geometry first, and the sort puts text back in front.
    for (const auto& [name, property] : properties)
        ordered.push_back(property);
    std::sort(ordered.begin(), ordered.end(),
              [](xml_node a, xml_node b) { return a.offset_debug() < b.offset_debug(); });
    for (xml_node property : ordered)
        ReadProperty(control, isWindow, property);

    if (isWindow) {
        window_.Name = control.Name;
        window_.Caption = control.Text;
        if (!properties.count("geometry"))
            xml_.Fail(node, "no geometry: the window's size is its client area's");
        window_.ClientWidth = control.Width;
        window_.ClientHeight = control.Height;
        // Compares with the geometry, so it has to follow the loop over the properties.
        CheckWindowSize(control, node, properties);
    } else {
        CheckControl(control, node, properties);
        // The size before push_back is the position this control is about to take: with two
        // controls stored, the third gets index 2. The additions to nodes_, properties_ and
        // Controls belong together, as one index serves all three.
        index_.emplace(control.Name, window_.Controls.size());
        nodes_.push_back(node);
        properties_.push_back(properties);
        window_.Controls.push_back(control);
    }
    // The children get the local `control`, not a reference into window_.Controls, which could
    // dangle when the vector grows.
    for (xml_node child : children)
        ReadWidget(child, control, uiClass, false);
}

// Both limits must equal the geometry: a window of 400 x 300 needs a minimum and a maximum of 400
// x 300, and a minimum of 400 x 200 is refused.
void LayoutReader::CheckWindowSize(const Control& control, xml_node node,
                                   const NodesByName& properties) {
    // The Win32 windows have a fixed border: a window that Qt lets the user resize would
    // differ.
    for (const auto& [name, size] :
         {std::pair{"minimumSize", minimumSize_}, std::pair{"maximumSize", maximumSize_}}) {
        XmlReading::Scope inner(xml_, control.Name, name);
        const std::string wanted =
            std::to_string(control.Width) + " x " + std::to_string(control.Height);
        // A size that was not set has no element of its own, so the message points at the widget.
        if (!size)
            xml_.Fail(node, "not set; the Win32 window has a fixed size, so it must be the "
                            "geometry's " +
                                wanted);
        if (size->Width != control.Width || size->Height != control.Height)
            xml_.Fail(properties.at(name), std::to_string(size->Width) + " x " +
                                               std::to_string(size->Height) +
                                               "; the Win32 window has a fixed size, so it must be "
                                               "the geometry's " +
                                               wanted);
    }
}

// Appends one entry in file order, so an entry's place in Items is the number that CurrentIndex
// counts by, from 0.
void LayoutReader::ReadItem(Control& control, xml_node item) {
    xml_.Attributes(item, {});
    const std::vector<xml_node> properties = xml_.Elements(item);
    // The count is tested first, because front() may not be called on an empty vector.
    if (properties.size() != 1 || std::string_view(properties.front().name()) != "property")
        xml_.Fail(item, "a list entry holds one <property name=\"text\">");
    xml_node property = properties.front();
    xml_.Attributes(property, {"name"});
    const std::string name = property.attribute("name").value();
    XmlReading::Scope scope(xml_, control.Name, name);
    if (name != "text")
        xml_.Fail(property, "a list entry's property other than its text is not mapped");
    // Text refuses attributes, so a <string> that carries one stops the reader here too.
    control.Items.push_back(xml_.Text(xml_.Value(property, {"string"})));
}

} // namespace vendaro::controltable
