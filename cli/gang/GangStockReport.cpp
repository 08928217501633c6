/*
 * Compares the outcomes of a gang on a stock's sheets and builds the answer from them.
 * CheapestSheet picks an index, and MakeStockReport then gives a short account of each sheet, as a
 * JSON entry or a block of text, along with the full answer of the chosen one. The setups, the
 * outcomes and that index go together by position, so the two lists must have the same length and
 * order. An outcome that is only a message still gets its entry.
 */
#include "GangStockReport.h"

#include "CliTexts.h"
#include "GangTexts.h"
#include "PressReport.h"

#include <nlohmann/json.hpp>

namespace vendaro::cli {

namespace {

namespace words = vendaro::gang::texts;
namespace calculator = vendaro::cli::texts;

// The short side comes first, as in "Name (700x1000)".
std::string SheetName(const GangSheetSetup& sheet) {
    return sheet.Stock.value_or("") + " (" + std::to_string(sheet.Sheet.ShortSide) + "x" +
           std::to_string(sheet.Sheet.LongSide) + ")";
}

// The jobs the sheet leaves out, with their planner's messages (the cells' own faults are
// the same on every sheet: the cheapest's answer gives them).
std::string LeftOut(const GangOutcome& o) {
    std::string out;
    // InRequest may be dereferenced only after the Fault test, as PlanGangOn leaves it empty for a
    // job with a fault of its own. The number printed is the place in the list, not in the
    // request: with job 2 unreadable, job 3 is looked up at index 1 but still named 3.
    for (std::size_t j = 0; j < o.List->Jobs.size(); ++j)
        if (!o.List->Jobs[j].Fault)
            if (const auto fault = o.Plan.Jobs[*o.InRequest[j]].Fault)
                out.append(words::Job)
                    .append(" ")
                    .append(std::to_string(j + 1))
                    .append(": ")
                    .append(*fault)
                    .append("\n");
    return out;
}

// Both branches fill the same keys, so a reader finds each key on a sheet without a plan too, with
// null for its figures.
nlohmann::ordered_json EntryJson(const GangSheetSetup& sheet, const GangOnSheet& outcome) {
    nlohmann::ordered_json entry;
    entry["stock"] = sheet.Stock.value_or("");
    entry["width"] = sheet.Sheet.ShortSide;
    entry["height"] = sheet.Sheet.LongSide;
    // CostJson gives a number's text; parsing it puts a number in the entry rather than a string.
    entry["price"] = sheet.Price ? nlohmann::ordered_json::parse(CostJson(*sheet.Price))
                                 : nlohmann::ordered_json(nullptr);
    const auto* o = std::get_if<GangOutcome>(&outcome);
    if (o == nullptr) {
        for (const char* key :
             {"sheets", "sheets_to_print", "layout_count", "cost", "lower_bound", "parent"})
            entry[key] = nullptr;
        entry["takes_every_job"] = false;
        entry["message"] = std::string(std::get<std::string_view>(outcome));
        return entry;
    }
    // The gang's whole object is built just to take its parent from it, so no parts are passed.
    const nlohmann::ordered_json gang = nlohmann::ordered_json::parse(GangJson(*o, {}));
    entry["sheets"] = o->Plan.Sheets;
    entry["sheets_to_print"] = o->SheetsToPrint ? nlohmann::ordered_json(*o->SheetsToPrint)
                                                : nlohmann::ordered_json(nullptr);
    entry["layout_count"] = o->Plan.Layouts.size();
    entry["cost"] = nlohmann::ordered_json::parse(CostJson(*o));
    entry["lower_bound"] = o->Plan.LowerBound;
    // The key is looked for first, as reading a missing key of a const JSON object is undefined.
    entry["parent"] = gang.contains("parent") ? gang["parent"] : nlohmann::ordered_json(nullptr);
    entry["takes_every_job"] = TakesEveryJob(*o);
    entry["message"] = o->PressMessage.empty()
                           ? nlohmann::ordered_json(nullptr)
                           : nlohmann::ordered_json(std::string(o->PressMessage));
    return entry;
}

} // namespace

// A sheet without a money cost, such as one whose figures are out of range, cannot be chosen even
// if it takes every job.
std::optional<std::size_t> CheapestSheet(const std::vector<GangOnSheet>& outcomes) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const auto* o = std::get_if<GangOutcome>(&outcomes[i]);
        if (o == nullptr || !TakesEveryJob(*o) || !o->Cost)
            continue;
        // Millionths compare rightly whatever decimals each cost is shown with. On a tie the
        // earlier sheet stays: costs of 120, 95 and 95 give index 1.
        if (!best || o->Cost->Millionths < std::get<GangOutcome>(outcomes[*best]).Cost->Millionths)
            best = i;
    }
    return best;
}

// Cheapest must be empty or the index of an outcome that holds a plan, as CheapestSheet returns
// it; a message there would make std::get throw.
Report MakeStockReport(const std::vector<GangSheetSetup>& sheets,
                       const std::vector<GangOnSheet>& outcomes,
                       std::optional<std::size_t> cheapest, bool json, const GangParts& parts) {
    const GangOutcome* chosen = cheapest ? &std::get<GangOutcome>(outcomes[*cheapest]) : nullptr;
    Report report;
    if (chosen != nullptr)
        report = MakeGangReport(*chosen, json, parts);
    // With no sheet chosen the status is 1; otherwise the chosen sheet's own status stands, so a
    // job's message still shows in it.
    report.ExitStatus = chosen != nullptr ? report.ExitStatus : 1;
    if (json) {
        nlohmann::ordered_json object;
        // For JSON the chosen gang is built anew inside the larger object, and the text
        // MakeGangReport left in Stdout is overwritten.
        object["gang"] = chosen != nullptr ? nlohmann::ordered_json::parse(GangJson(*chosen, parts))
                                           : nlohmann::ordered_json(nullptr);
        nlohmann::ordered_json stock = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < sheets.size(); ++i)
            stock.push_back(EntryJson(sheets[i], outcomes[i]));
        object["stock"] = std::move(stock);
        // The index counts from 0 into the "stock" array, unlike the jobs, which are numbered from
        // 1.
        object["cheapest"] =
            cheapest ? nlohmann::ordered_json(*cheapest) : nlohmann::ordered_json(nullptr);
        report.Stdout = object.dump() + "\n";
        return report;
    }
    std::string out;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        out.append(calculator::CaptionSheet).append(" ").append(SheetName(sheets[i])).append("\n");
        if (const auto* message = std::get_if<std::string_view>(&outcomes[i])) {
            out.append(*message).append("\n\n");
            continue;
        }
        const GangOutcome& o = std::get<GangOutcome>(outcomes[i]);
        // A sheet that was planned but leaves jobs out still shows its totals, followed by the
        // reason for each such job.
        out.append(GangTotalLines(o)).append(LeftOut(o));
        if (!o.PressMessage.empty())
            out.append(o.PressMessage).append("\n");
        out.append("\n");
    }
    if (chosen == nullptr)
        out.append(words::NoSheetTakesEveryJob).append("\n");
    else
        out.append(calculator::CaptionCheapest)
            .append(" ")
            .append(SheetName(sheets[*cheapest]))
            .append("\n")
            .append(report.Stdout);
    // Stdout is replaced only at the end, as the chosen sheet's answer has just been read from it.
    report.Stdout = std::move(out);
    return report;
}

} // namespace vendaro::cli
