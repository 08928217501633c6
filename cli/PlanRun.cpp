#include "PlanRun.h"

#include "ExitStatus.h"
#include "FileReplace.h"
#include "PlanReport.h"
#include "PlanSvg.h"
#include "ProgramName.h"
#include "SheetImposer.h"
#include "TerminalText.h"
#include "TextToInt.h"
#include "Texts.h"

#include <cstring>

namespace vendaro::cli {

namespace {

// The job on each sheet of the list and the answer about them all. The inputs' own messages
// (every one but that no copy fits) are the same on every sheet: they are answered once, as
// for one job.
Report SheetsAnswer(const CalcRequest& request, const CalcInputTexts& inputs,
                    const plan::SheetPlan*& drawn, std::vector<PlannedJob>& jobs) {
    const PlanRequest& planRequest = *request.Plan;
    for (const SheetEntry& entry : planRequest.Sheets)
        jobs.push_back(PlanJob(entry.Paper, inputs, planRequest.Options));
    const auto* message = std::get_if<CalcMessage>(&jobs.front().Window);
    if (message != nullptr && message->Text != vendaro::texts::NoCopyPerSheet)
        return MakePlannedReport(planRequest.Sheets.front().Paper, jobs.front(), request.Json);

    const std::int32_t run = TextToInt(inputs.Tiraj).value_or(0);
    std::vector<plan::SheetCandidate> candidates;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        std::optional<std::int32_t> perSheet;
        if (jobs[i].Plan)
            if (const auto* planned = std::get_if<plan::SheetPlan>(&*jobs[i].Plan))
                perSheet = planned->Layout.Count;
        candidates.push_back({SheetOf(planRequest.Sheets[i].Paper), perSheet});
    }
    const plan::SheetChoice choice = plan::ChooseSheets(candidates, run);
    if (choice.LeastPaper)
        drawn = &std::get<plan::SheetPlan>(*jobs[*choice.LeastPaper].Plan);
    return MakeSheetsReport(planRequest.Sheets, jobs, choice, run, request.Json);
}

} // namespace

int RunPlan(const CalcRequest& request, std::ostream& out, std::ostream& err,
            const SheetImposer* imposer) {
    const PlanRequest& planRequest = *request.Plan;
    const CalcInputTexts inputs{request.Width, request.Height, request.HorizField,
                                request.VertField, request.Tiraj};
    const plan::SheetPlan* drawn = nullptr; // the plan the picture shows
    std::vector<PlannedJob> jobs;
    Report report;
    if (planRequest.Sheets.empty()) {
        jobs.push_back(PlanJob(request.Paper, inputs, planRequest.Options));
        if (jobs.front().Plan)
            drawn = std::get_if<plan::SheetPlan>(&*jobs.front().Plan);
        report = MakePlannedReport(request.Paper, jobs.front(), request.Json);
    } else {
        report = SheetsAnswer(request, inputs, drawn, jobs);
    }

    // The picture is written before the answer goes out; where it cannot be, the answer is
    // still given and the status says that a write failed.
    std::string pictureFault;
    int status = report.ExitStatus;
    if (planRequest.SvgPath) {
        const std::string name = EscapeControls(*planRequest.SvgPath);
        if (drawn == nullptr) {
            pictureFault = std::string(MessagePrefix)
                               .append(name)
                               .append(": not written: there is no plan to draw\n");
        } else if (const int error =
                       WriteFileReplacing(*planRequest.SvgPath, plan::PlanSvg(*drawn))) {
            pictureFault = std::string(MessagePrefix)
                               .append(name)
                               .append(": cannot be written: ")
                               .append(std::strerror(error))
                               .append("\n");
            status = ExitWriteFailed;
        }
    }
    if (imposer != nullptr)
        status = imposer->Write(drawn, request.Json, status, report, pictureFault);
    out << report.Stdout;
    err << report.Stderr << pictureFault;
    return out ? status : ExitWriteFailed;
}

} // namespace vendaro::cli
