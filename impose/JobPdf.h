#pragma once

// A customer's job PDF, opened for imposing: page 1 is the copy's front, page 2 (where there is
// one) its back. Opening checks everything that would stop the imposition, so that a job that
// opens can be imposed.

#include "PageGeometry.h"

#include <qpdf/QPDF.hh>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vendaro::impose {

// Why a file cannot be imposed, in words that follow its name ("is not a PDF").
struct JobFault {
    std::string Text;
};

class JobPdf {
public:
    // The file at `path` (UTF-8; on Windows opened by its wide name). A file that libqpdf
    // repairs opens, with what it repaired in Warnings().
    static std::variant<JobPdf, JobFault> Open(const std::string& path);

    std::size_t PageCount() const { return pages_.size(); }
    const PageGeometry& Front() const { return front_; }
    // Page 2, where the job has one.
    const std::optional<PageGeometry>& Back() const { return back_; }
    // What libqpdf repaired while reading, one line each. Reading goes on while the sheet is
    // written, so the imposer adds what it finds then.
    const std::vector<std::string>& Warnings() const { return warnings_; }

    // For the imposer: the document and its pages (page 0 the front).
    QPDF& Document() const { return *pdf_; }
    QPDFPageObjectHelper Page(std::size_t index) const { return pages_.at(index); }
    // The size of the file in bytes, for the room the sheet takes.
    std::size_t FileSize() const { return fileSize_; }

private:
    JobPdf() = default;

    std::shared_ptr<QPDF> pdf_;
    std::vector<QPDFPageObjectHelper> pages_;
    PageGeometry front_;
    std::optional<PageGeometry> back_;
    std::vector<std::string> warnings_;
    std::size_t fileSize_ = 0;
};

// libqpdf's warnings as lines, taken from it (so that each is said once).
std::vector<std::string> TakeWarnings(QPDF& pdf);

} // namespace vendaro::impose
