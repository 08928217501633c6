/*
 * Readies one imposing run and hands it to the plan. The two outputs are checked against each
 * other, then the job against the output, before the PDF is opened; the sizes worked out from the
 * PDF go into a changed request, which RunPlan runs with a SheetImposer. A failure before that
 * point ends the run with ExitUsage.
 */
#include "ImposeRun.h"

#include "ExitStatus.h"
#include "FileTarget.h"
#include "JobFromPdf.h"
#include "PlanRun.h"
#include "ProgramName.h"
#include "SameFile.h"
#include "SheetImposer.h"
#include "TerminalText.h"

namespace vendaro::cli {

int RunImpose(const CalcRequest& request, std::ostream& out, std::ostream& err) {
    const ImposeRequest& imposing = *request.Impose;
    const std::string jobName = EscapeControls(imposing.JobPath);
    // Escapes the text but not the name, so callers pass a name already escaped or a literal.
    const auto fail = [&](const std::string& name, const std::string& text) {
        err << MessagePrefix << name << ": " << EscapeControls(text) << "\n";
        return ExitUsage;
    };
    const bool pictureOnStdout =
        request.Plan->SvgPath && NamedDescriptor(*request.Plan->SvgPath) == 1;
    if (pictureOnStdout && NamedDescriptor(imposing.OutputPath) == 1)
        return fail("--svg and --output", "both name standard output: give one of them a file");
    if (SameFile(imposing.JobPath, imposing.OutputPath))
        return fail(EscapeControls(imposing.OutputPath),
                    "is the job PDF itself: the sheet must go to another file");
    auto opened = impose::JobPdf::Open(imposing.JobPath);
    if (const auto* fault = std::get_if<impose::JobFault>(&opened))
        return fail(jobName, fault->Text);
    const impose::JobPdf& job = std::get<impose::JobPdf>(opened);
    for (const std::string& warning : job.Warnings())
        err << MessagePrefix << jobName << ": " << EscapeControls(warning) << "\n";

    const auto sized = SizeFromJob(job, imposing, request);
    if (const auto* fault = std::get_if<JobSizeFault>(&sized))
        return fail(jobName, fault->Text);
    const JobFromPdf& fromJob = std::get<JobFromPdf>(sized);
    for (const std::string& note : fromJob.Notes)
        err << MessagePrefix << jobName << ": " << EscapeControls(note) << "\n";

    // Keeps references to the job held in `opened` and to the caller's request, so both must live
    // until RunPlan returns.
    const SheetImposer imposer(job, imposing);
    return RunPlan(fromJob.Request, out, err, &imposer);
}

} // namespace vendaro::cli
