#include "JobPdf.h"

namespace vendaro::impose {

std::variant<JobPdf, JobFault> JobPdf::Open(const std::string& path) {
    auto opened = qpdf::Source::Open(path);
    if (auto* fault = std::get_if<std::string>(&opened))
        return JobFault{std::move(*fault)};
    JobPdf job;
    job.pdf_ = std::move(std::get<std::shared_ptr<qpdf::Source>>(opened));
    try {
        if (job.pdf_->Encrypted())
            return JobFault{"is encrypted: impose an unencrypted copy"};
        if (job.pdf_->PageCount() == 0)
            return JobFault{"has no pages"};
        const auto front = GeometryOf(job.pdf_->Boxes(0));
        if (!front)
            return JobFault{"page 1 has no size (no MediaBox, or one under a millimetre)"};
        job.front_ = *front;
        if (job.pdf_->PageCount() > 1) {
            job.back_ = GeometryOf(job.pdf_->Boxes(1));
            if (!job.back_)
                return JobFault{"page 2 has no size (no MediaBox, or one under a millimetre)"};
        }
    } catch (const std::exception& error) {
        return JobFault{std::string("is damaged beyond repair: ") + error.what()};
    }
    job.warnings_ = job.pdf_->TakeWarnings();
    return job;
}

} // namespace vendaro::impose
