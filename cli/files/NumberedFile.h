#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vendaro::cli {

// The file of one of several (a gang's layout `number`, from 1): the name with "-N" before its
// `ending` (".svg", ".pdf"), or after it where it has no such ending.
std::string NumberedFileName(const std::string& path, std::size_t number, std::string_view ending);

} // namespace vendaro::cli
