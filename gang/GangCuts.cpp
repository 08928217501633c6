/*
 * Rewrites a layout's tree as a cut tree, going from millimetres in the usable area to tenths on
 * the sheet. LayoutCutTree asks Holds whether there is a copy at all, then Add goes down from node
 * 0 and writes each cut ahead of its parts. The tight boxes are set last, once every node is in
 * place.
 */
#include "GangCuts.h"

namespace vendaro::gang {

namespace {

class TreeBuilder {
public:
    TreeBuilder(const GangRequest& request, const GangPlan& plan, const GangLayout& layout,
                const plan::SheetPoint& origin)
        : request_(request), plan_(plan), nodes_(layout.Tree.Nodes), origin_(origin) {}

    // Whether the layout's node holds a copy.
    bool Holds(std::size_t at) const {
        const LayoutNode& node = nodes_[at];
        if (node.What == LayoutNode::Kind::Block)
            return node.Job != NoJob && node.Copies() > 0;
        return Holds(node.First) || Holds(node.Second);
    }

    // The node at `at`, which holds a copy, added to `out` with its parts after it.
    void Add(std::size_t at, std::vector<plan::CutNode>& out) const {
        // Since this node holds a copy, at most one of its parts is empty, so the descent ends at
        // blocks that have a job and NoJob is never used as an index.
        const LayoutNode& node = nodes_[at];
        if (node.What != LayoutNode::Kind::Block) {
            // A part of no copies leaves its cut out: the other part stands in its place.
            if (!Holds(node.First))
                return Add(node.Second, out);
            if (!Holds(node.Second))
                return Add(node.First, out);
            // The cut is kept by index, not by reference, because adding its parts can move the
            // vector's elements.
            const std::size_t self = out.size();
            out.emplace_back();
            out[self].What = node.What == LayoutNode::Kind::LeftRight
                                 ? plan::CutNode::Kind::LeftRight
                                 : plan::CutNode::Kind::TopBottom;
            out[self].First = out.size();
            Add(node.First, out);
            // Second is known only after the whole first part is written: for a cut at 0 whose
            // first part is a cut of two blocks, First is 1 and Second is 4.
            out[self].Second = out.size();
            Add(node.Second, out);
            return;
        }
        const GangJob& job = request_.Jobs[node.Job];
        const Shape& shape = plan_.Shapes.Shapes[node.Shape];
        const bool turned = UseOf(shape, node.Job)->Turned;
        constexpr plan::Tenths Mm = plan::TenthsPerMm;
        plan::CutNode grid;
        // The grid starts at the first copy's trim corner, a bleed inside the block, and a turned
        // job swaps its sides.
        grid.Grid.First = {origin_.X + (node.X + job.Bleed) * Mm, origin_.Y + (node.Y + job.Bleed) * Mm,
                           plan::Tenths{turned ? job.Height : job.Width} * Mm,
                           plan::Tenths{turned ? job.Width : job.Height} * Mm};
        grid.Grid.PitchAcross = shape.Across * Mm;
        grid.Grid.PitchDown = shape.Down * Mm;
        grid.Grid.Columns = static_cast<std::int32_t>(node.Columns);
        grid.Grid.Rows = static_cast<std::int32_t>(node.Rows);
        out.push_back(grid);
    }

private:
    // The request, the plan and the layout's nodes are only referred to, so they must outlive the
    // builder.
    const GangRequest& request_;
    const GangPlan& plan_;
    const std::vector<LayoutNode>& nodes_;
    plan::SheetPoint origin_;
};

} // namespace

plan::CutTree LayoutCutTree(const GangRequest& request, const GangPlan& plan,
                            const GangLayout& layout, const plan::SheetRect& sheet,
                            const plan::SheetPoint& origin) {
    plan::CutTree tree;
    tree.Sheet = sheet;
    const TreeBuilder builder(request, plan, layout, origin);
    // The test for no nodes comes first, as Holds(0) reads node 0. The tree returned here still
    // has its sheet.
    if (layout.Tree.Nodes.empty() || !builder.Holds(0))
        return tree;
    builder.Add(0, tree.Nodes);
    plan::SetTightBoxes(tree);
    return tree;
}

} // namespace vendaro::gang
