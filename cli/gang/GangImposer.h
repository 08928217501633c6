#pragma once

// The press sheets of a gang (--impose): a sheet a layout, each of its jobs' copies drawn from
// that job's own PDF, written to FILE-1.pdf, FILE-2.pdf, ... beside --output FILE.pdf. Each
// job's PDF is named by its pdf cell (relative to the list's folder) and opened once, before
// the plan: it gives the job its bleed where neither its cell nor --bleed does, and must be of
// the job's size (with --duplex with a page 2 of it). A job whose PDF cannot be used keeps the
// plan, and its message: the layouts that hold it get no sheet. A sheet is written whole or not
// at all.

#include "CalcOptions.h"
#include "GangOutcome.h"
#include "GangReport.h"
#include "JobPdf.h"

#include <optional>
#include <string>
#include <vector>

namespace vendaro::cli {

class GangImposer {
public:
    // Opens the PDF of every job of the list whose cells read; where the bleed is not given,
    // the job's bleed in `list` becomes its PDF's.
    GangImposer(GangList& list, const std::string& listPath, const ImposeRequest& options,
                bool bleedGiven);

    // What to say of the jobs' PDFs on standard error, a line each (repairs, pages left out,
    // less bleed than planned, and why a job cannot be imposed).
    const std::string& Said() const { return said_; }
    // Why each job of the list cannot be imposed; empty where it can (or is not planned).
    const std::vector<std::string>& Faults() const { return faults_; }

    // Each layout of the outcome imposed and written: one a layout, in order. What there is to
    // say goes to `said`; `failed` is set where a sheet could not be written.
    std::vector<LayoutSheet> Write(const GangOutcome& outcome, std::string& said,
                                   bool& failed) const;

private:
    struct Job {
        std::optional<impose::JobPdf> Pdf;
        std::string Path;  // resolved
        std::string Fault; // why it cannot be imposed
    };

    const ImposeRequest& options_;
    std::vector<Job> jobs_; // one a job of the list
    std::vector<std::string> faults_;
    std::string said_;
};

} // namespace vendaro::cli
