/*
 * Turns a layout plan into a tree of cuts in sheet coordinates, scaling millimetres to tenths and
 * shifting by the origin of the usable area. The nodes are carried over first; the boxes then
 * follow from the leaves up to the root, since a cut's box depends on both its parts. The
 * off-sheet check reads just the root's box, so it needs those boxes set beforehand.
 */
#include "CutTree.h"

#include "CopyPitch.h"

#include <algorithm>

namespace vendaro::plan {

namespace {

SheetRect Cover(const SheetRect& a, const SheetRect& b) {
    const Tenths left = std::min(a.X, b.X);
    const Tenths top = std::min(a.Y, b.Y);
    const Tenths right = std::max(a.X + a.Width, b.X + b.Width);
    const Tenths bottom = std::max(a.Y + a.Height, b.Y + b.Height);
    return {left, top, right - left, bottom - top};
}

} // namespace

void SetTightBoxes(CutTree& tree) {
    // Parts lie after their parent, so going backwards every part is done before its parent.
    for (std::size_t at = tree.Nodes.size(); at-- > 0;) {
        CutNode& node = tree.Nodes[at];
        if (node.What == CutNode::Kind::Grid) {
            const CutGrid& g = node.Grid;
            // The pitch counts only between copies and the last adds its bare width: 3 columns of
            // 900 at a pitch of 940 give 2 * 940 + 900 = 2780.
            node.Tight = {g.First.X, g.First.Y, (g.Columns - 1) * g.PitchAcross + g.First.Width,
                          (g.Rows - 1) * g.PitchDown + g.First.Height};
        } else {
            node.Tight = Cover(tree.Nodes[node.First].Tight, tree.Nodes[node.Second].Tight);
        }
    }
}

CutTree CutTreeOf(const SheetPlan& planned) {
    return CutTreeOf({0, 0, Tenths{planned.Sheet.ShortSide} * TenthsPerMm,
                      Tenths{planned.Sheet.LongSide} * TenthsPerMm},
                     planned.Origin, planned.Job, planned.Layout);
}

bool OnPaper(const CutTree& tree) {
    if (tree.Nodes.empty())
        return true;
    const SheetRect& s = tree.Sheet;
    const SheetRect& t = tree.Nodes.front().Tight;
    // Touching an edge passes: a box ending at 2970 on a sheet ending at 2970 is still on it.
    return t.X >= s.X && t.Y >= s.Y && t.X + t.Width <= s.X + s.Width &&
           t.Y + t.Height <= s.Y + s.Height;
}

CutTree CutTreeOf(const SheetRect& sheet, const SheetPoint& origin, const CopyJob& job,
                  const Plan& plan) {
    CutTree tree;
    tree.Sheet = sheet;
    if (plan.Count == 0)
        return tree;
    const auto onSheet = [&origin](const Rect& r) {
        // The origin is in tenths already, so only the rectangle is scaled.
        return SheetRect{origin.X + r.X * TenthsPerMm, origin.Y + r.Y * TenthsPerMm,
                         r.Width * TenthsPerMm, r.Height * TenthsPerMm};
    };
    tree.Nodes.reserve(plan.Nodes.size());
    for (const PlanNode& node : plan.Nodes) {
        CutNode& out = tree.Nodes.emplace_back();
        switch (node.What) {
        case PlanNode::Kind::Block: {
            const Block& block = plan.Blocks[node.BlockIndex];
            const CopyPlace first = PlaceCopy(job, block, 0, 0);
            const PlanOptions& o = job.Options;
            const Lengths pitch =
                Pitch(Lying(job.Width, job.Height, block.Turned), o.Bleed, o.GapAcross, o.GapDown);
            // The node's kind stays at its default, Grid; only cuts set it.
            out.Grid = {onSheet(first.Copy), pitch.Across * TenthsPerMm, pitch.Down * TenthsPerMm,
                        block.Columns, block.Rows};
            break;
        }
        case PlanNode::Kind::LeftRight:
        case PlanNode::Kind::TopBottom:
            out.What = node.What == PlanNode::Kind::LeftRight ? CutNode::Kind::LeftRight
                                                              : CutNode::Kind::TopBottom;
            // Part indices carry over unchanged because each plan node adds exactly one node here,
            // in the same order.
            out.First = node.First;
            out.Second = node.Second;
            break;
        }
    }
    SetTightBoxes(tree);
    return tree;
}

} // namespace vendaro::plan
