#pragma once

// The values of a layout's properties that are more than a number, a text or a truth (a
// size, a font, a palette, an alignment, a focus policy), read into a control of the table,
// and what Qt gives a control of a class that sets none.

#include "LayoutModel.h"
#include "XmlReading.h"

#include <optional>
#include <string_view>

namespace vendaro::controltable {

struct Size {
    int Width = 0;
    int Height = 0;
};

// The class that a layout's class name names; none for one that the table does not map.
std::optional<ControlClass> ClassNamed(std::string_view uiName);

// The controls that take the keyboard focus in the Win32 window; a click gives them the
// focus there whatever their focusPolicy says.
bool IsInput(ControlClass control);
// Qt's focusPolicy for a widget of the class that sets none.
FocusPolicy DefaultFocus(ControlClass control);
// Qt's maxLength of an input box that sets none.
inline constexpr int QtDefaultMaxLength = 32767;

Size ReadSize(const XmlReading& xml, xml_node size);
void ReadFont(const XmlReading& xml, Control& control, xml_node font);
Rgb ReadPalette(const XmlReading& xml, const Control& control, xml_node palette);
void ReadAlignment(const XmlReading& xml, Control& control, xml_node value);
FocusPolicy ReadFocus(const XmlReading& xml, const Control& control, xml_node value);

} // namespace vendaro::controltable
