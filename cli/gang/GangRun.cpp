#include "GangRun.h"

#include "ExitStatus.h"
#include "FileReplace.h"
#include "GangImposer.h"
#include "GangPictures.h"
#include "GangReport.h"
#include "GangSheets.h"
#include "GangStockReport.h"
#include "NumberedFile.h"
#include "ProgramName.h"
#include "StockFile.h"
#include "TerminalText.h"

#include <nlohmann/json.hpp>

#include <cstring>

namespace vendaro::cli {

namespace {

// A message of the run as a whole (the sheet's), as a plan's message is given.
int Message(std::string_view text, bool json, std::ostream& out, std::ostream& err) {
    if (json) {
        nlohmann::ordered_json object;
        object["message"] = std::string(text);
        object["gang"] = nullptr;
        out << object.dump() << "\n";
    } else {
        err << text << "\n";
    }
    return out ? ExitMessage : ExitWriteFailed;
}

// The pictures of the outcome's layouts, FILE-1.svg and on; what could not be written to
// `said`. Whether every one was written.
bool WritePictures(const GangOutcome& o, const std::string& path, bool cuts, std::string& said) {
    bool written = true;
    const std::vector<plan::SheetPicture> pictures = GangPictures(o, cuts);
    for (std::size_t l = 0; l < pictures.size(); ++l) {
        const std::string name = NumberedFileName(path, l + 1, ".svg");
        if (const int error = WriteFileReplacing(name, plan::SheetPictureSvg(pictures[l]))) {
            said.append(MessagePrefix)
                .append(EscapeControls(name))
                .append(": cannot be written: ")
                .append(std::strerror(error))
                .append("\n");
            written = false;
        }
    }
    return written;
}

} // namespace

int RunGang(const CalcRequest& given, std::istream& stdinStream, std::ostream& out,
            std::ostream& err) {
    CalcRequest request = given;
    PlanRequest& options = *request.Plan;
    if (options.Press.StockPath) {
        auto stock = LoadStock(*options.Press.StockPath, stdinStream, err);
        if (!stock)
            return ExitUsage;
        options.Press.Stock = std::move(*stock);
    }
    auto read = ReadGangList(request.Gang->List, stdinStream, options.Options);
    if (const auto* fault = std::get_if<GangListError>(&read)) {
        err << MessagePrefix << fault->Text << "\n";
        return fault->Status;
    }
    GangList& list = std::get<GangList>(read);
    // The jobs' PDFs are opened before the plan: a job's bleed may be its PDF's.
    std::optional<GangImposer> imposer;
    if (request.Impose)
        imposer.emplace(list, request.Gang->List.Path, *request.Impose, request.Impose->BleedGiven);

    const std::vector<GangSheetSetup> sheets = GangSheets(request);
    std::vector<GangOnSheet> outcomes;
    for (const GangSheetSetup& sheet : sheets)
        outcomes.push_back(PlanGangOn(sheet, list, request));
    std::optional<std::size_t> chosen;
    if (options.Press.Stock.empty()) {
        if (const auto* message = std::get_if<std::string_view>(&outcomes.front())) {
            err << (imposer ? imposer->Said() : std::string());
            return Message(*message, request.Json, out, err);
        }
        chosen = 0;
    } else {
        chosen = CheapestSheet(outcomes);
    }

    // The sheets and the pictures are of the plan answered in full, written before the answer
    // goes out; where one cannot be, the answer is still given and the status says so.
    std::string said = imposer ? imposer->Said() : std::string();
    bool failed = false;
    std::vector<LayoutSheet> written;
    GangParts parts{options.Cuts, nullptr};
    if (chosen) {
        const GangOutcome& o = std::get<GangOutcome>(outcomes[*chosen]);
        if (imposer) {
            written = imposer->Write(o, said, failed);
            parts.Sheets = &written;
            parts.PdfFaults = &imposer->Faults();
        }
        if (options.SvgPath && !WritePictures(o, *options.SvgPath, options.Cuts, said))
            failed = true;
    }
    Report report = options.Press.Stock.empty()
                        ? MakeGangReport(std::get<GangOutcome>(outcomes.front()), request.Json, parts)
                        : MakeStockReport(sheets, outcomes, chosen, request.Json, parts);
    int status = report.ExitStatus;
    for (const LayoutSheet& sheet : written)
        if (sheet.Output.empty())
            status = std::max(status, int{ExitMessage});
    if (failed)
        status = ExitWriteFailed;
    out << report.Stdout;
    err << report.Stderr << said;
    return out ? status : ExitWriteFailed;
}

} // namespace vendaro::cli
