#pragma once

#include "StockList.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vendaro::cli {

// The stock list at path ("-": stdinStream, by its UTF-8 name; on Windows by its wide name),
// or none after one line on err that names the file, the line and the fault.
std::optional<std::vector<StockEntry>> LoadStock(const std::string& path, std::istream& stdinStream,
                                                 std::ostream& err);

} // namespace vendaro::cli
