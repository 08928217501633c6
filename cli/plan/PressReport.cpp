/*
 * Turns the press's figures, a paper cost and the wide counts into captioned lines for a text
 * answer or compact JSON text. The two forms differ on a missing figure: the text skips its line,
 * while the JSON keeps the key. Both JSON costs, alone and among the figures, go through
 * CostValue, so the same amount reads the same in each.
 */
#include "PressReport.h"

#include "CliTexts.h"
#include "Texts.h"

#include <nlohmann/json.hpp>

namespace vendaro::cli {

namespace {

namespace window = vendaro::texts;
namespace calculator = vendaro::cli::texts;

// Tests whether the figure is there, not its value: 0 stays 0, and only an absent figure becomes
// null.
nlohmann::ordered_json OrNull(const std::optional<std::int64_t>& figure) {
    return figure ? nlohmann::ordered_json(*figure) : nlohmann::ordered_json(nullptr);
}

// Where the grain is free, the press sheets lie either way and there is nothing to say.
nlohmann::ordered_json TurnedJson(plan::GrainRule lie) {
    if (lie == plan::GrainRule::Any)
        return nullptr;
    // A boolean once the grain is set: true for Turned, false otherwise.
    return lie == plan::GrainRule::Turned;
}

// The remainder is taken on whole millionths, so the test is exact: 5000000 gives the integer 5,
// while 5250000 goes to MoneyValue. A floating-point 5 would be dumped as 5.0.
nlohmann::ordered_json CostValue(const plan::Money& cost) {
    if (cost.Millionths % 1'000'000 == 0)
        return cost.Millionths / 1'000'000;
    return plan::MoneyValue(cost);
}

} // namespace

std::string CostJson(const plan::Money& cost) {
    return CostValue(cost).dump();
}

std::string PressLines(const plan::PressFigures& figures, bool withSheetsForRun) {
    std::string out;
    const auto line = [&out](std::string_view caption, const std::string& value) {
        out.append(caption).append(" ").append(value).append("\n");
    };
    if (withSheetsForRun && figures.SheetsForRun)
        line(calculator::CaptionSheetsForRun, std::to_string(*figures.SheetsForRun));
    if (figures.SheetsToPrint)
        line(calculator::CaptionSheetsToPrint, std::to_string(*figures.SheetsToPrint));
    if (figures.Cut) {
        line(calculator::CaptionPerParent,
             std::to_string(figures.Cut->PerParent).append(window::Pieces));
        if (figures.Cut->Lie != plan::GrainRule::Any)
            line(calculator::CaptionParentLie,
                 std::string(figures.Cut->Lie == plan::GrainRule::Turned
                                 ? calculator::ParentLieTurned
                                 : calculator::ParentLieAsItStands));
        // Nested under the cut: without one there is no parent for this number to count.
        if (figures.ParentSheets)
            line(calculator::CaptionParentSheets, std::to_string(*figures.ParentSheets));
    }
    if (figures.Cost)
        line(calculator::CaptionCost, plan::MoneyText(*figures.Cost, ','));
    return out;
}

std::string PressJson(const plan::PressFigures& figures) {
    // ordered_json keeps the keys in the order they are assigned below; the plain json type would
    // sort them by name.
    nlohmann::ordered_json plan;
    plan["sheets_for_run"] = OrNull(figures.SheetsForRun);
    plan["sheets_to_print"] = OrNull(figures.SheetsToPrint);
    // A braced list of pairs that each start with a string is read by the library as an object,
    // not as an array of arrays.
    if (figures.Cut)
        plan["parent"] = {{"width", figures.Cut->Parent.ShortSide},
                          {"height", figures.Cut->Parent.LongSide},
                          {"per_parent", figures.Cut->PerParent},
                          {"parent_sheets", OrNull(figures.ParentSheets)},
                          {"turned", TurnedJson(figures.Cut->Lie)}};
    else
        plan["parent"] = nullptr;
    plan["cost"] = figures.Cost ? CostValue(*figures.Cost) : nlohmann::ordered_json(nullptr);
    // The one key that may be absent; the others are set on every path.
    if (!figures.Message.empty())
        plan["message"] = std::string(figures.Message);
    return plan.dump();
}

std::string WideCountLines(const plan::WideCounts& counts) {
    return std::string(calculator::CaptionWidePortrait)
        .append(" ")
        .append(std::to_string(counts.Portrait))
        .append(window::Pieces)
        .append("\n")
        .append(calculator::CaptionWideLandscape)
        .append(" ")
        .append(std::to_string(counts.Landscape))
        .append(window::Pieces)
        .append("\n");
}

std::string WideCountsJson(const plan::WideCounts& counts) {
    return nlohmann::ordered_json{{"portrait", counts.Portrait}, {"landscape", counts.Landscape}}
        .dump();
}

} // namespace vendaro::cli
