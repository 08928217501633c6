#pragma once

// Reads a window layout from a Qt Designer file (.ui) into the values of its control table.
//
// Every element, attribute and property of the file is either read into the table, accepted
// at the one value that the Win32 front end builds in, or named below as one that concerns Qt
// alone. Anything else stops the reader with one message that names the file, the line, the
// widget and the property, so that an edit made in Designer cannot reach the Qt window and
// quietly miss the Win32 one.

#include "LayoutModel.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace vendaro::controltable {

// What stops the reader: "FILE:LINE: widget "NAME", property "NAME": what is wrong".
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The layout in `bytes`, the whole file in UTF-8; `fileName` names it in the messages.
Window ReadLayout(std::string_view bytes, const std::string& fileName);

} // namespace vendaro::controltable
