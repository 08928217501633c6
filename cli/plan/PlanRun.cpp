#include "PlanRun.h"

#include "ExitStatus.h"
#include "FileReplace.h"
#include "FileTarget.h"
#include "PlanReport.h"
#include "PlanSvg.h"
#include "ProgramName.h"
#include "SheetImposer.h"
#include "TerminalText.h"
#include "Texts.h"

#include <cstring>

namespace vendaro::cli {

namespace {

// What a job is planned with on one sheet besides its texts: the request's margins, and where
// the press's figures are asked for, its losses and parent, or a stock entry's price and parent;
// the plan of the fewest strokes where the cut program is drawn (--svg) or given (--cuts).
JobSetup SetupOf(const CalcRequest& request, const StockEntry* stock) {
    JobSetup setup;
    setup.Margins = request.Margins;
    if (request.Plan->Cuts || request.Plan->SvgPath)
        setup.Goal = plan::PlanGoal::FewestCuts;
    const PressRequest& press = request.Plan->Press;
    if (press.Asked) {
        plan::PressSetup figures;
        figures.Losses = press.Losses;
        figures.Parent = stock != nullptr ? stock->Parent : press.Parent;
        if (stock != nullptr)
            figures.Price = stock->Price;
        setup.Press = figures;
    }
    return setup;
}

// The sheets a job is planned on, one after another: those of --sheets, or the stock's.
std::vector<SheetEntry> SheetList(const PlanRequest& plan) {
    if (plan.Press.Stock.empty())
        return plan.Sheets;
    std::vector<SheetEntry> sheets;
    for (const StockEntry& entry : plan.Press.Stock)
        sheets.push_back(
            {entry.Sheet,
             std::to_string(entry.Sheet.ShortSide) + "x" + std::to_string(entry.Sheet.LongSide),
             entry.Name});
    return sheets;
}

// The job on each sheet of the list and the answer about them all. The inputs' own messages
// (every one but that no copy fits) are the same on every sheet: they are answered once, as
// for one job. The picture is of the cheapest sheet of a stock, else of the least paper.
Report SheetsAnswer(const CalcRequest& request, const CalcInputTexts& inputs,
                    const std::vector<SheetEntry>& sheets, const plan::SheetPlan*& drawn,
                    std::vector<PlannedJob>& jobs) {
    const PlanRequest& planRequest = *request.Plan;
    const std::vector<StockEntry>& stock = planRequest.Press.Stock;
    // All the sheets' plans share one bound of work.
    plan::WorkBudget answer(plan::DefaultAnswerWork);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        plan::PlanOptions options = planRequest.Options;
        if (!stock.empty() && stock[i].Grain)
            options.Grain = *stock[i].Grain;
        JobSetup setup = SetupOf(request, stock.empty() ? nullptr : &stock[i]);
        setup.Limits.Answer = &answer;
        jobs.push_back(PlanJob(sheets[i].Paper, inputs, options, setup));
    }
    const auto* message = std::get_if<CalcMessage>(&jobs.front().Window);
    if (message != nullptr && message->Text != vendaro::texts::NoCopyPerSheet)
        return MakePlannedReport(sheets.front().Paper, jobs.front(), request.Json,
                                 planRequest.Cuts);

    // Every sheet reads the same run; only a sheet with results has a plan to divide it.
    std::int32_t run = 0;
    std::vector<plan::SheetCandidate> candidates;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (const auto* results = std::get_if<CalcResults>(&jobs[i].Window))
            run = results->Inputs.Tiraj;
        std::optional<std::int32_t> perSheet;
        if (jobs[i].Plan)
            if (const auto* planned = std::get_if<plan::SheetPlan>(&*jobs[i].Plan))
                perSheet = planned->Layout.Count;
        candidates.push_back({SheetOf(sheets[i].Paper), perSheet,
                              jobs[i].Press ? jobs[i].Press->Cost : std::nullopt});
    }
    const plan::SheetChoice choice = plan::ChooseSheets(candidates, run);
    if (const auto shown = stock.empty() ? choice.LeastPaper : choice.Cheapest)
        drawn = &std::get<plan::SheetPlan>(*jobs[*shown].Plan);
    return MakeSheetsReport(sheets, jobs, choice, run, request.Json, planRequest.Cuts);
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
    const std::vector<SheetEntry> sheets = SheetList(planRequest);
    if (sheets.empty()) {
        jobs.push_back(
            PlanJob(request.Paper, inputs, planRequest.Options, SetupOf(request, nullptr)));
        if (jobs.front().Plan)
            drawn = std::get_if<plan::SheetPlan>(&*jobs.front().Plan);
        report = MakePlannedReport(request.Paper, jobs.front(), request.Json, planRequest.Cuts);
    } else {
        report = SheetsAnswer(request, inputs, sheets, drawn, jobs);
    }

    // The picture is written before the answer goes out; where it cannot be, the answer is
    // still given and the status says that a write failed. A picture on standard output has it
    // to itself: the answer goes to standard error then.
    std::string pictureFault;
    int status = report.ExitStatus;
    const bool pictureOnStdout = planRequest.SvgPath && NamedDescriptor(*planRequest.SvgPath) == 1;
    if (planRequest.SvgPath) {
        const std::string name = EscapeControls(*planRequest.SvgPath);
        if (drawn == nullptr) {
            pictureFault = std::string(MessagePrefix)
                               .append(name)
                               .append(": not written: there is no plan to draw\n");
        } else if (pictureOnStdout) {
            out << plan::PlanSvg(*drawn);
            if (!out)
                return ExitWriteFailed;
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
    const bool sheetOnStdout = imposer != nullptr && imposer->OnStdout();
    if (imposer != nullptr)
        status = imposer->Write(drawn, request.Json, status, report, pictureFault, out);
    (pictureOnStdout || sheetOnStdout ? err : out) << report.Stdout;
    err << report.Stderr << pictureFault;
    return out ? status : ExitWriteFailed;
}

} // namespace vendaro::cli
