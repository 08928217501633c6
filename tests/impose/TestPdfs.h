#pragma once

// Small PDFs made with libqpdf for the imposer's in-process tests, in a folder of each test's
// own.

#include <filesystem>
#include <string>

#include <qpdf/QPDF.hh>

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

// A one-page document whose page dictionary is `page` (PDF syntax, without /Type, /Parent and
// /Contents, which are added: a filled square).
void AddPage(QPDF& pdf, const std::string& page);

// `pdf` written to `path` (deterministic bytes); with a user password, encrypted.
void WritePdf(QPDF& pdf, const std::string& path, const char* userPassword = nullptr);

// Writes a job with `pages` pages, each 85 x 55 mm of trim with 3 mm of bleed beyond, in a
// 100 x 70 mm media box, and an output intent.
void WriteJob(const std::string& path, int pages = 1);

} // namespace vendaro::impose::testpdf
