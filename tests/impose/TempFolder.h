#pragma once

#include <filesystem>
#include <string>

namespace vendaro::impose::testpdf {

// A new empty folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // A path in it, as UTF-8.
    std::string File(const std::string& name) const;

private:
    std::filesystem::path path_;
};

} // namespace vendaro::impose::testpdf
