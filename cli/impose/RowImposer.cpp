/*
 * Imposes one row of a job list around the row's calculation. The constructor resolves the paths,
 * opens the job PDF and works out its sizes; the caller calculates with them and then calls Write
 * with the plan. The first failure leaves its text in message_ and ends that step, and notes
 * gather across both steps.
 */
#include "RowImposer.h"

#include "FileReplace.h"
#include "Imposer.h"
#include "SameFile.h"
#include "SheetCopies.h"

#include <cstring>
#include <filesystem>

namespace vendaro::cli {

namespace {

// Goes through char8_t so that the text is read as UTF-8 on Windows too, where a plain char path
// takes the system's code page.
std::filesystem::path Utf8Path(std::string_view text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// A cell's path is relative to the list's folder; an option's is as given.
std::string Resolve(std::string_view text, bool fromCell, const std::string& folder) {
    if (!fromCell)
        return std::string(text);
    return PathInListFolder(text, folder);
}

} // namespace

std::string PathInListFolder(std::string_view cell, const std::string& folder) {
    // An empty cell stays empty, so that it is reported as no file named; joined to the folder it
    // would name the folder itself.
    if (cell.empty() || Utf8Path(cell).is_absolute())
        return std::string(cell);
    return Utf8(Utf8Path(folder) / Utf8Path(cell));
}

std::string ListFolder(const std::string& listPath) {
    if (listPath == "-")
        return {};
    return Utf8(Utf8Path(listPath).parent_path());
}

// RowFiles holds views, and files_ keeps them for Write and Output(), so the row's text must
// outlive this object.
RowImposer::RowImposer(const RowFiles& files, const std::string& listFolder,
                       const GivenSizes& given)
    : files_(files), pdfPath_(Resolve(files.Pdf, files.PdfFromCell, listFolder)),
      outputPath_(Resolve(files.Output, files.OutputFromCell, listFolder)) {
    if (pdfPath_.empty()) {
        message_ = "no job PDF named";
        return;
    }
    auto opened = impose::JobPdf::Open(pdfPath_);
    if (const auto* fault = std::get_if<impose::JobFault>(&opened)) {
        message_ = std::string(files.Pdf).append(": ").append(fault->Text);
        return;
    }
    job_.emplace(std::move(std::get<impose::JobPdf>(opened)));
    // Taken before the sizes are checked, so the warnings are kept even when the sizes are
    // refused.
    notes_ = job_->Warnings();
    auto sized = SizesFromJob(*job_, given);
    if (const auto* fault = std::get_if<JobSizeFault>(&sized)) {
        message_ = std::string(files.Pdf).append(": ").append(fault->Text);
        return;
    }
    sizes_ = std::move(std::get<JobSizes>(sized));
    for (std::string& note : sizes_->Notes)
        notes_.push_back(std::move(note));
}

void RowImposer::Write(const plan::SheetPlan* planned, const ImposeRequest& options) {
    // sizes_ is set last in the constructor, so past this test job_ is set as well.
    if (!sizes_)
        return; // the job's own fault is the message
    if (outputPath_.empty()) {
        message_ = "no output file named";
        return;
    }
    if (SameFile(pdfPath_, outputPath_)) {
        message_ = std::string(files_.Output).append(": is the job PDF itself");
        return;
    }
    if (planned == nullptr || planned->Layout.Count <= 0) {
        message_ = "there is no plan to impose";
        return;
    }
    impose::ImposeOptions imposing;
    imposing.CropMarks = options.CropMarks;
    imposing.Duplex = options.Duplex;
    const auto imposed =
        impose::ImposeSheet(*job_, plan::CopiesOnSheet(*planned), planned->Sheet, imposing);
    if (const auto* fault = std::get_if<impose::ImposeFault>(&imposed)) {
        message_ = std::string(files_.Pdf).append(": ").append(fault->Text);
        return;
    }
    const auto& sheet = std::get<impose::ImposedSheet>(imposed);
    notes_.insert(notes_.end(), sheet.Warnings.begin(), sheet.Warnings.end());
    if (const int error = WriteFileReplacing(outputPath_, sheet.Pdf)) {
        message_ = std::string(files_.Output).append(": cannot be written: ").append(std::strerror(error));
        return;
    }
    // Reached only after the file is in place; until then Output() gives an empty name.
    written_ = true;
}

} // namespace vendaro::cli
