#include "JobPdf.h"

#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFSystemError.hh>
#include <qpdf/QUtil.hh>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace vendaro::impose {

namespace {

// A PDF starts with "%PDF-" within its first kilobyte; libqpdf would try to rebuild anything
// else, and say something less plain about a file that is no PDF at all.
constexpr std::size_t HeaderRoom = 1024;

std::string SystemFault(int error) {
    return std::string("cannot be read: ") + std::strerror(error);
}

// A warning as one line: where in the file, then what.
std::string WarningLine(const QPDFExc& warning) {
    std::string line = "repaired";
    if (!warning.getObject().empty())
        line.append(" (").append(warning.getObject()).append(")");
    else if (warning.getFilePosition() > 0)
        line.append(" (at byte ").append(std::to_string(warning.getFilePosition())).append(")");
    return line.append(": ").append(warning.getMessageDetail());
}

} // namespace

std::vector<std::string> TakeWarnings(QPDF& pdf) {
    std::vector<std::string> lines;
    for (const QPDFExc& warning : pdf.getWarnings())
        lines.push_back(WarningLine(warning));
    return lines;
}

std::variant<JobPdf, JobFault> JobPdf::Open(const std::string& path) {
    JobPdf job;
    FILE* file = nullptr;
    try {
        // qpdf's own opener takes the name as UTF-8 on Windows too.
        file = QUtil::safe_fopen(path.c_str(), "rb");
    } catch (const QPDFSystemError& error) {
        return JobFault{SystemFault(error.getErrno())};
    } catch (const std::exception& error) {
        return JobFault{std::string("cannot be read: ") + error.what()};
    }
    std::array<char, HeaderRoom> head{};
    errno = 0;
    const std::size_t got = std::fread(head.data(), 1, head.size(), file);
    if (std::ferror(file) != 0) {
        const int error = errno != 0 ? errno : EIO;
        std::fclose(file);
        return JobFault{SystemFault(error)};
    }
    if (std::string_view(head.data(), got).find("%PDF-") == std::string_view::npos) {
        std::fclose(file);
        return JobFault{"is not a PDF (it does not start as one)"};
    }
    if (QUtil::seek(file, 0, SEEK_END) == 0)
        job.fileSize_ = static_cast<std::size_t>(std::max<qpdf_offset_t>(0, QUtil::tell(file)));
    QUtil::seek(file, 0, SEEK_SET);

    job.pdf_ = std::make_shared<QPDF>();
    job.pdf_->setSuppressWarnings(true);
    try {
        // libqpdf closes the file when it is done with the document.
        job.pdf_->processFile(path.c_str(), file, true);
    } catch (const QPDFExc& error) {
        if (error.getErrorCode() == qpdf_e_password)
            return JobFault{"is protected by a password: impose an unprotected copy"};
        return JobFault{"is damaged beyond repair: " + error.getMessageDetail()};
    } catch (const QPDFSystemError& error) {
        return JobFault{SystemFault(error.getErrno())};
    } catch (const std::exception& error) {
        return JobFault{std::string("is damaged beyond repair: ") + error.what()};
    }
    try {
        if (job.pdf_->isEncrypted())
            return JobFault{"is encrypted: impose an unencrypted copy"};
        job.pages_ = QPDFPageDocumentHelper(*job.pdf_).getAllPages();
        if (job.pages_.empty())
            return JobFault{"has no pages"};
        const auto front = ReadPageGeometry(job.pages_[0]);
        if (!front)
            return JobFault{"page 1 has no size (no MediaBox, or one under a millimetre)"};
        job.front_ = *front;
        if (job.pages_.size() > 1) {
            job.back_ = ReadPageGeometry(job.pages_[1]);
            if (!job.back_)
                return JobFault{"page 2 has no size (no MediaBox, or one under a millimetre)"};
        }
    } catch (const std::exception& error) {
        return JobFault{std::string("is damaged beyond repair: ") + error.what()};
    }
    job.warnings_ = TakeWarnings(*job.pdf_);
    return job;
}

} // namespace vendaro::impose
