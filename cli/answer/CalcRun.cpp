/*
 * Takes one command line from its arguments to an exit status. Parsing gives a text to print, a
 * usage error or a request; a request goes to the first special run whose part it holds, or else
 * through the plain calculation at the end.
 */
#include "CalcRun.h"

#include "BatchRun.h"
#include "CalcOptions.h"
#include "CalcReport.h"
#include "ExitStatus.h"
#include "GangRun.h"
#include "ImposeRun.h"
#include "PlanRun.h"
#include "ProgramName.h"
#include "StockFile.h"
#include "TerminalText.h"

namespace vendaro::cli {

int RunCalc(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err) {
    const ParsedCommandLine parsed = ParseCommandLine(args);
    if (const auto* info = std::get_if<InfoRequest>(&parsed)) {
        out << info->Text;
        return out ? ExitResults : ExitWriteFailed;
    }
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        err << MessagePrefix << EscapeControls(error->Text) << " (see " << ProgramName
            << " --help)\n";
        return ExitUsage;
    }

    CalcRequest request = std::get<CalcRequest>(parsed);
    if (request.Gang)
        return RunGang(request, in, out, err);
    // Loaded ahead of the batch, imposing and plan runs, which find the stock in the request; a
    // gang run has already left with the request as parsed.
    if (request.Plan && request.Plan->Press.StockPath) {
        auto stock = LoadStock(*request.Plan->Press.StockPath, in, err);
        if (!stock)
            return ExitUsage;
        request.Plan->Press.Stock = std::move(*stock);
    }
    // The order matters: --batch with --impose fills JobList, Impose and Plan, and --impose alone
    // still fills Plan, so testing Plan first would drop the imposing.
    if (request.JobList)
        return RunBatch(request, in, out, err);
    if (request.Impose)
        return RunImpose(request, out, err);
    if (request.Plan)
        return RunPlan(request, out, err);
    const CalcOutcome outcome =
        Calculate(request.Paper, {request.Width, request.Height, request.HorizField,
                                  request.VertField, request.Tiraj});
    const Report report = MakeReport(request.Paper, outcome, request.Json);
    out << report.Stdout;
    err << report.Stderr;
    // A failed write outranks the report's own status, 0 or 1.
    return out ? report.ExitStatus : ExitWriteFailed;
}

} // namespace vendaro::cli
