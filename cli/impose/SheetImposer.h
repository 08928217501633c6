#pragma once

#include "CalcOptions.h"
#include "CalcReport.h"
#include "JobPdf.h"
#include "SheetPlan.h"

#include <ostream>
#include <string>

namespace vendaro::cli {

// The last step of an imposing run: the planned sheet made into the press PDF and written to
// --output, and the answer told so.
class SheetImposer {
public:
    SheetImposer(const impose::JobPdf& job, const ImposeRequest& request)
        : job_(job), request_(request) {}

    // Imposes `drawn` (the plan the picture shows; none where there is no plan) and writes the
    // sheet whole or not at all. The answer gets a line naming the file (text) or the key
    // "impose" (JSON: {"output", "sides", "marks"}, null where nothing was written); what there
    // is to say goes to `said`. Returns the status the run ends with: `status`, or
    // ExitUsage for a job that cannot be imposed, or ExitWriteFailed for a sheet that cannot be
    // written.
    // A sheet for standard output ("-", /dev/stdout) goes to `out`, which then has it to
    // itself: the answer goes to standard error (OnStdout()).
    int Write(const plan::SheetPlan* drawn, bool json, int status, Report& report,
              std::string& said, std::ostream& out) const;
    bool OnStdout() const;

private:
    const impose::JobPdf& job_;
    const ImposeRequest& request_;
};

} // namespace vendaro::cli
