#include "TableWriter.h"

#include <string_view>
#include <utility>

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

// An enumerator of the schema as its value (ControlClass{1}): the table and this generator
// share the enum, so no enumerator's name is spelt here.
template <class Enum> std::string Value(std::string_view type, Enum value) {
    return std::string(type) + "{" + std::to_string(static_cast<int>(value)) + "}";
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
    const std::pair<const char*, std::string> fields[] = {
        {"Name", Literal(c.Name)},
        {"Class", Value("ControlClass", c.Class)},
        {"Parent", Literal(c.Parent)},
        {"Bounds", "{" + Number(c.Left) + ", " + Number(c.Top) + ", " + Number(c.Width) + ", " +
                       Number(c.Height) + "}"},
        {"Text", Literal(c.Text)},
        {"Bold", Bool(c.Bold)},
        {"PointSize", Number(c.PointSize)},
        {"TabOrder", Number(c.TabOrder)},
        {"Anchor", Value("AutoSizeAnchor", c.SizeAnchor)},
        {"SpansParent", Bool(c.SpansParent)},
        {"Column", Value("CaptionColumn", c.Column)},
        {"EndsWith", Literal(c.EndsWith)},
        {"Centred", Bool(c.Centred)},
        {"Flat", Bool(c.Flat)},
        {"MaxLength", Number(c.MaxLength)},
        {"Background", background},
        {"Align", "{" + Value("HorizontalAlignment", c.AlignHorizontal) + ", " +
                      Value("VerticalAlignment", c.AlignVertical) + "}"},
        {"Focus", Value("FocusPolicy", c.FocusPolicy)},
        {"Default", Bool(c.Default)},
        {"AccessibleName", Literal(c.AccessibleName)},
        {"Items", items},
        {"CurrentIndex", Number(c.CurrentIndex)},
    };
    std::string row;
    for (const auto& [name, value] : fields)
        row += std::string(row.empty() ? "    {" : ",\n     ") + "." + name + " = " + value;
    return row + "},\n";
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
