/*
 * Makes a folder with a random name, hands out UTF-8 paths inside it and deletes the whole tree at
 * the end.
 */
#include "TempFolder.h"

#include <random>

namespace vendaro::impose::testpdf {

TempFolder::TempFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("vendaro-impose-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports a failure instead of throwing, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::File(const std::string& name) const {
    const std::u8string text =
        (path_ / std::filesystem::path(std::u8string(name.begin(), name.end()))).u8string();
    return std::string(text.begin(), text.end());
}

} // namespace vendaro::impose::testpdf
