#include "TableWriter.h"

#include <string_view>

namespace vendaro::controltable {

namespace {

// A C++ string literal of any text: printable ASCII as it is, every other byte as an octal
// escape (at most three digits, so the character after it cannot join it), so that neither
// the source character set nor quotes or backslashes in the text can matter.
std::string Literal(std::string_view text) {
    std::string literal = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            literal += c;
            continue;
        }
        literal += '\\';
        literal += static_cast<char>('0' + (byte >> 6));
        literal += static_cast<char>('0' + ((byte >> 3) & 7));
        literal += static_cast<char>('0' + (byte & 7));
    }
    return literal + "\"";
}

const char* AnchorName(Anchor anchor) {
    switch (anchor) {
    case Anchor::Left:
        return "AutoSizeAnchor::Left";
    case Anchor::Right:
        return "AutoSizeAnchor::Right";
    case Anchor::Center:
        return "AutoSizeAnchor::Center";
    case Anchor::None:
        break;
    }
    return "AutoSizeAnchor::None";
}

const char* HorizontalName(Horizontal alignment) {
    switch (alignment) {
    case Horizontal::Center:
        return "HorizontalAlignment::Center";
    case Horizontal::Right:
        return "HorizontalAlignment::Right";
    case Horizontal::Left:
        break;
    }
    return "HorizontalAlignment::Left";
}

const char* VerticalName(Vertical alignment) {
    switch (alignment) {
    case Vertical::Top:
        return "VerticalAlignment::Top";
    case Vertical::Bottom:
        return "VerticalAlignment::Bottom";
    case Vertical::Center:
        break;
    }
    return "VerticalAlignment::Center";
}

const char* FocusName(Focus focus) {
    switch (focus) {
    case Focus::TabFocus:
        return "FocusPolicy::TabFocus";
    case Focus::ClickFocus:
        return "FocusPolicy::ClickFocus";
    case Focus::StrongFocus:
        return "FocusPolicy::StrongFocus";
    case Focus::WheelFocus:
        return "FocusPolicy::WheelFocus";
    case Focus::NoFocus:
        break;
    }
    return "FocusPolicy::NoFocus";
}

const char* Bool(bool value) {
    return value ? "true" : "false";
}

std::string Number(int value) {
    return std::to_string(value);
}

std::string Row(const Control& c) {
    const std::string background = c.Background ? "Rgb{" + Number(c.Background->Red) + ", " +
                                                      Number(c.Background->Green) + ", " +
                                                      Number(c.Background->Blue) + "}"
                                                : "std::nullopt";
    const std::string items = c.Items.empty() ? "{}" : c.Name + "Items";
    return std::string("    {.Name = ") + Literal(c.Name) + ",\n" +
           "     .Class = " + Literal(c.Class) + ",\n" + "     .Parent = " + Literal(c.Parent) +
           ",\n" + "     .Bounds = {" + Number(c.Left) + ", " + Number(c.Top) + ", " +
           Number(c.Width) + ", " + Number(c.Height) + "},\n" + "     .Text = " + Literal(c.Text) +
           ",\n" + "     .Bold = " + Bool(c.Bold) + ",\n" +
           "     .PointSize = " + Number(c.PointSize) + ",\n" +
           "     .TabOrder = " + Number(c.TabOrder) + ",\n" +
           "     .Anchor = " + AnchorName(c.SizeAnchor) + ",\n" + "     .Flat = " + Bool(c.Flat) +
           ",\n" + "     .MaxLength = " + Number(c.MaxLength) + ",\n" +
           "     .Background = " + background + ",\n" + "     .Align = {" +
           HorizontalName(c.AlignHorizontal) + ", " + VerticalName(c.AlignVertical) + "},\n" +
           "     .Focus = " + FocusName(c.FocusPolicy) + ",\n" +
           "     .Default = " + Bool(c.Default) + ",\n" +
           "     .AccessibleName = " + Literal(c.AccessibleName) + ",\n" +
           "     .Items = " + items + ",\n" + "     .CurrentIndex = " + Number(c.CurrentIndex) +
           "},\n";
}

} // namespace

std::string WriteTable(const Window& window, const std::string& sourceName) {
    std::string out = "// Generated from " + sourceName +
                      " by vendaro-controltable (tools/controltable); do not edit.\n"
                      "// Texts are UTF-8, every byte outside printable ASCII as an octal "
                      "escape.\n"
                      "#include \"ControlTable.h\"\n"
                      "\n"
                      "namespace vendaro::app {\n"
                      "\n"
                      "namespace {\n";
    for (const Control& control : window.Controls) {
        if (control.Items.empty())
            continue;
        out += "constexpr std::string_view " + control.Name + "Items[] = {";
        for (std::size_t i = 0; i < control.Items.size(); ++i)
            out += (i ? ", " : "") + Literal(control.Items[i]);
        out += "};\n";
    }
    // C++ has no array of no elements: a window without controls has an empty span.
    if (!window.Controls.empty()) {
        out += "\nconstexpr ControlSpec Controls[] = {\n";
        for (const Control& control : window.Controls)
            out += Row(control);
        out += "};\n";
    }
    out += "} // namespace\n"
           "\n"
           "const WindowSpec " +
           window.Name + "Layout{" + Literal(window.Name) + ", " + Literal(window.Caption) + ", " +
           Number(window.ClientWidth) + ", " + Number(window.ClientHeight) + ", " +
           (window.Controls.empty() ? "{}" : "Controls") + "};\n" +
           "\n"
           "} // namespace vendaro::app\n";
    return out;
}

} // namespace vendaro::controltable
