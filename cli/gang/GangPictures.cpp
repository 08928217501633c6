/*
 * Builds one picture per layout from the finished outcome, with every length in tenths of a
 * millimetre on the whole sheet. Copies and cuts arrive in millimetres from the usable area's
 * corner and are scaled, then moved by Origin. Two sorts of cut lines can go in: the strokes of
 * the cut program when they are asked for, and in either case one line for each cut of the
 * layout's tree. The caption is finished last, because its closing line counts the strokes.
 */
#include "GangPictures.h"

#include "CutProgram.h"
#include "CutTexts.h"
#include "GangCuts.h"
#include "GangTexts.h"
#include "Texts.h"

namespace vendaro::cli {

namespace {

namespace words = vendaro::gang::texts;

// Jobs named on one line of a picture's caption.
constexpr std::size_t CaptionJobs = 2;

// Origin is in tenths already, so only the rectangle is scaled: a Y of 30 mm under an Origin.Y of
// 100 lies at 100 + 300 = 400.
plan::SheetRect OnSheet(const GangOutcome& o, const plan::Rect& r) {
    return {o.Origin.X + r.X * plan::TenthsPerMm, o.Origin.Y + r.Y * plan::TenthsPerMm,
            r.Width * plan::TenthsPerMm, r.Height * plan::TenthsPerMm};
}

} // namespace

std::vector<plan::SheetPicture> GangPictures(const GangOutcome& o, bool cuts) {
    std::vector<plan::SheetPicture> pictures;
    const gang::GangPlan& p = o.Plan;
    // In tenths, half a gap of whole millimetres stays exact: 3 mm is 30, and its half 15, where
    // whole millimetres could not hold 1.5.
    const plan::Tenths gapAcross = o.Request.Sheet.GapAcross * plan::TenthsPerMm;
    const plan::Tenths gapDown = o.Request.Sheet.GapDown * plan::TenthsPerMm;
    const plan::Tenths sheetWidth = plan::Tenths{o.Sheet.ShortSide} * plan::TenthsPerMm;
    const plan::Tenths sheetHeight = plan::Tenths{o.Sheet.LongSide} * plan::TenthsPerMm;
    for (std::size_t l = 0; l < p.Layouts.size(); ++l) {
        const gang::GangLayout& layout = p.Layouts[l];
        plan::SheetPicture picture;
        picture.Sheet = o.Sheet;
        picture.Usable = OnSheet(o, {0, 0, o.Request.Sheet.Across, o.Request.Sheet.Down});
        for (const gang::PlacedCopy& copy : gang::PlaceCopies(o.Request, p, layout)) {
            const std::size_t job = ListJob(o, copy.Job);
            // Both the label and the index come from the list's row, not the request's, so a job
            // keeps its number on every layout even where rows above it were not planned.
            picture.Copies.push_back({OnSheet(o, copy.Trim), OnSheet(o, copy.Bleed), copy.Turned,
                                      std::to_string(job + 1), job});
        }
        if (cuts) {
            const plan::CutTree tree = gang::LayoutCutTree(
                o.Request, p, layout, {0, 0, sheetWidth, sheetHeight}, o.Origin);
            // A tree that does not pass OnPaper gives no strokes; the picture then has only the
            // cuts added below, and its caption no line of strokes.
            if (plan::OnPaper(tree))
                picture.Strokes = plan::CutStrokes(tree);
        }
        // Where there are no strokes, each cut across the whole of its node, in the middle of
        // the gap between its parts.
        const auto& nodes = layout.Tree.Nodes;
        const auto at = [&](std::int64_t mm) { return mm * plan::TenthsPerMm; };
        for (const gang::LayoutNode& node : nodes) {
            // A Block has no cut inside it, and First is followed only for nodes that are divided.
            if (node.What == gang::LayoutNode::Kind::Block)
                continue;
            const gang::LayoutNode& first = nodes[node.First];
            const plan::Tenths x0 = o.Origin.X + at(node.X);
            const plan::Tenths y0 = o.Origin.Y + at(node.Y);
            if (node.What == gang::LayoutNode::Kind::LeftRight) {
                // The first part's extent includes the gap after it, so half a gap back from its
                // end is the gap's middle. With Origin.X 50, a first part at 0 and 104 mm across
                // and a gap of 4 mm, the trailing gap runs from 1050 to 1090, and the cut falls at
                // 50 + 1040 - 20 = 1070.
                const plan::Tenths x = o.Origin.X + at(first.X + first.Across) - gapAcross / 2;
                // The node's own extent ends with a gap as well, which is taken off so that the
                // line stops at the last copy's edge.
                picture.Cuts.push_back({{x, y0}, {x, y0 + at(node.Down) - gapDown}});
            } else {
                // The same with the axes exchanged: the cut lies half of gapDown above the end of
                // the first part and runs across the node, less its trailing gapAcross.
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
                // A full line is put away only when another job needs room, so no empty line can
                // follow: three jobs give a line of two and, after the loop, a line of one.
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
        if (!picture.Strokes.empty())
            picture.Caption.push_back(std::string(plan::texts::CaptionPlanCuts) + " " +
                                      std::to_string(picture.Strokes.size()));
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

} // namespace vendaro::cli
