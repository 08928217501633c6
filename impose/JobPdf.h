#pragma once

// A customer's job PDF, opened for imposing: page 1 is the copy's front, page 2 (where there is
// one) its back. Opening checks everything that would stop the imposition, so that a job that
// opens can be imposed.

#include "LibQpdf.h"
#include "PageGeometry.h"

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

    std::size_t PageCount() const { return pdf_->PageCount(); }
    const PageGeometry& Front() const { return front_; }
    // Page 2, where the job has one.
    const std::optional<PageGeometry>& Back() const { return back_; }
    // What libqpdf repaired while reading, one line each. Reading goes on while the sheet is
    // written, so the imposer adds what it finds then.
    const std::vector<std::string>& Warnings() const { return warnings_; }

    // For the imposer: the document as libqpdf reads it.
    const std::shared_ptr<qpdf::Source>& Document() const { return pdf_; }

private:
    JobPdf() = default;

    std::shared_ptr<qpdf::Source> pdf_;
    PageGeometry front_;
    std::optional<PageGeometry> back_;
    std::vector<std::string> warnings_;
};

} // namespace vendaro::impose
