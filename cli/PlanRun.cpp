#include "PlanRun.h"

#include "ExitStatus.h"
#include "FileReplace.h"
#include "PlanReport.h"
#include "PlanSvg.h"
#include "ProgramName.h"
#include "TerminalText.h"
#include "TextToInt.h"
#include "Texts.h"

#include <cstring>

namespace vendaro::cli {

namespace {

// The cut program is drawn with --svg and given with --cuts: either asks for the plan that
// takes the fewest strokes.
plan::PlanGoal GoalOf(const PlanRequest& request) {
    return request.Cuts || request.SvgPath ? plan::PlanGoal::FewestCuts
                                           : plan::PlanGoal::MostCopies;
}

// The job on each sheet of the list and the answer about them all. The inputs' own messages
// (every one but that no copy fits) are the same on every sheet: they are answered once, as
// for one job.
Report SheetsAnswer(const CalcRequest& request, const CalcInputTexts& inputs,
                    const plan::SheetPlan*& drawn, std::vector<PlannedJob>& jobs) {
    const PlanRequest& planRequest = *request.Plan;
    // All the sheets' plans share one bound of work.
    plan::WorkBudget answer(plan::DefaultAnswerWork);
    plan::SearchLimits limits;
    limits.Answer = &answer;
    for (const SheetEntry& entry : planRequest.Sheets)
        jobs.push_back(PlanJob(entry.Paper, inputs, planRequest.Options, limits, GoalOf(planRequest)));
    const auto* message = std::get_if<CalcMessage>(&jobs.front().Window);
    if (message != nullptr && message->Text != vendaro::texts::NoCopyPerSheet)
        return MakePlannedReport(planRequest.Sheets.front().Paper, jobs.front(), request.Json,
                                 planRequest.Cuts);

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
    return MakeSheetsReport(planRequest.Sheets, jobs, choice, run, request.Json, planRequest.Cuts);
}

} // namespace

int RunPlan(const CalcRequest& request, std::ostream& out, std::ostream& err) {
    const PlanRequest& planRequest = *request.Plan;
    const CalcInputTexts inputs{request.Width, request.Height, request.HorizField,
                                request.VertField, request.Tiraj};
    const plan::SheetPlan* drawn = nullptr; // the plan the picture shows
    std::vector<PlannedJob> jobs;
    Report report;
    if (planRequest.Sheets.empty()) {
        jobs.push_back(PlanJob(request.Paper, inputs, planRequest.Options, {}, GoalOf(planRequest)));
        if (jobs.front().Plan)
            drawn = std::get_if<plan::SheetPlan>(&*jobs.front().Plan);
        report = MakePlannedReport(request.Paper, jobs.front(), request.Json, planRequest.Cuts);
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
    out << report.Stdout;
    err << report.Stderr << pictureFault;
    return out ? status : ExitWriteFailed;
}

} // namespace vendaro::cli
