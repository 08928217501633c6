#pragma once

// The reader of one layout file (UiReader.h): the window and its controls (WidgetReader.cpp),
// their properties (ControlProperties.cpp), what the Win32 window needs of them together
// (ControlChecks.cpp), and the file, its tab stops and the layout's intent across controls
// (UiReader.cpp).

#include "LayoutModel.h"
#include "PropertyValues.h"
#include "XmlReading.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vendaro::controltable {

class LayoutReader {
public:
    LayoutReader(std::string_view bytes, const std::string& fileName) : xml_(bytes, fileName) {}

    Window Read();

private:
    // `parentClass` is the layout's class name of the parent ("QWidget" for the window).
    void ReadWidget(xml_node node, const Control& parent, std::string_view parentClass,
                    bool isWindow);
    void ReadItem(Control& control, xml_node item);
    void CheckWindowSize(const Control& window, xml_node node, const NodesByName& properties);

    void ReadProperty(Control& control, bool isWindow, xml_node property);
    void ReadWindowProperty(Control& window, std::string_view name, xml_node property);
    // The layout's intent where the window grows (schema/ControlSchema.h); false for a
    // property that is none of those.
    bool ReadIntent(Control& control, std::string_view name, xml_node property);

    void CheckControl(const Control& control, xml_node node, const NodesByName& properties);

    void ReadTabStops(xml_node tabstops);
    void CheckTabCycle();
    void CheckContainersKeptTo();

    XmlReading xml_;
    Window window_;
    std::map<std::string, std::size_t, std::less<>> index_; // control name -> position
    std::vector<xml_node> nodes_;                           // each control's <widget>
    std::vector<NodesByName> properties_;                   // each control's <property>s
    // The window's minimumSize and maximumSize, which must both be its size.
    std::optional<Size> minimumSize_;
    std::optional<Size> maximumSize_;
};

} // namespace vendaro::controltable
