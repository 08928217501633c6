/*
 * Asks the file system whether two UTF-8 paths lead to the same file, rather than comparing their
 * spelling.
 */
#include "SameFile.h"

#include <filesystem>
#include <system_error>

namespace vendaro::cli {

namespace {

std::filesystem::path Utf8Path(const std::string& path) {
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

} // namespace

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    // A path that cannot be looked up gives false, not an exception.
    return std::filesystem::equivalent(Utf8Path(a), Utf8Path(b), error) && !error;
}

} // namespace vendaro::cli
