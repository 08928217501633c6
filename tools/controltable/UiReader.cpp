/*
 * Turns the XML of a Qt Designer layout into a Window with a flat list of controls, and throws a
 * LayoutError when it meets anything the control table cannot carry. ReadLayout makes one Reader
 * for a layout, and Read passes the window's element to ReadWidget, which applies the properties,
 * checks the result, stores it and then calls itself for the widgets inside. Small helpers for
 * elements, attributes and texts refuse unexpected content instead of skipping it. Messages take
 * their widget and property from shared state that Scope sets and restores. Tab stops name
 * controls, so they are read after the widgets, and the tab cycle is checked last.
 */
#include "UiReader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>

namespace vendaro::controltable {

namespace {

using pugi::xml_node;

// The widget classes the Win32 front end makes a control of, besides the window's QWidget.
const std::set<std::string, std::less<>> ControlClasses = {"QFrame",    "QLabel",    "QComboBox",
                                                           "QLineEdit", "QGroupBox", "QPushButton"};

// The panel and the group box hold controls: they pass their children's notifications on to
// the window. Nothing else may hold one.
bool IsContainer(std::string_view widgetClass) {
    // ReadWidget asks this of the parent's class, beside its own test for QWidget. A class added
    // here must also be in ControlClasses, or ReadWidget refuses it before it can become a parent.
    return widgetClass == "QFrame" || widgetClass == "QGroupBox";
}

// The controls that take the keyboard focus in the Win32 window; a click gives them the
// focus there whatever their focusPolicy says.
bool IsInput(std::string_view widgetClass) {
    // DefaultFocus and ReadFocus both rely on this list, so adding a class changes the focus it
    // starts with as well as the policies accepted for it.
    return widgetClass == "QLineEdit" || widgetClass == "QComboBox" || widgetClass == "QPushButton";
}

// Qt's focusPolicy for a widget of the class that sets none.
Focus DefaultFocus(std::string_view widgetClass) {
    // Tested before IsInput, which holds for a combo box too and would give it StrongFocus.
    if (widgetClass == "QComboBox")
        return Focus::WheelFocus;
    // A QPushButton gets StrongFocus here, a QLabel NoFocus.
    return IsInput(widgetClass) ? Focus::StrongFocus : Focus::NoFocus;
}

// Qt's StrongFocus is Tab and click together, and WheelFocus adds the wheel to them, so both
// count. ReadTabStops and CheckTabCycle ask this from opposite sides: a stop must satisfy it, and
// a control that satisfies it must be a stop.
bool TakesFocusByTab(Focus focus) {
    return focus == Focus::TabFocus || focus == Focus::StrongFocus || focus == Focus::WheelFocus;
}

// Qt's maxLength of an input box that sets none.
constexpr int QtDefaultMaxLength = 32767;

// The glyphs the Win32 window draws on its buttons are 32 x 32 at 96 dpi.
constexpr int GlyphSide = 32;

// An empty text is blank too, because nothing in it fails the search.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// TableWriter joins these names unescaped into names such as okItems or mainLayout, so a character
// outside this set would break the generated source.
bool IsIdentifier(std::string_view name) {
    // The empty test comes first because name[0] needs a character. A name such as 2nd is refused
    // for its leading digit, while item2 passes.
    if (name.empty() || (name[0] >= '0' && name[0] <= '9'))
        return false;
    // The ranges are compared directly, so the result does not depend on the locale and bytes of
    // UTF-8 letters outside ASCII are refused.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
               (c >= 'A' && c <= 'Z');
    });
}

// A width and height as ReadSize returns them, neither of them negative.
struct Size {
    int Width = 0;
    int Height = 0;
};

// Holds the state of one reading: where messages point, the window built so far and the lookups
// into it. Nothing here is reset, so a Reader serves for a single call of Read.
class Reader {
public:
    // Neither the bytes nor the file name is copied, so both must outlive the Reader.
    Reader(std::string_view bytes, const std::string& fileName) : bytes_(bytes), file_(fileName) {}

    Window Read();

private:
    // The window and control being read; names the widget and property in a message.
    struct Scope {
        Reader& reader;
        std::string savedWidget;
        std::string savedProperty;
        // The exchange puts the new names in place and keeps the old ones in one step. The names
        // come by value, so the Scope does not depend on the caller's strings afterwards.
        Scope(Reader& r, std::string widget, std::string property)
            : reader(r), savedWidget(std::exchange(r.widget_, std::move(widget))),
              savedProperty(std::exchange(r.property_, std::move(property))) {}
        // Puts the outer names back. Scopes are local variables and so end in reverse order, which
        // brings a message after a nested widget back to its parent's name. A message is complete
        // before its exception unwinds these scopes.
        ~Scope() {
            reader.widget_ = std::move(savedWidget);
            reader.property_ = std::move(savedProperty);
        }
        // A copy would restore the saved names a second time, at the wrong moment.
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    [[noreturn]] void Fail(xml_node at, const std::string& what) const;
    [[noreturn]] void FailAt(std::ptrdiff_t offset, const std::string& what) const;

    // The parts of an element, each refusing what it does not expect.
    std::vector<xml_node> Elements(xml_node node) const;
    void Attributes(xml_node node, std::initializer_list<std::string_view> read) const;
    std::string Text(xml_node node) const;
    int Number(xml_node node) const;
    bool Bool(xml_node node) const;
    xml_node Value(xml_node property, std::initializer_list<std::string_view> tags) const;
    // The elements of those names, each once; the attributes named in `attributes` only.
    std::map<std::string, xml_node, std::less<>>
    Children(xml_node node, std::initializer_list<std::string_view> read,
             std::initializer_list<std::string_view> attributes = {}) const;

    void ReadWidget(xml_node node, const Control& parent, bool isWindow);
    void ReadProperty(Control& control, bool isWindow, xml_node property);
    void ReadWindowProperty(Control& window, std::string_view name, xml_node property);
    void CheckControl(const Control& control, xml_node node,
                      const std::map<std::string, xml_node, std::less<>>& properties);
    void ReadItem(Control& control, xml_node item);
    void ReadTabStops(xml_node tabstops);
    void CheckTabCycle();

    Size ReadSize(xml_node size) const;
    void ReadFont(Control& control, xml_node font) const;
    Rgb ReadPalette(const Control& control, xml_node palette) const;
    void ReadAlignment(Control& control, xml_node value) const;
    Focus ReadFocus(const Control& control, xml_node value) const;

    // Kept beside the parsed document because FailAt counts line breaks in it.
    std::string_view bytes_;
    const std::string& file_;
    // The names that messages carry, changed through Scope. An empty one is left out of the
    // message.
    std::string widget_;
    std::string property_;

    Window window_;
    // The position stays right because controls are only appended to the window. ReadWidget also
    // uses this map to find a second control of the same name.
    std::map<std::string, std::size_t, std::less<>> index_; // control name -> position
    // Runs parallel to window_.Controls: nodes_[i] is the element of Controls[i]. The handles
    // point into the document that is local to Read, so they are valid only while Read runs.
    std::vector<xml_node> nodes_;                           // each control's <widget>
    // The window's minimumSize and maximumSize, which must both be its size.
    std::optional<Size> minimumSize_;
    // Both stay unset when the layout does not give the property, which ReadWidget tells apart
    // from a size of 0 x 0.
    std::optional<Size> maximumSize_;
};

// Builds the message from the file, the line, the names now in scope and the given text, and
// throws it. With all of them it reads like main.ui:12: widget "ok", property "text": no value.
void Reader::FailAt(std::ptrdiff_t offset, const std::string& what) const {
    // pugixml gives -1 for an offset it cannot tell, and the clamp turns that into the start of
    // the file. The upper bound keeps the count below from running past the end.
    const auto end = static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(bytes_.size())));
    const auto line =
        1 + std::count(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(end), '\n');
    std::string message = file_ + ":" + std::to_string(line) + ": ";
    // The widget's part ends in a comma when a property follows and in a colon when none does.
    if (!widget_.empty())
        message += "widget \"" + widget_ + "\"" + (property_.empty() ? ": " : ", ");
    if (!property_.empty())
        message += "property \"" + property_ + "\": ";
    message += what;
    throw LayoutError(message);
}

// The layout is parsed as UTF-8 without conversion, so a node's offset in the parsed text is also
// its place in bytes_.
void Reader::Fail(xml_node at, const std::string& what) const {
    FailAt(at.offset_debug(), what);
}

// Returns the child elements in file order. White space between them is passed over, but other
// text is an error, so stray content cannot vanish unseen.
std::vector<xml_node> Reader::Elements(xml_node node) const {
    std::vector<xml_node> elements;
    // The parse options in Read keep no comments or processing instructions as nodes, so a child
    // that is not an element is a text or a CDATA section.
    for (xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            elements.push_back(child);
        else if (!IsBlank(child.value()))
            Fail(child, std::string("text \"") + child.value() + "\" inside <" + node.name() +
                            ">, where only elements are read");
    }
    return elements;
}

// Refuses attributes outside the list but does not demand those in it. A missing attribute reads
// as an empty value, which the callers must deal with themselves.
void Reader::Attributes(xml_node node, std::initializer_list<std::string_view> read) const {
    for (pugi::xml_attribute attribute : node.attributes())
        if (std::find(read.begin(), read.end(), attribute.name()) == read.end())
            Fail(node, std::string("attribute ") + attribute.name() + "=\"" + attribute.value() +
                           "\" of <" + node.name() + "> is not mapped");
}

// Returns the text of an element without attributes, spaces included; an empty element gives an
// empty string. As no attribute is allowed, a string element marked with notr="true" is refused.
std::string Reader::Text(xml_node node) const {
    Attributes(node, {});
    std::string text;
    for (xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            Fail(child, std::string("<") + child.name() + "> inside <" + node.name() +
                            ">, where a text is read");
        // A comment or a CDATA section splits a text into several nodes, so the pieces are joined.
        text += child.value();
    }
    return text;
}

// Reads a decimal number that must fill the whole text.
int Reader::Number(xml_node node) const {
    const std::string text = Text(node);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars skips no spaces and takes no plus sign, so " 5" and "+5" give an error. For
    // "12px" it succeeds but stops at the p, which the comparison with end catches. A number too
    // large for an int comes back as an error too.
    if (text.empty() || error != std::errc() || stop != end)
        Fail(node, "\"" + text + "\" is not a whole number of 32 bits");
    return value;
}

// Takes the two lower-case words exactly, so "1" or "True" is an error and not silently false.
bool Reader::Bool(xml_node node) const {
    const std::string text = Text(node);
    if (text != "true" && text != "false")
        Fail(node, "\"" + text + "\" is neither true nor false");
    return text == "true";
}

// Returns the single element that holds a property's value, after checking its tag. The caller
// reads its content according to that tag.
xml_node Reader::Value(xml_node property, std::initializer_list<std::string_view> tags) const {
    const std::vector<xml_node> values = Elements(property);
    if (values.size() != 1)
        Fail(property, values.empty() ? "no value" : "more than one value");
    // The message names the first tag as the expected one, so the list must not be empty and its
    // usual tag belongs in front.
    if (std::find(tags.begin(), tags.end(), values.front().name()) == tags.end())
        Fail(values.front(), std::string("a <") + values.front().name() + "> where a <" +
                                 std::string(*tags.begin()) + "> is read");
    return values.front();
}

// Makes a lookup of the children by name, in which every name in read is present exactly once.
// Callers can therefore use operator[] on the result without inserting a null node.
std::map<std::string, xml_node, std::less<>>
Reader::Children(xml_node node, std::initializer_list<std::string_view> read,
                 std::initializer_list<std::string_view> attributes) const {
    Attributes(node, attributes);
    std::map<std::string, xml_node, std::less<>> children;
    for (xml_node child : Elements(node)) {
        if (std::find(read.begin(), read.end(), child.name()) == read.end())
            Fail(child, std::string("element <") + child.name() + "> inside <" + node.name() +
                            "> is not mapped");
        // emplace leaves the first entry in place and reports false for a second of that name.
        if (!children.emplace(child.name(), child).second)
            Fail(child, std::string("<") + child.name() + "> twice inside <" + node.name() + ">");
    }
    // The loop above refused strange and repeated names; this one finds the missing ones.
    for (std::string_view name : read)
        if (children.find(name) == children.end())
            Fail(node, "<" + std::string(node.name()) + "> without <" + std::string(name) + ">");
    return children;
}

Size Reader::ReadSize(xml_node size) const {
    auto parts = Children(size, {"width", "height"});
    // Braces evaluate from left to right, so a bad width is reported before a bad height.
    const Size read{Number(parts["width"]), Number(parts["height"])};
    if (read.Width < 0 || read.Height < 0)
        Fail(size, "a negative size");
    // Zero is accepted for either side.
    return read;
}

// Changes only the parts that the font names. ReadWidget has already copied the parent's size and
// boldness, so under a bold parent of 9 points a font with just a pointsize of 12 gives 12 points,
// still bold.
void Reader::ReadFont(Control& control, xml_node font) const {
    Attributes(font, {});
    std::set<std::string, std::less<>> seen;
    for (xml_node part : Elements(font)) {
        const std::string_view name = part.name();
        // Recorded before the part is applied, so a repeated part is an error and does not
        // override the first.
        if (!seen.insert(std::string(name)).second)
            Fail(part, "<" + std::string(name) + "> twice inside <font>");
        if (name == "pointsize") {
            control.PointSize = Number(part);
            if (control.PointSize < 1)
                Fail(part, "a point size below 1");
        } else if (name == "bold") {
            control.Bold = Bool(part);
        } else {
            // Face, weight, italics and the rest: the Win32 window makes its fonts from a
            // size and boldness alone.
            Fail(part, "font part <" + std::string(name) +
                           "> is not mapped; only <pointsize> "
                           "and <bold> are");
        }
    }
}

// Reduces a palette to the one colour it may describe. It collects the colours of each state, then
// demands that the states agree, that no role is missing and that the roles share one colour.
Rgb Reader::ReadPalette(const Control& control, xml_node palette) const {
    // The roles whose colour the Win32 window paints: a panel's face (Window), and a list's
    // field, which Qt paints in Button and its entries in Base, as one colour.
    const std::set<std::string, std::less<>> roles =
        control.Class == "QFrame" ? std::set<std::string, std::less<>>{"Window"}
                                  : std::set<std::string, std::less<>>{"Base", "Button"};
    auto groups = Children(palette, {"active", "inactive", "disabled"});
    // One map from role to colour for each state, in the order of names. Index 0, active, is the
    // one the others are measured against.
    std::map<std::string, Rgb, std::less<>> colours[3];
    const char* names[3] = {"active", "inactive", "disabled"};
    for (int g = 0; g < 3; ++g) {
        xml_node group = groups[names[g]];
        Attributes(group, {});
        for (xml_node entry : Elements(group)) {
            if (std::string_view(entry.name()) != "colorrole")
                Fail(entry, std::string("element <") + entry.name() + "> inside <" + names[g] +
                                "> is not mapped");
            Attributes(entry, {"role"});
            // A missing role attribute gives an empty string, which is not among the roles and so
            // is refused below.
            const std::string role = entry.attribute("role").value();
            if (roles.find(role) == roles.end()) {
                std::string read;
                for (const std::string& r : roles)
                    read += (read.empty() ? "" : " and ") + r;
                Fail(entry, "colour role \"" + role + "\" of a " + control.Class +
                                " is not mapped; " + read + (roles.size() > 1 ? " are" : " is"));
            }
            const std::vector<xml_node> brushes = Elements(entry);
            if (brushes.size() != 1 || std::string_view(brushes.front().name()) != "brush")
                Fail(entry, "a colour role holds one <brush>");
            xml_node brush = brushes.front();
            Attributes(brush, {"brushstyle"});
            if (std::string_view(brush.attribute("brushstyle").value()) != "SolidPattern")
                Fail(brush, std::string("brush style \"") + brush.attribute("brushstyle").value() +
                                "\": the Win32 window paints solid colours only");
            const std::vector<xml_node> colors = Elements(brush);
            if (colors.size() != 1 || std::string_view(colors.front().name()) != "color")
                Fail(brush, "a brush holds one <color>");
            xml_node color = colors.front();
            auto channels = Children(color, {"red", "green", "blue"}, {"alpha"});
            // An alpha that is left out counts as opaque; one that is given must be exactly 255.
            if (color.attribute("alpha") &&
                std::string_view(color.attribute("alpha").value()) != "255")
                Fail(color, std::string("alpha ") + color.attribute("alpha").value() +
                                ": the Win32 window paints opaque colours only");
            Rgb rgb{Number(channels["red"]), Number(channels["green"]), Number(channels["blue"])};
            for (int channel : {rgb.Red, rgb.Green, rgb.Blue})
                if (channel < 0 || channel > 255)
                    Fail(color, "a colour channel outside 0 to 255");
            // The map keeps one colour per role, so without this test a second entry would be
            // dropped unnoticed.
            if (!colours[g].emplace(role, rgb).second)
                Fail(entry, "colour role \"" + role + "\" twice in one group");
        }
    }
    // Comparing whole maps also catches a role that one state has and another lacks. Once this
    // passes, the checks below need to look at the active colours alone.
    for (int g = 1; g < 3; ++g)
        if (colours[g] != colours[0])
            Fail(groups[names[g]], std::string("the ") + names[g] +
                                       " colours differ from the active ones: the Win32 window "
                                       "paints a control in one colour in every state");
    // Must come before begin() is read below: it proves that the active map is not empty.
    for (const std::string& role : roles)
        if (colours[0].find(role) == colours[0].end())
            Fail(palette, "no colour for role " + role +
                              (roles.size() > 1 ? ": a list's field and entries are one colour "
                                                  "in the Win32 window, so Base and Button "
                                                  "come together"
                                                : ""));
    // Any entry would do as the reference, since the loop below demands that the rest equal it. A
    // QFrame has the single role Window, so there the loop compares it with itself.
    const Rgb first = colours[0].begin()->second;
    for (const auto& [role, rgb] : colours[0])
        if (rgb != first)
            Fail(palette, "Base and Button differ: a list's field and entries are one colour in "
                          "the Win32 window");
    return first;
}

// Splits the text at the bars and sets across and down separately. The two flags record which
// direction the text has named, because the control's own values cannot tell a default from a
// choice.
void Reader::ReadAlignment(Control& control, xml_node value) const {
    const std::string text = Text(value);
    bool horizontal = false;
    bool vertical = false;
    std::size_t start = 0;
    // The comparison is <= so that an empty piece is seen: an empty text or one that ends in a bar
    // yields an empty flag, which is refused. For Qt::AlignLeft|Qt::AlignTop, 26 characters long,
    // the pieces start at 0 and 14, and start then becomes 27 and ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('|', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string flag = text.substr(start, end - start);
        if (flag == "Qt::AlignLeft" || flag == "Qt::AlignLeading" || flag == "Qt::AlignRight" ||
            flag == "Qt::AlignTrailing" || flag == "Qt::AlignHCenter") {
            // Leading and trailing are left and right: the program's texts run left to right.
            const Horizontal read = flag == "Qt::AlignHCenter" ? Horizontal::Center
                                    : (flag == "Qt::AlignLeft" || flag == "Qt::AlignLeading")
                                        ? Horizontal::Left
                                        : Horizontal::Right;
            // Repeating a direction with the same meaning is accepted, such as AlignLeft with
            // AlignLeading; AlignLeft with AlignRight is not.
            if (horizontal && control.AlignHorizontal != read)
                Fail(value, "\"" + text + "\" aligns two ways across");
            control.AlignHorizontal = read;
            horizontal = true;
        } else if (flag == "Qt::AlignTop" || flag == "Qt::AlignBottom" ||
                   flag == "Qt::AlignVCenter") {
            const Vertical read = flag == "Qt::AlignTop"      ? Vertical::Top
                                  : flag == "Qt::AlignBottom" ? Vertical::Bottom
                                                              : Vertical::Center;
            if (vertical && control.AlignVertical != read)
                Fail(value, "\"" + text + "\" aligns two ways down");
            control.AlignVertical = read;
            vertical = true;
        } else if (flag == "Qt::AlignCenter") {
            // AlignCenter sets both directions at once, so it is refused after a flag that has set
            // either.
            if (horizontal || vertical)
                Fail(value, "\"" + text + "\" aligns two ways");
            control.AlignHorizontal = Horizontal::Center;
            control.AlignVertical = Vertical::Center;
            // Marking both as named makes a later AlignLeft or AlignTop clash with the centring
            // instead of replacing it.
            horizontal = vertical = true;
        } else {
            Fail(value, "alignment \"" + flag + "\" is not mapped");
        }
        start = end + 1;
    }
    // A part left out is Qt's: left, and centred from top to bottom.
    if (!horizontal)
        control.AlignHorizontal = Horizontal::Left;
    if (!vertical)
        control.AlignVertical = Vertical::Center;
}

// Accepts a policy only where a click and Tab would act alike in both front ends. An input control
// can thus leave the tab cycle through Qt::ClickFocus, but not through Qt::NoFocus.
Focus Reader::ReadFocus(const Control& control, xml_node value) const {
    static const std::map<std::string, Focus, std::less<>> policies = {
        {"Qt::NoFocus", Focus::NoFocus},
        {"Qt::TabFocus", Focus::TabFocus},
        {"Qt::ClickFocus", Focus::ClickFocus},
        {"Qt::StrongFocus", Focus::StrongFocus},
        {"Qt::WheelFocus", Focus::WheelFocus}};
    const std::string text = Text(value);
    const auto found = policies.find(text);
    if (found == policies.end())
        Fail(value, "\"" + text + "\" is not a focus policy");
    const Focus focus = found->second;
    // These two policies mean that a click gives no focus, which an input control of the Win32
    // window cannot honour.
    if (IsInput(control.Class) && (focus == Focus::NoFocus || focus == Focus::TabFocus))
        Fail(value, text + ": a " + control.Class +
                        " takes the focus when clicked in the Win32 window; Qt::ClickFocus, "
                        "Qt::StrongFocus or Qt::WheelFocus are read");
    // With this, a control that is not an input ends up with NoFocus whether or not it sets the
    // property, and so can never be a tab stop.
    if (!IsInput(control.Class) && focus != Focus::NoFocus)
        Fail(value, text + ": a " + control.Class +
                        " never takes the focus in the Win32 window; only Qt::NoFocus is read");
    return focus;
}

// Appends one entry to the combo box. Entries keep the order of the file, which is what
// CurrentIndex counts in.
void Reader::ReadItem(Control& control, xml_node item) {
    Attributes(item, {});
    const std::vector<xml_node> properties = Elements(item);
    if (properties.size() != 1 || std::string_view(properties.front().name()) != "property")
        Fail(item, "a list entry holds one <property name=\"text\">");
    xml_node property = properties.front();
    Attributes(property, {"name"});
    const std::string name = property.attribute("name").value();
    // Set before the name is tested, so that a refusal names the property of the entry.
    Scope scope(*this, control.Name, name);
    if (name != "text")
        Fail(property, "a list entry's property other than its text is not mapped");
    // An empty string is a valid entry and is kept, so it still takes up an index.
    control.Items.push_back(Text(Value(property, {"string"})));
}

// Fills the temporary Control that ReadWidget uses for the window. ReadWidget later moves the size
// and title on to window_, and the font reaches the controls through inheritance.
void Reader::ReadWindowProperty(Control& window, std::string_view name, xml_node property) {
    if (name == "geometry") {
        xml_node rect = Value(property, {"rect"});
        auto parts = Children(rect, {"x", "y", "width", "height"});
        // Where Designer had the window is read but not kept: uic drops a window's position
        // too, and both front ends centre the window instead.
        (void)Number(parts["x"]);
        (void)Number(parts["y"]);
        // These become the client area and are what minimumSize and maximumSize are compared with.
        // That comparison waits until all properties are read, as their order in the file is free.
        window.Width = Number(parts["width"]);
        window.Height = Number(parts["height"]);
        if (window.Width < 0 || window.Height < 0)
            Fail(rect, "a negative size");
    } else if (name == "minimumSize") {
        // Kept in the Reader, since these sizes are checked and not written to the table.
        minimumSize_ = ReadSize(Value(property, {"size"}));
    } else if (name == "maximumSize") {
        maximumSize_ = ReadSize(Value(property, {"size"}));
    } else if (name == "windowTitle") {
        window.Text = Text(Value(property, {"string"}));
    } else if (name == "font") {
        ReadFont(window, Value(property, {"font"}));
    } else {
        Fail(property, "a property of the window that the control table does not map");
    }
}

// Applies one property to the control, or refuses it. Rules that depend on several properties wait
// for CheckControl, so the branches here do not rely on the order of the properties.
void Reader::ReadProperty(Control& control, bool isWindow, xml_node property) {
    Attributes(property, {"name", "stdset"});
    const std::string name = property.attribute("name").value();
    Scope scope(*this, control.Name, name);
    if (name.empty())
        Fail(property, "a property without a name");
    // Two properties are the program's own (dynamic: stdset="0"), which the Qt front end
    // reads itself; every other is one of Qt's.
    const bool dynamic = name == "autoSizeAnchor" || name == "boxedEdit";
    // Kept as an attribute and not as its text, because being absent differs from being empty: a
    // property of Qt's must not carry stdset at all.
    const pugi::xml_attribute stdset = property.attribute("stdset");
    if (dynamic && (!stdset || std::string_view(stdset.value()) != "0"))
        Fail(property, "a property of the program's own, which Qt knows only with stdset=\"0\"");
    if (!dynamic && stdset)
        Fail(property, std::string("stdset=\"") + stdset.value() + "\" on a property of Qt's");
    // The window shares the checks on name and stdset above but has its own, shorter list of
    // properties.
    if (isWindow) {
        ReadWindowProperty(control, name, property);
        return;
    }

    const std::string& cls = control.Class;
    // Refuses the property for classes outside the list. It is called before the value is read, so
    // a misplaced property is reported as such even if its value is bad too.
    const auto only = [&](std::initializer_list<std::string_view> classes) {
        if (std::find(classes.begin(), classes.end(), cls) == classes.end())
            Fail(property, "not mapped for a " + cls);
    };
    if (name == "geometry") {
        xml_node rect = Value(property, {"rect"});
        auto parts = Children(rect, {"x", "y", "width", "height"});
        // Left and Top may be negative; only the size is restricted.
        control.Left = Number(parts["x"]);
        control.Top = Number(parts["y"]);
        control.Width = Number(parts["width"]);
        control.Height = Number(parts["height"]);
        if (control.Width < 0 || control.Height < 0)
            Fail(rect, "a negative size");
    } else if (name == "font") {
        ReadFont(control, Value(property, {"font"}));
    } else if (name == "text") {
        only({"QLabel", "QPushButton", "QLineEdit"});
        control.Text = Text(Value(property, {"string"}));
    } else if (name == "title") {
        only({"QGroupBox"});
        // A group box's title lands in the same field as the text of a label, button or input box.
        control.Text = Text(Value(property, {"string"}));
    } else if (name == "accessibleName") {
        control.AccessibleName = Text(Value(property, {"string"}));
    } else if (name == "focusPolicy") {
        control.FocusPolicy = ReadFocus(control, Value(property, {"enum"}));
    } else if (name == "textFormat") {
        only({"QLabel"});
        xml_node value = Value(property, {"enum"});
        if (Text(value) != "Qt::PlainText")
            Fail(value, "\"" + Text(value) +
                            "\": the Win32 labels show their text as it "
                            "stands, so only Qt::PlainText is read");
    } else if (name == "autoSizeAnchor") {
        only({"QLabel"});
        xml_node value = Value(property, {"string"});
        const std::string anchor = Text(value);
        if (anchor == "left")
            control.SizeAnchor = Anchor::Left;
        else if (anchor == "right")
            control.SizeAnchor = Anchor::Right;
        else if (anchor == "center")
            control.SizeAnchor = Anchor::Center;
        else
            Fail(value, "\"" + anchor + "\" is not an anchor: left, right or center");
    } else if (name == "alignment") {
        only({"QLabel"});
        // Combined flags stand in a set element and a single value may stand in an enum; the
        // splitting in ReadAlignment handles both.
        ReadAlignment(control, Value(property, {"set", "enum"}));
    } else if (name == "scaledContents") {
        only({"QLabel"});
        xml_node value = Value(property, {"bool"});
        if (Bool(value))
            Fail(value, "true: the Win32 window draws a picture at the size of its file, so "
                        "only false is read");
    } else if (name == "boxedEdit") {
        only({"QLineEdit"});
        // Flat takes boxedEdit as it is, whereas for a combo box it is the opposite of frame:
        // frame false gives Flat true.
        control.Flat = Bool(Value(property, {"bool"}));
    } else if (name == "maxLength") {
        only({"QLineEdit"});
        xml_node value = Value(property, {"number"});
        control.MaxLength = Number(value);
        if (control.MaxLength < 1)
            Fail(value,
                 std::to_string(control.MaxLength) + ": an input box takes at least one character");
    } else if (name == "frame") {
        only({"QComboBox"});
        control.Flat = !Bool(Value(property, {"bool"}));
    } else if (name == "currentIndex") {
        only({"QComboBox"});
        // The range is checked in CheckControl, together with the number of entries.
        control.CurrentIndex = Number(Value(property, {"number"}));
    } else if (name == "palette") {
        only({"QFrame", "QComboBox"});
        control.Background = ReadPalette(control, Value(property, {"palette"}));
    } else if (name == "autoFillBackground" || name == "frameShape" || name == "frameShadow" ||
               name == "lineWidth") {
        // These values are not stored. CheckControl compares three of them with fixed wanted
        // values and uses autoFillBackground to judge the palette.
        only({"QFrame"}); // read with the panel's other properties in CheckControl
    } else if (name == "iconSize") {
        only({"QPushButton"});
        xml_node value = Value(property, {"size"});
        const Size size = ReadSize(value);
        if (size.Width != GlyphSide || size.Height != GlyphSide)
            Fail(value, std::to_string(size.Width) + " x " + std::to_string(size.Height) +
                            ": the Win32 window draws glyphs of 32 x 32, so only that is read");
    } else if (name == "autoDefault") {
        only({"QPushButton"});
        xml_node value = Value(property, {"bool"});
        if (!Bool(value))
            Fail(value, "false: Enter clicks the focused button in the Win32 window, so only "
                        "true is read");
    } else if (name == "default") {
        only({"QPushButton"});
        // Unlike autoDefault, both values are accepted and the choice is passed on to the table.
        control.Default = Bool(Value(property, {"bool"}));
    } else {
        Fail(property, "a property that the control table does not map");
    }
}

// Checks what only the complete control can show: properties that must be present and combinations
// that would look or act differently in the two front ends. It must run after all entries and
// properties are read, and it changes nothing in the control.
void Reader::CheckControl(const Control& control, xml_node node,
                          const std::map<std::string, xml_node, std::less<>>& properties) {
    // Gives a null node for a property that is not set, which tests as false.
    const auto property = [&](std::string_view name) {
        const auto found = properties.find(name);
        return found == properties.end() ? xml_node() : found->second;
    };
    // Demands that a property is set and has exactly the wanted text. Leaving it out is an error
    // even where Qt's default might match.
    const auto require = [&](std::string_view name, std::string_view tag, std::string_view wanted,
                             std::string_view why) {
        // Names the property even when it is missing and has no element of its own; the message
        // then points at the widget's line.
        Scope scope(*this, control.Name, std::string(name));
        xml_node set = property(name);
        if (!set)
            Fail(node, "not set; " + std::string(why) + ", so it must be " + std::string(wanted));
        xml_node value = Value(set, {tag});
        if (Text(value) != wanted)
            Fail(value, "\"" + Text(value) + "\"; " + std::string(why) + ", so it must be " +
                            std::string(wanted));
    };

    if (!property("geometry"))
        Fail(node, "no geometry: a control is placed where its layout says");
    if (control.Class == "QFrame") {
        const std::string why = "the Win32 window draws a QFrame as a sunken panel 2 pixels wide";
        require("frameShape", "enum", "QFrame::Panel", why);
        require("frameShadow", "enum", "QFrame::Sunken", why);
        require("lineWidth", "number", "2", why);
        xml_node fill = property("autoFillBackground");
        // Not being set counts as false. A panel may be filled without having a palette, but a
        // palette needs the fill.
        const bool filled = fill && Bool(Value(fill, {"bool"}));
        if (control.Background && !filled) {
            Scope scope(*this, control.Name, "palette");
            Fail(property("palette"), "a panel colour that Qt paints only with "
                                      "autoFillBackground true, so the Win32 window would paint "
                                      "it alone");
        }
    }
    if (control.Class == "QLabel" && control.SizeAnchor == Anchor::None) {
        // The Win32 window shows a label that does not size itself as a picture.
        if (!control.Text.empty()) {
            Scope scope(*this, control.Name, "text");
            Fail(property("text"), "a label with a text sizes itself to it in the Win32 window "
                                   "(autoSizeAnchor left, right or center)");
        }
        // The alignment property may be missing here. The message then points at the widget, so
        // that it still has a line.
        if (control.AlignHorizontal != Horizontal::Left || control.AlignVertical != Vertical::Top) {
            Scope scope(*this, control.Name, "alignment");
            Fail(property("alignment") ? property("alignment") : node,
                 "the Win32 window draws a picture from its top-left corner, so the alignment "
                 "must be Qt::AlignLeft|Qt::AlignTop");
        }
    }
    // The picture labels handled above need no textFormat, because they have no text.
    if (control.Class == "QLabel" && control.SizeAnchor != Anchor::None)
        require("textFormat", "enum", "Qt::PlainText",
                "the Win32 labels show their text as it stands, never as rich text");
    if (control.Class == "QPushButton")
        require("autoDefault", "bool", "true",
                "Enter clicks the focused button in the Win32 window");
    if (control.Class == "QComboBox") {
        const int count = static_cast<int>(control.Items.size());
        // -1 stands for no entry chosen. With three entries -1 to 2 pass, and with none only -1
        // does. The count is made signed first, as comparing -1 with an unsigned size would turn
        // it into a huge number.
        if (control.CurrentIndex < -1 || control.CurrentIndex >= count) {
            Scope scope(*this, control.Name, "currentIndex");
            Fail(property("currentIndex"), std::to_string(control.CurrentIndex) +
                                               " picks no entry of the " + std::to_string(count));
        }
    }
}

// Reads a widget and everything inside it. The parent supplies the font, its name and its class;
// isWindow picks the rules for the outermost widget, whose values go to window_ and not to its
// list of controls.
void Reader::ReadWidget(xml_node node, const Control& parent, bool isWindow) {
    Control control;
    control.Name = node.attribute("name").value();
    control.Class = node.attribute("class").value();
    control.Parent = isWindow ? "" : parent.Name;
    // Copied before the font property is read, so the parts it leaves out keep the parent's
    // values. The parent's own font is final by now, because children are read last.
    control.Bold = parent.Bold;
    control.PointSize = parent.PointSize;
    // Opened before the first check, so every message below can name the widget.
    Scope scope(*this, control.Name, "");
    Attributes(node, {"class", "name"});
    if (control.Name.empty())
        Fail(node, "a widget without a name");
    // uic makes a member of each widget, and the table names a window and a list's entries
    // after theirs.
    if (!IsIdentifier(control.Name))
        Fail(node, "a widget's name must be a C++ identifier");
    if (isWindow) {
        if (control.Class != "QWidget")
            Fail(node, "a window of class " + control.Class +
                           "; the Win32 front end makes a "
                           "window of a QWidget only");
    } else {
        if (ControlClasses.find(control.Class) == ControlClasses.end())
            Fail(node, "a widget of class " + (control.Class.empty() ? "(none)" : control.Class) +
                           ", which the control table does not map");
        // QWidget is not in ControlClasses, so a parent of that class can only be the window.
        if (!IsContainer(parent.Class) && parent.Class != "QWidget")
            Fail(node, "a control inside a " + parent.Class +
                           "; only the window, a QFrame or a QGroupBox holds controls");
        // Names must be unique across the whole layout, not just among siblings, because index_
        // finds controls by name alone. The window's name is already stored when its first control
        // is read.
        if (control.Name == window_.Name || index_.count(control.Name) != 0)
            Fail(node, "a second widget of that name");
    }

    std::map<std::string, xml_node, std::less<>> properties;
    std::vector<xml_node> children;
    std::vector<xml_node> items;
    // Sorts the content first and applies it later, so that entries come before properties, and
    // properties before nested widgets, wherever they stand in the file.
    for (xml_node child : Elements(node)) {
        const std::string_view tag = child.name();
        if (tag == "property") {
            const std::string name = child.attribute("name").value();
            if (!properties.emplace(name, child).second) {
                Scope inner(*this, control.Name, name);
                Fail(child, "set twice");
            }
        } else if (tag == "widget") {
            children.push_back(child);
        } else if (tag == "item" && control.Class == "QComboBox") {
            // An item in any other class falls through to the refusal below.
            items.push_back(child);
        } else {
            Fail(child,
                 "element <" + std::string(tag) + "> inside a " + control.Class + " is not mapped");
        }
    }
    // Defaults come before the properties, which then override them.
    control.FocusPolicy = DefaultFocus(control.Class);
    if (control.Class == "QLineEdit")
        control.MaxLength = QtDefaultMaxLength;
    // Entries are read ahead of the properties so that the first-entry default is in place before
    // a currentIndex can replace it.
    for (xml_node item : items)
        ReadItem(control, item);
    if (!items.empty())
        control.CurrentIndex = 0; // Qt shows the first entry of a list until told otherwise
    // In the order of the file, so that a message names the first fault.
    std::vector<xml_node> ordered;
    // The map is sorted by name, so its order has to be undone by the sort on file offsets.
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
            Fail(node, "no geometry: the window's size is its client area's");
        window_.ClientWidth = control.Width;
        window_.ClientHeight = control.Height;
        // The Win32 windows have a fixed border: a window that Qt lets the user resize would
        // differ.
        for (const auto& [name, size] :
             {std::pair{"minimumSize", minimumSize_}, std::pair{"maximumSize", maximumSize_}}) {
            Scope inner(*this, control.Name, name);
            const std::string wanted =
                std::to_string(control.Width) + " x " + std::to_string(control.Height);
            if (!size)
                Fail(node, "not set; the Win32 window has a fixed size, so it must be the "
                           "geometry's " +
                               wanted);
            // A size is only present if its property was read, so properties[name] finds an
            // existing element here.
            if (size->Width != control.Width || size->Height != control.Height)
                Fail(properties[name], std::to_string(size->Width) + " x " +
                                           std::to_string(size->Height) +
                                           "; the Win32 window has a fixed size, so it must be "
                                           "the geometry's " +
                                           wanted);
        }
    } else {
        // Runs before the control is stored, so a control in window_ has passed its checks.
        CheckControl(control, node, properties);
        // The size before push_back is the position the control is about to get. These three lines
        // belong together: they keep index_, nodes_ and the controls in step.
        index_.emplace(control.Name, window_.Controls.size());
        nodes_.push_back(node);
        window_.Controls.push_back(control);
    }
    // A container is stored before what it holds, so a parent precedes its children in the table.
    // The reference passed down is to the local control, which stays valid while the vector of
    // controls grows.
    for (xml_node child : children)
        ReadWidget(child, control, false);
}

// Gives each named control its place in the list as TabOrder, counting from 0. It needs index_ to
// be complete, so the whole widget tree must have been read.
void Reader::ReadTabStops(xml_node tabstops) {
    Attributes(tabstops, {});
    int order = 0;
    for (xml_node stop : Elements(tabstops)) {
        if (std::string_view(stop.name()) != "tabstop")
            Fail(stop,
                 std::string("element <") + stop.name() + "> inside <tabstops> is not mapped");
        const std::string name = Text(stop);
        // The name is set before the lookup, so a stop that matches no control is still named in
        // the message.
        Scope scope(*this, name, "");
        const auto found = index_.find(name);
        if (found == index_.end())
            Fail(stop, "a tab stop that names no control");
        Control& control = window_.Controls[found->second];
        // A TabOrder below 0 marks a control that has no stop yet. That is what reveals a repeated
        // name here and a forgotten control in CheckTabCycle.
        if (control.TabOrder >= 0)
            Fail(stop, "a tab stop named twice");
        if (!TakesFocusByTab(control.FocusPolicy))
            Fail(stop, "a tab stop that Tab never reaches: its focusPolicy takes no focus by Tab");
        // Counted up after the checks, so three stops get 0, 1 and 2 without gaps.
        control.TabOrder = order++;
    }
}

void Reader::CheckTabCycle() {
    // The Win32 window steps through the tab stops alone; Qt through every control that
    // takes the focus by Tab.
    for (std::size_t i = 0; i < window_.Controls.size(); ++i) {
        const Control& control = window_.Controls[i];
        // ReadTabStops refuses stops that Tab cannot reach; this is the reverse case. An input
        // control meant to stay out of the cycle has to set Qt::ClickFocus.
        if (TakesFocusByTab(control.FocusPolicy) && control.TabOrder < 0) {
            Scope scope(*this, control.Name, "");
            Fail(nodes_[i], "takes the focus by Tab but is not among the <tabstops>, which are "
                            "the Win32 window's Tab cycle");
        }
    }
}

// Runs the steps in the order they depend on each other: parse, sort the top elements, read the
// widgets, compare the class name, number the tab stops and check the cycle. The document must
// live through all of them, as the saved nodes point into it.
Window Reader::Read() {
    pugi::xml_document document;
    // A text of spaces alone is a text too (" " as a caption), so it is kept.
    const pugi::xml_parse_result parsed = document.load_buffer(
        bytes_.data(), bytes_.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
        pugi::encoding_utf8);
    // There is no usable node after a parse error, so the parser's own offset gives the line.
    if (!parsed)
        FailAt(parsed.offset, std::string("not well-formed XML: ") + parsed.description());

    std::vector<xml_node> roots = Elements(document);
    if (roots.size() != 1 || std::string_view(roots.front().name()) != "ui")
        Fail(roots.empty() ? document : roots.front(), "a layout file holds one <ui> element");
    xml_node ui = roots.front();
    Attributes(ui, {"version"});
    if (std::string_view(ui.attribute("version").value()) != "4.0")
        Fail(ui, std::string("a layout of version \"") + ui.attribute("version").value() +
                     "\"; version 4.0 is read");

    xml_node className;
    xml_node widget;
    xml_node tabstops;
    std::set<std::string, std::less<>> seen;
    // Only remembers the elements, so that class, widget and tabstops may stand in any order in
    // the file.
    for (xml_node child : Elements(ui)) {
        const std::string_view tag = child.name();
        if (tag != "class" && tag != "widget" && tag != "tabstops" && tag != "resources" &&
            tag != "connections")
            Fail(child, "element <" + std::string(tag) + "> is not mapped");
        // A second element of the same tag would otherwise replace the handle kept from the first.
        if (!seen.insert(std::string(tag)).second)
            Fail(child, "<" + std::string(tag) + "> twice");
        if (tag == "class")
            className = child;
        else if (tag == "widget")
            widget = child;
        else if (tag == "tabstops")
            tabstops = child;
        else if (!Elements(child).empty() || child.first_attribute())
            // Resource files and signal-slot connections: the Win32 window loads and makes
            // none from the layout.
            Fail(child, "a <" + std::string(tag) + "> that is not empty is not mapped");
    }
    if (!widget)
        Fail(ui, "no window <widget>");
    // The window has no parent, so a fresh Control supplies the boldness and point size that hold
    // where no font sets them.
    ReadWidget(widget, Control{}, true);
    // Compared after ReadWidget, which is what fills in window_.Name.
    if (!className || Text(className) != window_.Name)
        Fail(className ? className : ui,
             "the <class> must be the window's name \"" + window_.Name +
                 "\": Qt names the window's class after it, the control table the window");
    // A layout without tabstops is valid if no control takes the focus by Tab; CheckTabCycle runs
    // either way to find out.
    if (tabstops)
        ReadTabStops(tabstops);
    CheckTabCycle();
    return window_;
}

} // namespace

Window ReadLayout(std::string_view bytes, const std::string& fileName) {
    // The Reader lives until the end of this statement, so its references to the arguments hold. A
    // new one for each call means that no names or controls carry over from an earlier layout.
    return Reader(bytes, fileName).Read();
}

} // namespace vendaro::controltable
