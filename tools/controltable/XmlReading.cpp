/*
 * Reads pieces of the XML strictly: anything a caller did not ask for ends in Fail, which throws a
 * LayoutError through FailAt. Elements and Attributes do the basic refusing, and Text, Number,
 * Bool, Value and Children build on them. The message takes its widget and property from two
 * mutable members that Scope sets and restores, so callers open a Scope before reading what it
 * names.
 */
#include "XmlReading.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "UiReader.h"

namespace vendaro::controltable {

namespace {
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}
} // namespace

// std::exchange stores the old name while putting the new one in place, so scopes may nest and
// each restores what it found.
XmlReading::Scope::Scope(const XmlReading& reading, std::string widget, std::string property)
    : reading_(reading), savedWidget_(std::exchange(reading.widget_, std::move(widget))),
      savedProperty_(std::exchange(reading.property_, std::move(property))) {}

// Also runs while a LayoutError unwinds the stack; the message has been built by then and keeps
// its names.
XmlReading::Scope::~Scope() {
    reading_.widget_ = std::move(savedWidget_);
    reading_.property_ = std::move(savedProperty_);
}

void XmlReading::FailAt(std::ptrdiff_t offset, const std::string& what) const {
    const auto end = static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(bytes_.size())));
    const auto line =
        1 + std::count(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(end), '\n');
    std::string message = file_ + ":" + std::to_string(line) + ": ";
    if (!widget_.empty())
        message += "widget \"" + widget_ + "\"" + (property_.empty() ? ": " : ", ");
    if (!property_.empty())
        message += "property \"" + property_ + "\": ";
    message += what;
    throw LayoutError(message);
}

void XmlReading::Fail(xml_node at, const std::string& what) const {
    FailAt(at.offset_debug(), what);
}

// Blank text between elements is skipped, but other text is refused, so that it cannot be lost
// unnoticed.
std::vector<xml_node> XmlReading::Elements(xml_node node) const {
    std::vector<xml_node> elements;
    for (xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            elements.push_back(child);
        else if (!IsBlank(child.value()))
            Fail(child, std::string("text \"") + child.value() + "\" inside <" + node.name() +
                            ">, where only elements are read");
    }
    return elements;
}

// `read` lists what is permitted, not what is required: an empty list refuses every attribute, and
// a missing one is no failure here.
void XmlReading::Attributes(xml_node node, std::initializer_list<std::string_view> read) const {
    for (pugi::xml_attribute attribute : node.attributes())
        if (std::find(read.begin(), read.end(), attribute.name()) == read.end())
            Fail(node, std::string("attribute ") + attribute.name() + "=\"" + attribute.value() +
                           "\" of <" + node.name() + "> is not mapped");
}

std::string XmlReading::Text(xml_node node) const {
    Attributes(node, {});
    std::string text;
    for (xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            Fail(child, std::string("<") + child.name() + "> inside <" + node.name() +
                            ">, where a text is read");
        // Text may be split over several nodes, as around a CDATA section: "a<![CDATA[b]]>c" has
        // three and gives "abc". An element without content gives an empty text.
        text += child.value();
    }
    return text;
}

int XmlReading::Number(xml_node node) const {
    const std::string text = Text(node);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so the end is compared too: "12"
    // and "-3" pass, while "12px", " 3", "+3" and 99999999999 are refused.
    if (text.empty() || error != std::errc() || stop != end)
        Fail(node, "\"" + text + "\" is not a whole number of 32 bits");
    return value;
}

bool XmlReading::Bool(xml_node node) const {
    const std::string text = Text(node);
    if (text != "true" && text != "false")
        Fail(node, "\"" + text + "\" is neither true nor false");
    return text == "true";
}

// `tags` needs at least one entry, as the message names the first as the one expected.
xml_node XmlReading::Value(xml_node property, std::initializer_list<std::string_view> tags) const {
    const std::vector<xml_node> values = Elements(property);
    if (values.size() != 1)
        Fail(property, values.empty() ? "no value" : "more than one value");
    if (std::find(tags.begin(), tags.end(), values.front().name()) == tags.end())
        Fail(values.front(), std::string("a <") + values.front().name() + "> where a <" +
                                 std::string(*tags.begin()) + "> is read");
    return values.front();
}

// Checks for unknown, repeated and missing elements in turn, so a caller may use at() on the
// result for any name in `read`. Asked for "width" and "height", it refuses an element that holds
// only <width>.
NodesByName XmlReading::Children(xml_node node, std::initializer_list<std::string_view> read,
                                 std::initializer_list<std::string_view> attributes) const {
    Attributes(node, attributes);
    NodesByName children;
    for (xml_node child : Elements(node)) {
        if (std::find(read.begin(), read.end(), child.name()) == read.end())
            Fail(child, std::string("element <") + child.name() + "> inside <" + node.name() +
                            "> is not mapped");
        if (!children.emplace(child.name(), child).second)
            Fail(child, std::string("<") + child.name() + "> twice inside <" + node.name() + ">");
    }
    for (std::string_view name : read)
        if (children.find(name) == children.end())
            Fail(node, "<" + std::string(node.name()) + "> without <" + std::string(name) + ">");
    return children;
}

} // namespace vendaro::controltable
