#pragma once

#include "CalcOptions.h"
#include "JobFromPdf.h"
#include "JobPdf.h"
#include "SheetPlan.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vendaro::cli {

// The files of one row of an imposed job list: the job PDF and the sheet to write, each from
// the row's cell (a path relative to the list's folder) or from --impose and --output (as
// given).
struct RowFiles {
    std::string_view Pdf;
    bool PdfFromCell = false;
    std::string_view Output;
    bool OutputFromCell = false;
};

// One row's imposition, in two steps around its calculation: first its job PDF is opened and
// gives the sizes the row leaves out; then the row's plan is imposed and written.
class RowImposer {
public:
    RowImposer(const RowFiles& files, const std::string& listFolder, const GivenSizes& given);

    // The texts the row takes from its job; none where the job cannot be used (Message()).
    const JobSizes* Sizes() const { return sizes_ ? &*sizes_ : nullptr; }

    // Imposes the row's plan (none: the row has no plan) and writes the sheet.
    void Write(const plan::SheetPlan* planned, const ImposeRequest& options);

    // The output as the row names it, once the sheet is written; else empty.
    std::string_view Output() const { return written_ ? files_.Output : std::string_view(); }
    // Why no sheet was written; empty when one was.
    const std::string& Message() const { return message_; }
    // What standard error says about the row's job (repairs, pages left out, less bleed).
    const std::vector<std::string>& Notes() const { return notes_; }

private:
    RowFiles files_;
    std::string pdfPath_;
    std::string outputPath_;
    std::optional<impose::JobPdf> job_;
    std::optional<JobSizes> sizes_;
    std::string message_;
    std::vector<std::string> notes_;
    bool written_ = false;
};

// The folder of the job list at `listPath` ("-": standard input, the current folder), as UTF-8.
std::string ListFolder(const std::string& listPath);

// A path of a list's cell: relative to the list's folder, unless it is absolute.
std::string PathInListFolder(std::string_view cell, const std::string& folder);

} // namespace vendaro::cli
