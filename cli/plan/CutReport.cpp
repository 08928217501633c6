/*
 * Writes the strokes of a cut tree as JSON keys with their end points, or as numbered lines for a
 * cutter. CutsJson and CutLines take the tree from a planned sheet and add whether its cuts are
 * proved the fewest; TreeCutsJson and TreeCutLines take a tree as it is. Both pairs share
 * AddTreeCuts and ProgramLines, which first ask whether the copies lie on the paper, then how many
 * strokes there are, and only then build the list of strokes.
 */
#include "CutReport.h"

#include "CutProgram.h"
#include "CutTexts.h"
#include "CutTree.h"
#include "Texts.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace vendaro::cli {

namespace {

namespace cut = vendaro::plan::texts;
using plan::Tenths;
using plan::TenthsPerMm;

// An integer where the length divides evenly: 30 tenths give 3 and not 3.0, while 25 give 2.5.
nlohmann::ordered_json Millimetres(Tenths length) {
    if (length % TenthsPerMm == 0)
        return length / TenthsPerMm;
    return static_cast<double>(length) / TenthsPerMm;
}

// A length for the text: whole millimetres, or with its tenth after a decimal comma.
std::string Text(Tenths length) {
    std::string text = std::to_string(length / TenthsPerMm);
    if (length % TenthsPerMm != 0)
        text.append(",").append(std::to_string(length % TenthsPerMm));
    return text;
}

// One stroke as a cutter reads it.
std::string Line(std::size_t number, const plan::Stroke& s) {
    std::string line = std::string(cut::CutStroke) + " " + std::to_string(number) + ": ";
    // TakenUp counts from 0 and the text from 1, so a stored 2 prints as 3.
    if (s.TakenUp)
        line.append(cut::CutTakeUp).append(" ").append(std::to_string(*s.TakenUp + 1)).append(", ");
    if (s.Turning == plan::Turn::Quarter)
        line.append(cut::CutQuarterTurn).append(", ");
    else if (s.Turning == plan::Turn::Half)
        line.append(cut::CutHalfTurn).append(", ");
    line.append(Text(s.Gauge)).append(" ").append(cut::CutFromGauge).append(", ");
    // With the gauge at the left or right edge the stroke runs down, so the thickness of the waste
    // strip is its width; otherwise it is its height.
    const bool down = s.Edge == plan::GaugeEdge::Left || s.Edge == plan::GaugeEdge::Right;
    switch (s.What) {
    case plan::Removed::Waste:
        line.append(cut::CutOffWaste)
            .append(" ")
            .append(Text(down ? s.Off.Width : s.Off.Height))
            .append(" ")
            .append(cut::Millimetres);
        break;
    case plan::Removed::Copy:
        line.append(cut::CutOffCopy);
        break;
    case plan::Removed::Piece:
        line.append(cut::CutOffPiece)
            .append(" ")
            .append(Text(s.Off.Width))
            .append(" × ")
            .append(Text(s.Off.Height))
            .append(" ")
            .append(cut::Millimetres)
            .append(vendaro::texts::PiecesOpen)
            .append(std::to_string(s.OffCopies))
            .append(vendaro::texts::PiecesClose)
            .append(", ")
            .append(cut::CutSetAside);
        break;
    }
    return line.append(".\n");
}

} // namespace

namespace {

// "cuts" and "cut_count" of a tree into the object.
void AddTreeCuts(nlohmann::ordered_json& object, const plan::CutTree& tree) {
    if (!plan::OnPaper(tree)) {
        object["cuts"] = nullptr;
        object["cut_count"] = nullptr;
        return;
    }
    // Counted before CutStrokes runs, so a program too long to list is never built. The limit
    // itself is still listed: 100000 strokes are, 100001 are only counted.
    const std::int64_t count = plan::StrokeCount(tree);
    if (count > MaxListedStrokes) {
        object["cuts"] = nullptr;
    } else {
        // Starts as an array, so that a tree without strokes gives [] and not null, which stands
        // for strokes that are not given.
        nlohmann::ordered_json cuts = nlohmann::ordered_json::array();
        for (const plan::Stroke& s : plan::CutStrokes(tree))
            cuts.push_back({{"from", {Millimetres(s.From.X), Millimetres(s.From.Y)}},
                            {"to", {Millimetres(s.To.X), Millimetres(s.To.Y)}}});
        object["cuts"] = std::move(cuts);
    }
    object["cut_count"] = count;
}

// The program's lines, each after `indent`; `notProved`: the sentence after the count.
std::string ProgramLines(const plan::CutTree& tree, std::string_view indent, bool notProved) {
    const std::string lead(indent);
    if (!plan::OnPaper(tree))
        return lead + std::string(cut::CutsOffSheet) + "\n";
    const std::int64_t count = plan::StrokeCount(tree);
    std::string text =
        lead + std::string(cut::CaptionPlanCuts) + " " + std::to_string(count) + "\n";
    if (notProved)
        text.append(lead).append(cut::CutsNotProved).append("\n");
    if (count > MaxListedStrokes)
        return text.append(lead).append(cut::CutsNotListed).append("\n");
    const std::vector<plan::Stroke> strokes = plan::CutStrokes(tree);
    for (std::size_t i = 0; i < strokes.size(); ++i)
        text.append(lead).append(Line(i + 1, strokes[i]));
    return text;
}

} // namespace

std::string CutsJson(const PlanOutcome& outcome) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    const auto* planned = std::get_if<plan::SheetPlan>(&outcome);
    // The empty object adds nothing when its keys are merged into the plan's.
    if (planned == nullptr)
        return object.dump();
    AddTreeCuts(object, plan::CutTreeOf(*planned));
    object["cuts_proved"] = planned->Layout.FewestCuts;
    return object.dump();
}

std::string TreeCutsJson(const plan::CutTree& tree) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    AddTreeCuts(object, tree);
    return object.dump();
}

std::string CutLines(const PlanOutcome& outcome) {
    const auto* planned = std::get_if<plan::SheetPlan>(&outcome);
    // A plan of no copies gets no lines, though CutsJson still gives its keys.
    if (planned == nullptr || planned->Layout.Count == 0)
        return {};
    return ProgramLines(plan::CutTreeOf(*planned), "", !planned->Layout.FewestCuts);
}

std::string TreeCutLines(const plan::CutTree& tree, std::string_view indent) {
    if (tree.Nodes.empty())
        return {};
    // Here false only leaves the sentence out; it does not mean that the strokes are proved the
    // fewest.
    return ProgramLines(tree, indent, false);
}

} // namespace vendaro::cli
