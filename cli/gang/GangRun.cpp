#include "GangRun.h"

#include "ExitStatus.h"
#include "FileReplace.h"
#include "GangReport.h"
#include "PlannedJob.h"
#include "ProgramName.h"
#include "TerminalText.h"
#include "TextToInt.h"
#include "Texts.h"

#include <nlohmann/json.hpp>

#include <cstring>

namespace vendaro::cli {

namespace {

// The file of layout `number` (from 1): the --svg name with "-N" before its ".svg", or after
// it where it has no such ending.
std::string PictureName(const std::string& path, std::size_t number) {
    constexpr std::string_view Ending = ".svg";
    const bool ends = path.size() > Ending.size() &&
                      path.compare(path.size() - Ending.size(), Ending.size(), Ending) == 0;
    // Appended piece by piece: "text" + std::string trips a false -Wrestrict of g++ 12.
    std::string name = ends ? path.substr(0, path.size() - Ending.size()) : path;
    name.push_back('-');
    name.append(std::to_string(number)).append(Ending);
    return name;
}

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

} // namespace

int RunGang(const CalcRequest& request, std::istream& stdinStream, std::ostream& out,
            std::ostream& err) {
    const PlanRequest& options = *request.Plan;
    auto read = ReadGangList(request.Gang->List, stdinStream, options.Options);
    if (const auto* fault = std::get_if<GangListError>(&read)) {
        err << MessagePrefix << fault->Text << "\n";
        return fault->Status;
    }

    // The sheet and its margins, read and checked as the plan of one job reads them.
    const auto horizField = TextToInt(request.HorizField);
    const auto vertField = TextToInt(request.VertField);
    if (!horizField)
        return Message(vendaro::texts::BadHorizField, request.Json, out, err);
    if (!vertField)
        return Message(vendaro::texts::BadVertField, request.Json, out, err);
    GangOutcome o;
    o.Sheet = SheetOf(request.Paper);
    const auto usable =
        plan::CopyJobOnSheet(o.Sheet, {0, 1, 1, *horizField, *vertField, 0}, options.Options);
    if (const auto* none = std::get_if<plan::NoPlan>(&usable))
        return Message(none->Message, request.Json, out, err);
    o.Origin = plan::CentredOrigin(*horizField, *vertField);
    o.List = std::move(std::get<GangList>(read));
    o.Request.Sheet = {std::get<plan::CopyJob>(usable).Across, std::get<plan::CopyJob>(usable).Down,
                       options.Options.GapAcross, options.Options.GapDown};
    o.Request.LayoutCost = request.Gang->LayoutCost;
    for (const GangListJob& job : o.List.Jobs) {
        if (job.Fault) {
            o.InRequest.emplace_back();
            continue;
        }
        o.InRequest.push_back(o.Request.Jobs.size());
        o.Request.Jobs.push_back(job.Job);
    }
    auto planned = gang::PlanGang(o.Request);
    if (const auto* message = std::get_if<std::string_view>(&planned))
        return Message(*message, request.Json, out, err);
    o.Plan = std::move(std::get<gang::GangPlan>(planned));

    const Report report = MakeGangReport(o, request.Json);
    int status = report.ExitStatus;
    std::string pictureFaults;
    if (options.SvgPath) {
        const std::vector<plan::SheetPicture> pictures = GangPictures(o);
        for (std::size_t l = 0; l < pictures.size(); ++l) {
            const std::string name = PictureName(*options.SvgPath, l + 1);
            if (const int error = WriteFileReplacing(name, plan::SheetPictureSvg(pictures[l]))) {
                pictureFaults.append(MessagePrefix)
                    .append(EscapeControls(name))
                    .append(": cannot be written: ")
                    .append(std::strerror(error))
                    .append("\n");
                status = ExitWriteFailed;
            }
        }
    }
    out << report.Stdout;
    err << report.Stderr << pictureFaults;
    return out ? status : ExitWriteFailed;
}

} // namespace vendaro::cli
