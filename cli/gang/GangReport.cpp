#include "GangReport.h"

#include "GangTexts.h"
#include "Texts.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace vendaro::cli {

namespace {

namespace words = vendaro::gang::texts;

// A length on the sheet in mm: a whole number where it is one, else with its tenths.
nlohmann::ordered_json Millimetres(plan::Tenths length) {
    if (length % plan::TenthsPerMm == 0)
        return length / plan::TenthsPerMm;
    return static_cast<double>(length) / plan::TenthsPerMm;
}

// A number of the answer with at most two decimals: a whole one as such.
nlohmann::ordered_json Rounded(double value) {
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
    if (text.back() == '0')
        text.pop_back();
    for (char& c : text)
        if (c == '.')
            c = ',';
    return text;
}

plan::SheetRect OnSheet(const GangOutcome& o, const plan::Rect& r) {
    return {o.Origin.X + r.X * plan::TenthsPerMm, o.Origin.Y + r.Y * plan::TenthsPerMm,
            r.Width * plan::TenthsPerMm, r.Height * plan::TenthsPerMm};
}

// The list's number of a job of the planner's request.
std::size_t ListJob(const GangOutcome& o, std::size_t requestJob) {
    for (std::size_t j = 0; j < o.InRequest.size(); ++j)
        if (o.InRequest[j] == requestJob)
            return j;
    return 0;
}

nlohmann::ordered_json LayoutJson(const GangOutcome& o, const gang::GangLayout& layout) {
    nlohmann::ordered_json perSheet = nlohmann::ordered_json::array();
    for (std::size_t j = 0; j < o.InRequest.size(); ++j)
        if (o.InRequest[j] && layout.Copies[*o.InRequest[j]] > 0)
            perSheet.push_back({{"job", j + 1}, {"copies", layout.Copies[*o.InRequest[j]]}});
    nlohmann::ordered_json copies = nlohmann::ordered_json::array();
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
    object["per_sheet"] = std::move(perSheet);
    object["copies"] = std::move(copies);
    return object;
}

nlohmann::ordered_json JobJson(const GangOutcome& o, std::size_t j) {
    const GangListJob& listed = o.List.Jobs[j];
    nlohmann::ordered_json object;
    object["job"] = j + 1;
    object["line"] = listed.Line;
    const auto message = JobMessage(o, j);
    const gang::GangJob& job = listed.Job;
    if (listed.Fault) {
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
        object["overs_accepted"] = job.OversAccepted;
        object["overs_beyond"] = orNull(answer.OversBeyond);
    }
    object["message"] =
        message ? nlohmann::ordered_json(std::string(*message)) : nlohmann::ordered_json(nullptr);
    nlohmann::ordered_json columns = nlohmann::ordered_json::object();
    for (const std::size_t cell : o.List.Other)
        columns[o.List.Header[cell]] = listed.Cells[cell];
    if (o.List.Cell[PdfCell] != GangList::Absent)
        columns[o.List.Header[o.List.Cell[PdfCell]]] = listed.Cells[o.List.Cell[PdfCell]];
    object["columns"] = std::move(columns);
    return object;
}

// Jobs named on one line of a picture's caption.
constexpr std::size_t CaptionJobs = 2;

std::string Line(std::string_view caption, const std::string& value) {
    return std::string(caption).append(" ").append(value).append("\n");
}

std::string TextAnswer(const GangOutcome& o) {
    const gang::GangPlan& p = o.Plan;
    std::string out;
    out += Line(words::CaptionSheets, std::to_string(p.Sheets));
    out += Line(words::CaptionLayouts, std::to_string(p.Layouts.size()));
    out += Line(words::CaptionCost, Text(p.Cost));
    out += Line(words::CaptionLowerBound, std::to_string(p.LowerBound));
    out += Line(words::CaptionGap, Text(gang::GapPercent(p)) + " %");
    for (std::size_t l = 0; l < p.Layouts.size(); ++l) {
        const gang::GangLayout& layout = p.Layouts[l];
        out.append(words::Layout)
            .append(" ")
            .append(std::to_string(l + 1))
            .append(words::LayoutSheets)
            .append(" ")
            .append(std::to_string(layout.Sheets))
            .append("\n");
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
    }
    for (std::size_t j = 0; j < o.List.Jobs.size(); ++j) {
        out.append(words::Job).append(" ").append(std::to_string(j + 1)).append(": ");
        if (const auto message = JobMessage(o, j)) {
            out.append(*message).append("\n");
            continue;
        }
        const gang::GangJobAnswer& answer = o.Plan.Jobs[*o.InRequest[j]];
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
    return out;
}

} // namespace

std::optional<std::string_view> JobMessage(const GangOutcome& o, std::size_t job) {
    if (o.List.Jobs[job].Fault)
        return o.List.Jobs[job].Fault;
    return o.Plan.Jobs[*o.InRequest[job]].Fault;
}

Report MakeGangReport(const GangOutcome& o, bool json) {
    int status = 0;
    for (std::size_t j = 0; j < o.List.Jobs.size(); ++j)
        if (JobMessage(o, j))
            status = 1;
    if (!json)
        return {TextAnswer(o), {}, status};
    const gang::GangPlan& p = o.Plan;
    nlohmann::ordered_json layouts = nlohmann::ordered_json::array();
    for (const gang::GangLayout& layout : p.Layouts)
        layouts.push_back(LayoutJson(o, layout));
    nlohmann::ordered_json jobs = nlohmann::ordered_json::array();
    for (std::size_t j = 0; j < o.List.Jobs.size(); ++j)
        jobs.push_back(JobJson(o, j));
    nlohmann::ordered_json gang;
    gang["layouts"] = std::move(layouts);
    gang["jobs"] = std::move(jobs);
    gang["sheets"] = p.Sheets;
    gang["layout_count"] = p.Layouts.size();
    gang["cost"] = Rounded(p.Cost);
    gang["lower_bound"] = p.LowerBound;
    gang["gap"] = Rounded(gang::GapPercent(p));
    gang["bound_settled"] = p.BoundSettled;
    gang["integer_settled"] = p.CostSettled;
    nlohmann::ordered_json object;
    object["gang"] = std::move(gang);
    return {object.dump() + "\n", {}, status};
}

std::vector<plan::SheetPicture> GangPictures(const GangOutcome& o) {
    std::vector<plan::SheetPicture> pictures;
    const gang::GangPlan& p = o.Plan;
    const plan::Tenths gapAcross = o.Request.Sheet.GapAcross * plan::TenthsPerMm;
    const plan::Tenths gapDown = o.Request.Sheet.GapDown * plan::TenthsPerMm;
    for (std::size_t l = 0; l < p.Layouts.size(); ++l) {
        const gang::GangLayout& layout = p.Layouts[l];
        plan::SheetPicture picture;
        picture.Sheet = o.Sheet;
        picture.Usable = OnSheet(o, {0, 0, o.Request.Sheet.Across, o.Request.Sheet.Down});
        for (const gang::PlacedCopy& copy : gang::PlaceCopies(o.Request, p, layout)) {
            const std::size_t job = ListJob(o, copy.Job);
            picture.Copies.push_back({OnSheet(o, copy.Trim), OnSheet(o, copy.Bleed), copy.Turned,
                                      std::to_string(job + 1), job});
        }
        // Each cut across the whole of its node, in the middle of the gap between its parts.
        const auto& nodes = layout.Tree.Nodes;
        const auto at = [&](std::int64_t mm) { return mm * plan::TenthsPerMm; };
        for (const gang::LayoutNode& node : nodes) {
            if (node.What == gang::LayoutNode::Kind::Block)
                continue;
            const gang::LayoutNode& first = nodes[node.First];
            const plan::Tenths x0 = o.Origin.X + at(node.X);
            const plan::Tenths y0 = o.Origin.Y + at(node.Y);
            if (node.What == gang::LayoutNode::Kind::LeftRight) {
                const plan::Tenths x = o.Origin.X + at(first.X + first.Across) - gapAcross / 2;
                picture.Cuts.push_back({{x, y0}, {x, y0 + at(node.Down) - gapDown}});
            } else {
                const plan::Tenths y = o.Origin.Y + at(first.Y + first.Down) - gapDown / 2;
                picture.Cuts.push_back({{x0, y}, {x0 + at(node.Across) - gapAcross, y}});
            }
        }
        const std::string title = std::string(words::Layout) + " " + std::to_string(l + 1) +
                                  std::string(words::LayoutSheets) + " " +
                                  std::to_string(layout.Sheets);
        picture.Title = title;
        picture.Caption.push_back(title);
        // Its jobs, a few to a line.
        std::string jobsLine;
        std::size_t onLine = 0;
        for (std::size_t j = 0; j < o.InRequest.size(); ++j)
            if (o.InRequest[j] && layout.Copies[*o.InRequest[j]] > 0) {
                if (onLine == CaptionJobs) {
                    picture.Caption.push_back(jobsLine);
                    jobsLine.clear();
                    onLine = 0;
                }
                ++onLine;
                const gang::GangJob& job = o.Request.Jobs[*o.InRequest[j]];
                jobsLine.append(jobsLine.empty() ? "" : "; ")
                    .append(words::Job)
                    .append(" ")
                    .append(std::to_string(j + 1))
                    .append(" (")
                    .append(std::to_string(job.Width))
                    .append("×")
                    .append(std::to_string(job.Height))
                    .append("): ")
                    .append(std::to_string(layout.Copies[*o.InRequest[j]]))
                    .append(vendaro::texts::Pieces);
            }
        if (!jobsLine.empty())
            picture.Caption.push_back(jobsLine);
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

} // namespace vendaro::cli
