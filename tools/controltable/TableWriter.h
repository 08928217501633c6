#pragma once

// Writes a window's control table as C++ (the WindowSpec NAMELayout of app/ControlTable.h).

#include "LayoutModel.h"

#include <string>

namespace vendaro::controltable {

// The source file of the table; `sourceName` names the layout file it came from.
std::string WriteTable(const Window& window, const std::string& sourceName);

} // namespace vendaro::controltable
