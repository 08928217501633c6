/*
 * Writes a planned sheet as SVG text, appended piece by piece to one string that the drawing
 * helpers share. Coordinates are whole Tenths with the sheet's top left corner at 0, 0, and line
 * width, padding and caption size all follow from the sheet's size. SVG paints later elements over
 * earlier ones, so the order of the calls matters: sheet, copies, cuts, then the caption. Some
 * appends leave a tag or a group open for a later one to close, so they cannot be reordered on
 * their own.
 */
#include "PlanSvg.h"

#include "CutProgram.h"
#include "CutTexts.h"
#include "CutTree.h"
#include "PlanTexts.h"
#include "SheetCopies.h"
#include "SvgDrawing.h"
#include "Texts.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace vendaro::plan {

namespace {

using namespace svg;

constexpr std::string_view UprightFill = "#cfe2f3";
constexpr std::string_view UprightStroke = "#3d6fb4";
constexpr std::string_view TurnedFill = "#d9ead3";
constexpr std::string_view TurnedStroke = "#4f8a3c";

// Outlines and fills one rectangle by orientation. The first Write stops inside the fill
// attribute, since its placeholders take numbers; the colours follow as plain text, and the second
// Write closes the tag.
void CopyRect(std::string& out, const Box& box, bool turned, Tenths line) {
    Write(out, R"(<rect x="@" y="@" width="@" height="@" fill=")",
          {box.x, box.y, box.width, box.height});
    out += std::string(turned ? TurnedFill : UprightFill) + "\" stroke=\"" +
           std::string(turned ? TurnedStroke : UprightStroke) + "\"";
    Write(out, R"( stroke-width="@"/>)", {line});
}

// Each copy where CopiesOnSheet puts it, or above MaxDrawnCopies each block as one rectangle
// from its first copy's bleed box to its last one's.
void DrawCopies(std::string& out, const SheetPlan& planned, Tenths line) {
    const Plan& plan = planned.Layout;
    // Exactly 5000 copies are still drawn one by one; 5001 go block by block.
    if (plan.Count > MaxDrawnCopies) {
        for (const Block& block : plan.Blocks) {
            const Box a = Drawn(OnSheet(planned, PlaceCopy(planned.Job, block, 0, 0).Bleed));
            // Column and row indexes start at 0, so the last copy is at Columns - 1, Rows - 1. In
            // a block of one copy both boxes are the same and the rectangle keeps that copy's
            // size.
            const Box b = Drawn(OnSheet(
                planned, PlaceCopy(planned.Job, block, block.Columns - 1, block.Rows - 1).Bleed));
            const Box all{a.x, a.y, b.x + b.width - a.x, b.y + b.height - a.y};
            out += R"(<g class="block">)";
            CopyRect(out, all, block.Turned, line);
            Mark(out, CopyFrame(all, block.Turned),
                 std::to_string(block.Columns) + " × " + std::to_string(block.Rows));
            out += "</g>\n";
        }
        return;
    }
    const bool bleed = planned.Job.Options.Bleed > 0;
    std::int64_t number = 0;
    for (const SheetCopy& copy : CopiesOnSheet(planned)) {
        out += R"(<g class="copy">)";
        if (bleed) {
            // Painted before the trim rectangle, which then covers its middle and leaves the bleed
            // showing as a rim.
            const Box b = Drawn(copy.Bleed);
            Write(out, R"(<rect x="@" y="@" width="@" height="@" fill=")",
                  {b.x, b.y, b.width, b.height});
            out += std::string(BleedFill) + "\"/>";
        }
        const Box c = Drawn(copy.Trim);
        CopyRect(out, c, copy.Turned, line);
        Mark(out, CopyFrame(c, copy.Turned), std::to_string(++number));
        out += "</g>\n";
    }
}

// Each cut across the whole of the node it cuts, in the middle of the gap between its parts.
void DrawCuts(std::string& out, const SheetPlan& planned) {
    const Plan& plan = planned.Layout;
    for (const PlanNode& node : plan.Nodes) {
        // A block is a leaf: ToPlan sets First and Second for the two cut kinds alone, so they
        // must not be followed here.
        if (node.What == PlanNode::Kind::Block)
            continue;
        const Box area = Drawn(OnSheet(planned, node.Area));
        const Box first = Drawn(OnSheet(planned, plan.Nodes[node.First].Area));
        const Box second = Drawn(OnSheet(planned, plan.Nodes[node.Second].Area));
        if (node.What == PlanNode::Kind::LeftRight) {
            // ToPlan takes the gap off each node's Area, so first ends where the gap begins: an
            // end at 1000 and a start at 1040 put the line at 1020. With no gap the two edges meet
            // and the line runs along them.
            const Tenths x = (first.x + first.width + second.x) / 2;
            Write(out, R"(<line x1="@" y1="@" x2="@" y2="@"/>)",
                  {x, area.y, x, area.y + area.height});
        } else {
            const Tenths y = (first.y + first.height + second.y) / 2;
            Write(out, R"(<line x1="@" y1="@" x2="@" y2="@"/>)",
                  {area.x, y, area.x + area.width, y});
        }
        out += "\n";
    }
}

// "Лист: W × H мм; макет: w × h мм;" and "на листе: N шт.; резов: S." under the sheet.
void DrawCaption(std::string& out, const SheetPlan& planned, std::int64_t strokes, Tenths x,
                 Tenths y, Tenths size) {
    const auto mm = [](std::int64_t v) { return std::to_string(v); };
    const std::string first =
        std::string(texts::CaptionSheet) + " " + mm(planned.Sheet.ShortSide) + " × " +
        mm(planned.Sheet.LongSide) + " " + std::string(texts::Millimetres) + "; " +
        std::string(texts::CaptionCopy) + " " + mm(planned.Job.Width) + " × " +
        mm(planned.Job.Height) + " " + std::string(texts::Millimetres) + ";";
    // Plain texts means vendaro::plan::texts in this namespace, so Pieces needs its full name.
    const std::string second = std::string(texts::CaptionCount) + " " + mm(planned.Layout.Count) +
                               std::string(vendaro::texts::Pieces) + "; " +
                               std::string(texts::CaptionStrokes) + " " + mm(strokes) + ".";
    Write(out, R"(<g class="caption" font-size="@" text-anchor="start" fill="#000000">)", {size});
    Write(out, R"(<text x="@" y="@">)", {x, y + size});
    out += first + "</text>";
    // The baselines lie 1 and 2.3 text sizes below y: at size 250 that is y + 250 and y + 575,
    // inside the 2.8 sizes (700) that PlanSvg adds to the view for them.
    Write(out, R"(<text x="@" y="@">)", {x, y + size * 23 / 10});
    out += second + "</text></g>\n";
}

} // namespace

std::string PlanSvg(const SheetPlan& planned) {
    const Tenths sheetWidth = planned.Sheet.ShortSide * Mm;
    const Tenths sheetHeight = planned.Sheet.LongSide * Mm;
    // The usable area lies where its margins put it; with a margin below 0 it is the larger.
    const Tenths left = planned.Origin.X;
    const Tenths top = planned.Origin.Y;
    // Across and Down are millimetres and need Mm; Origin above is taken as it is, already in
    // Tenths.
    const Tenths across = planned.Job.Across * Mm;
    const Tenths down = planned.Job.Down * Mm;
    // A side of 10000 gives a line of 10 and a pad of 40. The floor of 1 keeps lines from
    // vanishing where the division gives 0.
    const Tenths line = std::max<Tenths>(1, std::max(sheetWidth, sheetHeight) / 1000);
    const Tenths pad = 4 * line;
    // Stretches the view to an area that starts left of the sheet: with left at -50 and a pad of
    // 40 it begins at -90.
    const Tenths minX = std::min<Tenths>(0, left) - pad;
    const Tenths minY = std::min<Tenths>(0, top) - pad;
    // Room for the caption's two lines under the sheet.
    const Tenths captionSize = std::max<Tenths>(line * 6, sheetWidth / 28);
    // The caption clears whichever reaches lower, the sheet or the usable area.
    const Tenths captionTop = std::max(sheetHeight, top + down) + pad;
    const Tenths viewWidth = std::max(sheetWidth, left + across) + pad - minX;
    const Tenths viewHeight = captionTop + captionSize * 28 / 10 + pad - minY;

    std::string out;
    Begin(out, {minX, minY, viewWidth, viewHeight});
    out += "\n<title>" + std::to_string(planned.Layout.Count) + std::string(texts::PictureTitle) +
           "</title>\n";
    if (!planned.Layout.Proved)
        out += "<desc>" + std::string(texts::NotProved) + "</desc>\n";
    SheetAndUsableArea(out, sheetWidth, sheetHeight, {left, top, across, down}, line);
    out += "\n<g class=\"copies\">\n";
    DrawCopies(out, planned, line);
    out += "</g>\n";
    // The cut program stroke by stroke where every copy is drawn and the copies lie on the
    // sheet; else the cuts of the plan's tree, each in the middle of its gap.
    const CutTree tree = CutTreeOf(planned);
    const bool program = OnPaper(tree);
    // Counted even where there are too many copies to draw stroke by stroke, because the caption
    // still shows the number.
    const std::int64_t strokes = program ? StrokeCount(tree) : 0;
    if (program && planned.Layout.Count <= MaxDrawnCopies) {
        // Finds the shortest copy side on the sheet, from which the stroke labels get their size.
        // One copy speaks for its whole block, and a copy of 90 × 50 mm gives 50 mm either way
        // round.
        Tenths smallest = std::max(sheetWidth, sheetHeight);
        for (const Block& block : planned.Layout.Blocks) {
            const Rect copy = PlaceCopy(planned.Job, block, 0, 0).Copy;
            smallest = std::min<Tenths>(smallest, std::min(copy.Width, copy.Height) * Mm);
        }
        const Tenths size = StrokeLabelSize(smallest, sheetWidth, sheetHeight, line);
        DrawStrokes(out, CutStrokes(tree), size, line);
    } else {
        // DrawCuts writes lines without a stroke of their own; they inherit colour and width from
        // this group and would be invisible outside it.
        Write(out, "<g class=\"cuts\" stroke=\"#cc0000\" stroke-width=\"@\">\n", {line * 2});
        DrawCuts(out, planned);
        out += "</g>\n";
    }
    DrawCaption(out, planned, strokes, std::max<Tenths>(0, minX + pad), captionTop, captionSize);
    out += "</svg>\n";
    return out;
}

} // namespace vendaro::plan
