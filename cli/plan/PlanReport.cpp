/*
 * Builds the answer for one planned job or for a list of sheets, as JSON or as text, with the exit
 * status beside it. The window's results, the press's figures and the cuts come as JSON text that
 * is parsed again and merged into one object, or as lines that are joined in a fixed order. A job
 * holds either the window's message or its results; with results its plan is read without a check,
 * so such a job must carry one.
 */
#include "PlanReport.h"

#include "CliTexts.h"
#include "CutReport.h"
#include "PlanTexts.h"
#include "PressReport.h"
#include "SheetCopies.h"
#include "SheetName.h"
#include "Texts.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace vendaro::cli {

namespace {

namespace window = vendaro::texts;
namespace planner = vendaro::plan::texts;
namespace calculator = vendaro::cli::texts;

// A piece of another answer, from its text.
nlohmann::ordered_json Read(const std::string& json) {
    return nlohmann::ordered_json::parse(json);
}

// The keys of a piece's object after the object's own; a key the object has keeps its value.
void AddKeys(nlohmann::ordered_json& object, const std::string& piece) {
    // Held in a variable because items() refers to the object it walks, which must outlive the
    // loop. The target may still be null, as a new list entry is: its first key makes it an
    // object.
    const nlohmann::ordered_json keys = Read(piece);
    for (const auto& [key, value] : keys.items())
        if (!object.contains(key))
            object[key] = value;
}

// A length on the sheet in mm: a whole number where it is one, else with its tenths (2.5).
nlohmann::ordered_json Millimetres(plan::Tenths length) {
    if (length % plan::TenthsPerMm == 0)
        return length / plan::TenthsPerMm;
    return static_cast<double>(length) / plan::TenthsPerMm;
}

// Each copy's trim box on the sheet as placed, from the sheet's top-left corner.
nlohmann::ordered_json CopiesJson(const plan::SheetPlan& planned) {
    nlohmann::ordered_json copies = nlohmann::ordered_json::array();
    for (const plan::SheetCopy& copy : plan::CopiesOnSheet(planned))
        copies.push_back({{"x", Millimetres(copy.Trim.X)},
                          {"y", Millimetres(copy.Trim.Y)},
                          {"width", Millimetres(copy.Trim.Width)},
                          {"height", Millimetres(copy.Trim.Height)},
                          {"turned", copy.Turned}});
    return copies;
}

std::string Count(std::int64_t count) {
    return std::to_string(count).append(window::Pieces);
}

// The sheet as a text answer names it: the format list's text, or its sides (after its name,
// for a named sheet or a stock's).
std::string SheetName(const SheetEntry& entry) {
    // A row of the format list goes by its list text, or by entry.Text where that is empty. Other
    // sheets show their sides, as in "SRA3 (320x450)"; a stock's name is preferred to a known
    // sheet's, and the latter is spelled as FindNamedSheet gives it, not as entered.
    if (const auto* row = std::get_if<FormatRow>(&entry.Paper)) {
        const std::string_view listText = FormatListText(row->Index);
        return listText.empty() ? entry.Text : std::string(listText);
    }
    const SheetSize& sheet = std::get<SheetSize>(entry.Paper);
    const std::string sides =
        std::to_string(sheet.ShortSide) + "x" + std::to_string(sheet.LongSide);
    if (entry.Stock)
        return *entry.Stock + " (" + sides + ")";
    if (const auto named = FindNamedSheet(entry.Text))
        return std::string(named->Name) + " (" + sides + ")";
    return sides;
}

// What a planned job's text answer says after the window's four lines: the window's counts
// where they pass 32 bits, the plan's lines, the press's figures; and the message, if any.
PlanText PlannedLines(const PlannedJob& job) {
    PlanText text = PlanLines(*job.Plan);
    if (job.Beyond32Bits)
        text.Lines.insert(0, WideCountLines(*job.Beyond32Bits));
    if (job.Press && std::holds_alternative<plan::SheetPlan>(*job.Plan)) {
        text.Lines += PressLines(*job.Press, true);
        // The plan's own message wins; the press's is used only where the plan has none. Either
        // one makes the status of MakePlannedReport 1.
        if (text.Message.empty())
            text.Message = job.Press->Message;
    }
    return text;
}

// Declared ahead because PlannedJson needs it; the definition further down is in the same unnamed
// namespace and so is the same function.
nlohmann::ordered_json PlanObject(const PlanOutcome& outcome);

// The window's object of a job with results, with the plan's after it (and its cut program).
nlohmann::ordered_json PlannedJson(const PaperChoice& paper, const PlannedJob& job, bool cuts) {
    nlohmann::ordered_json object = Read(ResultsJson(paper, std::get<CalcResults>(job.Window)));
    if (job.Beyond32Bits)
        object["exact_counts"] = Read(WideCountsJson(*job.Beyond32Bits));
    object["plan"] = PlanObject(*job.Plan);
    // The press's figures go in before the cuts, and where a key comes twice AddKeys keeps the
    // earlier value. The cuts need no check for a plan, as CutsJson gives {} without one.
    if (job.Press && std::holds_alternative<plan::SheetPlan>(*job.Plan))
        AddKeys(object["plan"], PressJson(*job.Press));
    if (cuts)
        AddKeys(object["plan"], CutsJson(*job.Plan));
    return object;
}

// The copies a sheet of a plan, where it has any.
std::optional<std::int32_t> PerSheet(const PlannedJob& job) {
    if (!job.Plan)
        return std::nullopt;
    const auto* planned = std::get_if<plan::SheetPlan>(&*job.Plan);
    // A plan of no copies counts as none, so that SheetsForRun is not called here with 0 copies a
    // sheet.
    if (planned == nullptr || planned->Layout.Count <= 0)
        return std::nullopt;
    return planned->Layout.Count;
}

// The sheets whose plans are not proved the best, by their index in the list.
std::vector<std::size_t> Unproved(const std::vector<PlannedJob>& jobs) {
    std::vector<std::size_t> unproved;
    // Jobs without a plan, and those that ended as NoPlan, are left out. The indexes also serve
    // for the list of sheets, which runs parallel to the jobs.
    for (std::size_t i = 0; i < jobs.size(); ++i)
        if (jobs[i].Plan)
            if (const auto* planned = std::get_if<plan::SheetPlan>(&*jobs[i].Plan);
                planned != nullptr && !planned->Layout.Proved)
                unproved.push_back(i);
    return unproved;
}

} // namespace

PlanText PlanLines(const PlanOutcome& outcome) {
    // Only the message here, with no lines at all; a plan without a Run, below, still prints its
    // copies per sheet and its gain beside the message.
    if (const auto* none = std::get_if<plan::NoPlan>(&outcome))
        return {{}, none->Message};
    const plan::SheetPlan& planned = std::get<plan::SheetPlan>(outcome);
    const plan::Plan& layout = planned.Layout;
    PlanText text;
    const auto line = [&text](std::string_view caption, const std::string& value) {
        text.Lines.append(caption).append(" ").append(value).append("\n");
    };
    line(planner::CaptionPlanPerSheet, Count(layout.Count));
    if (planned.Run) {
        line(planner::CaptionPlanFullSheets, std::to_string(planned.Run->FullSheets)
                                                 .append(window::PiecesOpen)
                                                 .append(std::to_string(planned.Run->OnFullSheets))
                                                 .append(window::PiecesClose));
        line(planner::CaptionPlanLeftOver, Count(planned.Run->LeftOver));
    } else {
        text.Message = window::NoCopyPerSheet; // the run is not divided by 0
    }
    line(planner::CaptionPlanGain, Count(layout.Gain));
    if (!layout.Proved)
        text.Lines.append(planner::NotProved).append("\n");
    return text;
}

namespace {

nlohmann::ordered_json PlanObject(const PlanOutcome& outcome) {
    nlohmann::ordered_json object;
    if (const auto* none = std::get_if<plan::NoPlan>(&outcome)) {
        object["message"] = std::string(none->Message);
        return object;
    }
    const plan::SheetPlan& planned = std::get<plan::SheetPlan>(outcome);
    const plan::Plan& layout = planned.Layout;
    object["per_sheet"] = layout.Count;
    if (planned.Run) {
        object["full_sheets"] = planned.Run->FullSheets;
        object["on_full_sheets"] = planned.Run->OnFullSheets;
        object["left_over"] = planned.Run->LeftOver;
    } else {
        // The keys stay and turn null, so a script finds the same ones whether or not the run was
        // divided; the reason follows in "message".
        object["full_sheets"] = nullptr;
        object["on_full_sheets"] = nullptr;
        object["left_over"] = nullptr;
    }
    object["gain"] = layout.Gain;
    object["one_way"] = layout.OneWayBest;
    object["proved"] = layout.Proved;
    nlohmann::ordered_json blocks = nlohmann::ordered_json::array();
    for (const plan::Block& block : layout.Blocks)
        blocks.push_back({{"x", block.X},
                          {"y", block.Y},
                          {"columns", block.Columns},
                          {"rows", block.Rows},
                          {"turned", block.Turned}});
    object["blocks"] = std::move(blocks);
    object["copies"] = CopiesJson(planned);
    if (!planned.Run)
        object["message"] = std::string(window::NoCopyPerSheet);
    return object;
}

} // namespace

std::string PlanJson(const PlanOutcome& outcome) {
    return PlanObject(outcome).dump();
}

Report MakePlannedReport(const PaperChoice& paper, const PlannedJob& job, bool json, bool cuts) {
    if (const auto* message = std::get_if<CalcMessage>(&job.Window)) {
        // As text the message goes into the second string, apart from the answer; as JSON it is
        // part of the object and the second string stays empty. The status is 1 either way.
        if (!json)
            return {{}, std::string(message->Text) + "\n", 1};
        nlohmann::ordered_json object = Read(MessageJson(*message));
        object["plan"] = nullptr;
        return {object.dump() + "\n", {}, 1};
    }
    // Worked out for JSON too, though its lines are not used there, because its message decides
    // the status: both forms of an answer end with the same one.
    const PlanText text = PlannedLines(job);
    const int status = text.Message.empty() ? 0 : 1;
    if (json)
        return {PlannedJson(paper, job, cuts).dump() + "\n", {}, status};
    return {ResultLines(std::get<CalcResults>(job.Window).Texts) + text.Lines +
                (cuts ? CutLines(*job.Plan) : std::string()),
            text.Message.empty() ? std::string() : std::string(text.Message) + "\n", status};
}

// The sheets and jobs must have the same length and order, since jobs[i] is read for sheets[i] and
// the indexes in choice point into the same list.
Report MakeSheetsReport(const std::vector<SheetEntry>& sheets, const std::vector<PlannedJob>& jobs,
                        const plan::SheetChoice& choice, std::int32_t run, bool json, bool cuts) {
    // Depends on the choice alone: a message for one sheet leaves the status at 0 as long as
    // LeastPaper is set.
    const int status = choice.LeastPaper ? 0 : 1;
    // One stock entry is enough to give the object its "cheapest" key, null where no sheet was
    // chosen; without stock the key is absent.
    const bool priced = std::any_of(sheets.begin(), sheets.end(), [](const SheetEntry& entry) {
        return entry.Stock.has_value();
    });
    const auto index = [](const std::optional<std::size_t>& chosen) {
        return chosen ? nlohmann::ordered_json(*chosen) : nlohmann::ordered_json(nullptr);
    };
    if (json) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            const PlannedJob& job = jobs[i];
            nlohmann::ordered_json entry;
            if (sheets[i].Stock)
                entry["stock"] = *sheets[i].Stock;
            const auto* message = std::get_if<CalcMessage>(&job.Window);
            // MessageJson is not given the paper, as PlannedJson is, so the paper's keys are added
            // here first.
            if (message != nullptr)
                AddKeys(entry, PaperJson(sheets[i].Paper));
            const nlohmann::ordered_json said = message != nullptr
                                                    ? Read(MessageJson(*message))
                                                    : PlannedJson(sheets[i].Paper, job, cuts);
            // Plain assignment, unlike AddKeys: a key of the answer replaces the value already in
            // the entry, but keeps its place in the order.
            for (const auto& [key, value] : said.items())
                entry[key] = value;
            if (message != nullptr)
                entry["plan"] = nullptr;
            const auto perSheet = PerSheet(job);
            entry["sheets_for_run"] =
                perSheet ? nlohmann::ordered_json(plan::SheetsForRun(*perSheet, run))
                         : nlohmann::ordered_json(nullptr);
            list.push_back(std::move(entry));
        }
        nlohmann::ordered_json object;
        object["sheets"] = std::move(list);
        object["least_paper"] = index(choice.LeastPaper);
        object["fewest_sheets"] = index(choice.FewestSheets);
        if (priced)
            object["cheapest"] = index(choice.Cheapest);
        object["unproved"] = Unproved(jobs);
        return {object.dump() + "\n", {}, status};
    }

    std::string out;
    const auto line = [&out](std::string_view caption, const std::string& value) {
        out.append(caption).append(" ").append(value).append("\n");
    };
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const PlannedJob& job = jobs[i];
        if (i > 0)
            out.append("\n");
        line(calculator::CaptionSheet, SheetName(sheets[i]));
        if (const auto* message = std::get_if<CalcMessage>(&job.Window)) {
            out.append(message->Text).append("\n");
            continue;
        }
        out.append(ResultLines(std::get<CalcResults>(job.Window).Texts));
        // The press's figures give the sheets for the run themselves.
        const PlanText text = PlannedLines(job);
        out.append(text.Lines);
        // Unlike in MakePlannedReport, the message stays in the answer, under the sheet it belongs
        // to; the second string is left empty in this report.
        if (!text.Message.empty())
            out.append(text.Message).append("\n");
        if (cuts)
            out.append(CutLines(*job.Plan));
        if (const auto perSheet = PerSheet(job); perSheet && !job.Press)
            line(calculator::CaptionSheetsForRun,
                 std::to_string(plan::SheetsForRun(*perSheet, run)));
    }
    // LeastPaper stands for a choice having been made: FewestSheets is read without a check of its
    // own, so it must be set whenever LeastPaper is.
    if (choice.LeastPaper) {
        out.append("\n");
        line(calculator::CaptionLeastPaper, SheetName(sheets[*choice.LeastPaper]));
        line(calculator::CaptionFewestSheets, SheetName(sheets[*choice.FewestSheets]));
        if (choice.Cheapest)
            line(calculator::CaptionCheapest, SheetName(sheets[*choice.Cheapest]));
    }
    if (const std::vector<std::size_t> unproved = Unproved(jobs); !unproved.empty()) {
        std::string names;
        for (const std::size_t i : unproved)
            names.append(names.empty() ? "" : ", ").append(SheetName(sheets[i]));
        // Where LeastPaper is set, the blank line before the closing lines has already been
        // written; otherwise this one keeps the names apart from the last sheet.
        if (!choice.LeastPaper)
            out.append("\n");
        line(calculator::CaptionUnproved, names);
    }
    return {out, {}, status};
}

} // namespace vendaro::cli
