/*
 * Turns the bytes of one layout file into a Window. Read parses the XML and sorts the children of
 * <ui>, ReadWidget then walks the widget tree, and the tab stops and the two closing checks come
 * last, because they look up controls that must all be known by then. index_ maps a control's name
 * to its position in window_.Controls, and nodes_ and properties_ run parallel to that vector, so
 * that a check can point its message at the right element. xml_.Fail throws, so code below a
 * failed test may rely on the test having passed.
 */
#include "UiReader.h"

#include "LayoutReader.h"

#include <set>

namespace vendaro::controltable {

// Numbers the controls by their place in the list: the first stop gets TabOrder 0, the second 1. A
// negative TabOrder means "not listed", which both the test for a repeated stop and CheckTabCycle
// depend on.
void LayoutReader::ReadTabStops(xml_node tabstops) {
    xml_.Attributes(tabstops, {});
    int order = 0;
    for (xml_node stop : xml_.Elements(tabstops)) {
        if (std::string_view(stop.name()) != "tabstop")
            xml_.Fail(stop,
                      std::string("element <") + stop.name() + "> inside <tabstops> is not mapped");
        const std::string name = xml_.Text(stop);
        XmlReading::Scope scope(xml_, name, "");
        // The window itself is not in index_, so a stop that names it is refused as well.
        const auto found = index_.find(name);
        if (found == index_.end())
            xml_.Fail(stop, "a tab stop that names no control");
        Control& control = window_.Controls[found->second];
        if (control.TabOrder >= 0)
            xml_.Fail(stop, "a tab stop named twice");
        if (!schema::TakesFocusByTab(control.FocusPolicy))
            xml_.Fail(stop,
                      "a tab stop that Tab never reaches: its focusPolicy takes no focus by Tab");
        control.TabOrder = order++;
    }
}

// The converse of the focus test in ReadTabStops; together they make the listed stops and the
// controls that take focus by Tab the same set. It also runs for a layout without <tabstops>,
// which passes only if no control takes focus by Tab.
void LayoutReader::CheckTabCycle() {
    // The Win32 window steps through the tab stops alone; Qt through every control that
    // takes the focus by Tab.
    for (std::size_t i = 0; i < window_.Controls.size(); ++i) {
        const Control& control = window_.Controls[i];
        if (schema::TakesFocusByTab(control.FocusPolicy) && control.TabOrder < 0) {
            XmlReading::Scope scope(xml_, control.Name, "");
            xml_.Fail(nodes_[i],
                      "takes the focus by Tab but is not among the <tabstops>, which are "
                      "the Win32 window's Tab cycle");
        }
    }
}

// Runs after the whole tree is read, since the container named may stand later in the file than
// the control that names it.
void LayoutReader::CheckContainersKeptTo() {
    // A control that ends with a container ends with one beside it, which grows as the
    // scaling rule widens it.
    for (std::size_t i = 0; i < window_.Controls.size(); ++i) {
        const Control& control = window_.Controls[i];
        if (control.EndsWith.empty())
            continue;
        XmlReading::Scope scope(xml_, control.Name, "endsWithContainer");
        xml_node at = properties_[i].at("endsWithContainer");
        const auto found = index_.find(control.EndsWith);
        if (found == index_.end())
            xml_.Fail(at, "\"" + control.EndsWith + "\" names no control");
        const Control& container = window_.Controls[found->second];
        // Parent holds a name, the window's for a control directly inside it, and names are
        // unique, so equal names mean the same parent.
        if (!schema::IsContainer(container.Class) || container.Parent != control.Parent ||
            container.SpansParent)
            xml_.Fail(at, "\"" + control.EndsWith +
                              "\" is no container beside it that keeps its own width: a "
                              "QFrame or QGroupBox of the same parent, not spanning it");
    }
}

Window LayoutReader::Read() {
    // The nodes kept in nodes_ and properties_ are handles into this document, so whatever uses
    // them must run before Read returns.
    pugi::xml_document document;
    // A text of spaces alone is a text too (" " as a caption), so it is kept.
    const pugi::xml_parse_result parsed = document.load_buffer(
        xml_.Bytes().data(), xml_.Bytes().size(),
        pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    // A failed parse gives an offset but no node to point at, hence FailAt.
    if (!parsed)
        xml_.FailAt(parsed.offset, std::string("not well-formed XML: ") + parsed.description());

    std::vector<xml_node> roots = xml_.Elements(document);
    if (roots.size() != 1 || std::string_view(roots.front().name()) != "ui")
        xml_.Fail(roots.empty() ? document : roots.front(), "a layout file holds one <ui> element");
    xml_node ui = roots.front();
    xml_.Attributes(ui, {"version"});
    if (std::string_view(ui.attribute("version").value()) != "4.0")
        xml_.Fail(ui, std::string("a layout of version \"") + ui.attribute("version").value() +
                          "\"; version 4.0 is read");

    xml_node className;
    xml_node widget;
    xml_node tabstops;
    std::set<std::string, std::less<>> seen;
    // This loop only sorts the elements. Reading waits until it ends, so their order in the file
    // does not matter.
    for (xml_node child : xml_.Elements(ui)) {
        const std::string_view tag = child.name();
        if (tag != "class" && tag != "widget" && tag != "tabstops" && tag != "resources" &&
            tag != "connections")
            xml_.Fail(child, "element <" + std::string(tag) + "> is not mapped");
        if (!seen.insert(std::string(tag)).second)
            xml_.Fail(child, "<" + std::string(tag) + "> twice");
        if (tag == "class")
            className = child;
        else if (tag == "widget")
            widget = child;
        else if (tag == "tabstops")
            tabstops = child;
        else if (!xml_.Elements(child).empty() || child.first_attribute())
            // Resource files and signal-slot connections: the Win32 window loads and makes
            // none from the layout.
            xml_.Fail(child, "a <" + std::string(tag) + "> that is not empty is not mapped");
    }
    if (!widget)
        xml_.Fail(ui, "no window <widget>");
    // The window has no parent, so an empty Control supplies the starting Bold and PointSize.
    ReadWidget(widget, Control{}, "", true);
    // window_.Name is filled by ReadWidget, so this comparison cannot come earlier.
    if (!className || xml_.Text(className) != window_.Name)
        xml_.Fail(className ? className : ui,
                  "the <class> must be the window's name \"" + window_.Name +
                      "\": Qt names the window's class after it, the control table the window");
    if (tabstops)
        ReadTabStops(tabstops);
    CheckTabCycle();
    CheckContainersKeptTo();
    return window_;
}

Window ReadLayout(std::string_view bytes, const std::string& fileName) {
    return LayoutReader(bytes, fileName).Read();
}

} // namespace vendaro::controltable
