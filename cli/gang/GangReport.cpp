/*
 * Renders a finished GangOutcome as text or as JSON. MakeGangReport picks the form and works out
 * the exit status, while GangText and GangObject each go through the layouts and then the list's
 * jobs, sharing the helpers for the cost and the cut tree so that both forms rest on the same
 * figures. Jobs are walked by their row in the list, and InRequest leads from there to the
 * planner's answer. GangParts brings the optional extras, with sheets indexed by layout and PDF
 * faults by row.
 */
#include "GangReport.h"

#include "CliTexts.h"
#include "CutReport.h"
#include "GangCuts.h"
#include "GangTexts.h"
#include "PressReport.h"
#include "Texts.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace vendaro::cli {

namespace {

namespace words = vendaro::gang::texts;
namespace calculator = vendaro::cli::texts;

// A length on the sheet in mm: a whole number where it is one, else with its tenths.
nlohmann::ordered_json Millimetres(plan::Tenths length) {
    // 2100 tenths give the integer 210, and 2105 give 210.5.
    if (length % plan::TenthsPerMm == 0)
        return length / plan::TenthsPerMm;
    return static_cast<double>(length) / plan::TenthsPerMm;
}

// A number of the answer with at most two decimals: a whole one as such.
nlohmann::ordered_json Rounded(double value) {
    // Rounding to whole hundredths first lets the test for a whole number see what will be shown:
    // 2.999 becomes 300 and is given as 3, while 2.346 becomes 235 and is given as 2.35.
    const double hundredths = std::round(value * 100);
    if (std::fmod(hundredths, 100) == 0)
        return static_cast<std::int64_t>(hundredths / 100);
    return hundredths / 100;
}

// The same for the text answer, with a decimal comma.
std::string Text(double value) {
    const double hundredths = std::round(value * 100);
    if (std::fmod(hundredths, 100) == 0)
        return std::to_string(static_cast<std::int64_t>(hundredths / 100));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", hundredths / 100);
    std::string text(buffer);
    // Two zero decimals were dealt with above, so there is at most one zero to drop: 2.50 becomes
    // 2.5, and then 2,5 with the comma.
    if (text.back() == '0')
        text.pop_back();
    for (char& c : text)
        if (c == '.')
            c = ',';
    return text;
}

// Only the corner is moved by Origin; the width and height are just scaled to tenths.
plan::SheetRect OnSheet(const GangOutcome& o, const plan::Rect& r) {
    return {o.Origin.X + r.X * plan::TenthsPerMm, o.Origin.Y + r.Y * plan::TenthsPerMm,
            r.Width * plan::TenthsPerMm, r.Height * plan::TenthsPerMm};
}

// Starts from the whole press sheet, margins included, and not from the usable area, with Origin
// saying where the layout lies on it. The text and the JSON both take their tree from here, so
// they describe the same cuts.
plan::CutTree TreeOf(const GangOutcome& o, const gang::GangLayout& layout) {
    return gang::LayoutCutTree(o.Request, o.Plan, layout,
                               {0, 0, plan::Tenths{o.Sheet.ShortSide} * plan::TenthsPerMm,
                                plan::Tenths{o.Sheet.LongSide} * plan::TenthsPerMm},
                               o.Origin);
}

// Narrows to 64 bits, so the caller asks first whether SheetsToPrint has a value, as it has none
// when the total does not fit.
std::string ToPrint(gang::CostUnits sheets) {
    return std::to_string(static_cast<std::int64_t>(sheets));
}

nlohmann::ordered_json LayoutJson(const GangOutcome& o, std::size_t l, const GangParts& parts) {
    const gang::GangLayout& layout = o.Plan.Layouts[l];
    nlohmann::ordered_json perSheet = nlohmann::ordered_json::array();
    // Goes by the list's rows to keep the list's order; the test of InRequest[j] comes first
    // because a row outside the request has no index to read.
    for (std::size_t j = 0; j < o.InRequest.size(); ++j)
        if (o.InRequest[j] && layout.Copies[*o.InRequest[j]] > 0)
            perSheet.push_back({{"job", j + 1}, {"copies", layout.Copies[*o.InRequest[j]]}});
    nlohmann::ordered_json copies = nlohmann::ordered_json::array();
    // Place and size are those of the trimmed copy; the bleed around it is not part of the answer.
    for (const gang::PlacedCopy& copy : gang::PlaceCopies(o.Request, o.Plan, layout)) {
        const plan::SheetRect trim = OnSheet(o, copy.Trim);
        copies.push_back({{"job", ListJob(o, copy.Job) + 1},
                          {"x", Millimetres(trim.X)},
                          {"y", Millimetres(trim.Y)},
                          {"width", Millimetres(trim.Width)},
                          {"height", Millimetres(trim.Height)},
                          {"turned", copy.Turned}});
    }
    nlohmann::ordered_json object;
    object["sheets"] = layout.Sheets;
    // Depends on the total, not on this layout: where the total passes 64 bits the key is left out
    // here, and the gang's own sheets_to_print is null.
    if (o.Losses && o.SheetsToPrint)
        object["sheets_to_print"] = static_cast<std::int64_t>(layout.SheetsToPrint);
    object["per_sheet"] = std::move(perSheet);
    object["copies"] = std::move(copies);
    if (parts.Cuts) {
        // TreeCutsJson gives text, so it is parsed again and its members are lifted one by one
        // into the layout's object, not nested under a key of their own.
        const auto cuts = nlohmann::ordered_json::parse(TreeCutsJson(TreeOf(o, layout)));
        for (const auto& [key, value] : cuts.items())
            object[key] = value;
        object["cuts_proved"] = false; // the layout's own tree, not the fewest strokes
    }
    if (parts.Sheets) {
        // Relies on one sheet per layout in the plan's order, as GangImposer::Write returns them.
        // An empty Output makes impose null, and impose_message then carries the reason.
        const LayoutSheet& sheet = (*parts.Sheets)[l];
        if (sheet.Output.empty())
            object["impose"] = nullptr;
        else
            object["impose"] = {
                {"output", sheet.Output}, {"sides", sheet.Sides}, {"marks", sheet.Marks}};
        object["impose_message"] = sheet.Message.empty() ? nlohmann::ordered_json(nullptr)
                                                         : nlohmann::ordered_json(sheet.Message);
    }
    return object;
}

// A row falls into one of three cases. Where its cells did not read, all its figures are null;
// where the planner left it out, its size, quantity and accepted overs stand but the printed
// figures are null; otherwise everything is given.
nlohmann::ordered_json JobJson(const GangOutcome& o, std::size_t j, const GangParts& parts) {
    const GangList& list = *o.List;
    const GangListJob& listed = list.Jobs[j];
    nlohmann::ordered_json object;
    object["job"] = j + 1;
    object["line"] = listed.Line;
    const auto message = JobMessage(o, j);
    const gang::GangJob& job = listed.Job;
    // Tested before InRequest[j] is followed, which has a value only for rows whose cells read.
    if (listed.Fault) {
        // Null rather than left out, so each job's object has these keys whether its row read or
        // not.
        for (const char* key :
             {"width", "height", "quantity", "printed", "overs", "overs_accepted", "overs_beyond"})
            object[key] = nullptr;
    } else {
        object["width"] = job.Width;
        object["height"] = job.Height;
        object["quantity"] = job.Quantity;
        const gang::GangJobAnswer& answer = o.Plan.Jobs[*o.InRequest[j]];
        const bool planned = !answer.Fault;
        const auto orNull = [&](std::int64_t v) {
            return planned ? nlohmann::ordered_json(v) : nlohmann::ordered_json(nullptr);
        };
        object["printed"] = orNull(answer.Printed);
        object["overs"] = orNull(answer.Overs);
        // Comes from the list and not from the planner's answer, so it stands for a job that was
        // left out too.
        object["overs_accepted"] = job.OversAccepted;
        object["overs_beyond"] = orNull(answer.OversBeyond);
    }
    object["message"] =
        message ? nlohmann::ordered_json(std::string(*message)) : nlohmann::ordered_json(nullptr);
    // Kept apart from message, because a job can have its place in the plan and still have no PDF
    // to draw from.
    if (parts.PdfFaults) {
        const std::string& fault = (*parts.PdfFaults)[j];
        object["pdf_message"] =
            fault.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(fault);
    }
    // Keyed by the headings as the list spells them. Where two other columns share a heading, the
    // later cell is the one kept.
    nlohmann::ordered_json columns = nlohmann::ordered_json::object();
    for (const std::size_t cell : list.Other)
        columns[list.Header[cell]] = listed.Cells[cell];
    // ReadHeader knows the pdf column and so does not put it in Other; it is added here by itself,
    // after the rest.
    if (list.Cell[PdfCell] != GangList::Absent)
        columns[list.Header[list.Cell[PdfCell]]] = listed.Cells[list.Cell[PdfCell]];
    object["columns"] = std::move(columns);
    return object;
}

std::string Line(std::string_view caption, const std::string& value) {
    return std::string(caption).append(" ").append(value).append("\n");
}

} // namespace

// In sheets without a price, in money with one. A priced cost that passes 64 bits gives an empty
// string, which GangTotalLines takes as the sign to leave the line out.
std::string CostText(const GangOutcome& o) {
    if (!o.Price)
        return Text(CostInSheets(o));
    return o.Cost ? plan::MoneyText(*o.Cost, ',') : std::string();
}

namespace {

// The JSON side of CostText, with null where that gives an empty string. The CostJson called here
// is the one that takes money; its text is parsed so that the cost goes in as a value and not as a
// quoted string.
nlohmann::ordered_json CostNumber(const GangOutcome& o) {
    if (!o.Price)
        return Rounded(CostInSheets(o));
    return o.Cost ? nlohmann::ordered_json::parse(CostJson(*o.Cost))
                  : nlohmann::ordered_json(nullptr);
}

} // namespace

// Dumps the same value that GangObject stores under cost, so the two cannot differ.
std::string CostJson(const GangOutcome& o) {
    return CostNumber(o).dump();
}

std::string GangTotalLines(const GangOutcome& o) {
    const gang::GangPlan& p = o.Plan;
    std::string out = Line(words::CaptionSheets, std::to_string(p.Sheets));
    if (o.Losses && o.SheetsToPrint)
        out += Line(calculator::CaptionSheetsToPrint, std::to_string(*o.SheetsToPrint));
    out += Line(words::CaptionLayouts, std::to_string(p.Layouts.size()));
    if (const std::string cost = CostText(o); !cost.empty())
        out += Line(o.Price ? words::CaptionMoneyCost : words::CaptionCost, cost);
    if (o.Cut) {
        out += Line(calculator::CaptionPerParent,
                    std::to_string(o.Cut->PerParent).append(vendaro::texts::Pieces));
        // A lie of Any gets no line, as there is no direction to name.
        if (o.Cut->Lie != plan::GrainRule::Any)
            out += Line(calculator::CaptionParentLie,
                        std::string(o.Cut->Lie == plan::GrainRule::Turned
                                        ? calculator::ParentLieTurned
                                        : calculator::ParentLieAsItStands));
        // May be missing although the cut is known; the lines on the cut then stand without it.
        if (o.ParentSheets)
            out += Line(calculator::CaptionParentSheets, std::to_string(*o.ParentSheets));
    }
    return out;
}

// Totals come first, then each layout with its jobs, then each job of the list with what it gets,
// and last the remarks that qualify the figures.
std::string GangText(const GangOutcome& o, const GangParts& parts) {
    const gang::GangPlan& p = o.Plan;
    std::string out = GangTotalLines(o);
    out += Line(words::CaptionLowerBound, std::to_string(p.LowerBound));
    out += Line(words::CaptionGap, Text(gang::GapPercent(p)) + " %");
    for (std::size_t l = 0; l < p.Layouts.size(); ++l) {
        const gang::GangLayout& layout = p.Layouts[l];
        out.append(words::Layout)
            .append(" ")
            .append(std::to_string(l + 1))
            .append(words::LayoutSheets)
            .append(" ")
            .append(std::to_string(layout.Sheets));
        // The same condition as for the total, so a layout shows sheets to print only where the
        // total line does.
        if (o.Losses && o.SheetsToPrint)
            out.append(words::LayoutSheetsToPrint)
                .append(" ")
                .append(ToPrint(layout.SheetsToPrint));
        out.append("\n");
        for (std::size_t j = 0; j < o.InRequest.size(); ++j)
            if (o.InRequest[j] && layout.Copies[*o.InRequest[j]] > 0)
                out.append("  ")
                    .append(words::Job)
                    .append(" ")
                    .append(std::to_string(j + 1))
                    .append(": ")
                    .append(std::to_string(layout.Copies[*o.InRequest[j]]))
                    .append(words::OnSheet)
                    .append("\n");
        if (parts.Cuts)
            out += TreeCutLines(TreeOf(o, layout), "  ");
        // A layout without a sheet simply lacks this line here; the reason is in the text that
        // GangImposer::Write adds to said.
        if (parts.Sheets && !(*parts.Sheets)[l].Output.empty())
            out.append("  ").append(Line(calculator::CaptionImposed, (*parts.Sheets)[l].Output));
    }
    for (std::size_t j = 0; j < o.List->Jobs.size(); ++j) {
        out.append(words::Job).append(" ").append(std::to_string(j + 1)).append(": ");
        // The message takes the place of the figures. It also guards the lines below, since a row
        // whose cells did not read has no index in InRequest to follow.
        if (const auto message = JobMessage(o, j)) {
            out.append(*message).append("\n");
            continue;
        }
        const gang::GangJobAnswer& answer = p.Jobs[*o.InRequest[j]];
        out.append(words::Printed)
            .append(" ")
            .append(std::to_string(answer.Printed))
            .append(vendaro::texts::Pieces)
            .append(words::Overs)
            .append(" ")
            .append(std::to_string(answer.Overs))
            .append(vendaro::texts::Pieces);
        if (answer.OversBeyond > 0)
            out.append(words::OversBeyond)
                .append(" ")
                .append(std::to_string(answer.OversBeyond))
                .append(vendaro::texts::Pieces);
        out.append("\n");
    }
    if (!p.BoundSettled)
        out.append(words::BoundNotProved).append("\n");
    if (!o.PressMessage.empty())
        out.append(o.PressMessage).append("\n");
    return out;
}

namespace {

// The keys of an ordered_json stay in the order they are first set, so moving an assignment here
// changes the order of the printed answer.
nlohmann::ordered_json GangObject(const GangOutcome& o, const GangParts& parts) {
    const gang::GangPlan& p = o.Plan;
    nlohmann::ordered_json layouts = nlohmann::ordered_json::array();
    for (std::size_t l = 0; l < p.Layouts.size(); ++l)
        layouts.push_back(LayoutJson(o, l, parts));
    nlohmann::ordered_json jobs = nlohmann::ordered_json::array();
    for (std::size_t j = 0; j < o.List->Jobs.size(); ++j)
        jobs.push_back(JobJson(o, j, parts));
    nlohmann::ordered_json gang;
    gang["layouts"] = std::move(layouts);
    gang["jobs"] = std::move(jobs);
    gang["sheets"] = p.Sheets;
    // Absent when no losses were asked for, and null when they were but the total passes 64 bits.
    if (o.Losses)
        gang["sheets_to_print"] = o.SheetsToPrint ? nlohmann::ordered_json(*o.SheetsToPrint)
                                                  : nlohmann::ordered_json(nullptr);
    gang["layout_count"] = p.Layouts.size();
    gang["cost"] = CostNumber(o);
    if (o.Stock) {
        // Reads the price without a test of its own, so an outcome that names a stock must have
        // its price set as well.
        gang["stock"] = *o.Stock;
        gang["price"] = nlohmann::ordered_json::parse(CostJson(*o.Price));
    }
    if (o.Cut) {
        // Filled with only the cut and the number of parent sheets, because just the parent member
        // of what PressJson writes is taken; this gives the parent the same form as in PressJson's
        // own answer.
        plan::PressFigures press;
        press.Cut = o.Cut;
        press.ParentSheets = o.ParentSheets;
        gang["parent"] = nlohmann::ordered_json::parse(PressJson(press))["parent"];
    }
    gang["lower_bound"] = p.LowerBound;
    gang["gap"] = Rounded(gang::GapPercent(p));
    gang["bound_settled"] = p.BoundSettled;
    // The key is named otherwise than the field: it reports CostSettled.
    gang["integer_settled"] = p.CostSettled;
    if (!o.PressMessage.empty())
        gang["message"] = std::string(o.PressMessage);
    return gang;
}

} // namespace

// The bare object on one line, without the outer "gang" key and the line end that MakeGangReport
// adds.
std::string GangJson(const GangOutcome& o, const GangParts& parts) {
    return GangObject(o, parts).dump();
}

Report MakeGangReport(const GangOutcome& o, bool json, const GangParts& parts) {
    // Status 1 means that an answer is given but not a complete one: a press figure is missing or
    // some job has a message. PDF faults and sheets that were not written, which come in through
    // parts, do not change it.
    int status = o.PressMessage.empty() ? 0 : 1;
    for (std::size_t j = 0; j < o.List->Jobs.size(); ++j)
        if (JobMessage(o, j))
            status = 1;
    if (!json)
        return {GangText(o, parts), {}, status};
    nlohmann::ordered_json object;
    object["gang"] = GangObject(o, parts);
    return {object.dump() + "\n", {}, status};
}

} // namespace vendaro::cli
