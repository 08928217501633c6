#include "NumberedFile.h"

namespace vendaro::cli {

std::string NumberedFileName(const std::string& path, std::size_t number, std::string_view ending) {
    const bool ends = path.size() > ending.size() &&
                      path.compare(path.size() - ending.size(), ending.size(), ending) == 0;
    // Appended piece by piece: "text" + std::string trips a false -Wrestrict of g++ 12.
    std::string name = ends ? path.substr(0, path.size() - ending.size()) : path;
    name.push_back('-');
    name.append(std::to_string(number)).append(ending);
    return name;
}

} // namespace vendaro::cli
