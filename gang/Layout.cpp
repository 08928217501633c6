#include "Layout.h"

namespace vendaro::gang {

namespace {

using Kind = LayoutNode::Kind;

// Whether block b follows block a straight on at the pitch of their shape (a's rectangle ends
// where its copies do, and b's starts there), with copies of the same job, so that the two
// make one block.
bool Continues(const ShapeSet& shapes, const LayoutNode& a, const LayoutNode& b, bool leftRight) {
    if (a.What != Kind::Block || b.What != Kind::Block || a.Shape != b.Shape || a.Job != b.Job)
        return false;
    const Shape& shape = shapes.Shapes[a.Shape];
    return leftRight
               ? a.Rows == b.Rows && a.Across == a.Columns * shape.Across && b.X == a.X + a.Across
               : a.Columns == b.Columns && a.Down == a.Rows * shape.Down && b.Y == a.Y + a.Down;
}

void Join(LayoutNode& a, const LayoutNode& b, bool leftRight) {
    if (leftRight) {
        a.Columns += b.Columns;
        a.Across += b.Across;
    } else {
        a.Rows += b.Rows;
        a.Down += b.Down;
    }
}

// A cut between two blocks that continue each other becomes their one block; a block first,
// then a cut the same way whose first part continues it, becomes the two joined, then the
// rest. Nodes left out stay in the list, unreached.
void JoinAt(const ShapeSet& shapes, std::vector<LayoutNode>& nodes, std::size_t at) {
    if (nodes[at].What == Kind::Block)
        return;
    JoinAt(shapes, nodes, nodes[at].First);
    JoinAt(shapes, nodes, nodes[at].Second);
    LayoutNode& node = nodes[at];
    const bool leftRight = node.What == Kind::LeftRight;
    for (;;) {
        LayoutNode& first = nodes[node.First];
        const LayoutNode& second = nodes[node.Second];
        if (Continues(shapes, first, second, leftRight)) {
            LayoutNode joined = first;
            Join(joined, second, leftRight);
            joined.X = node.X;
            joined.Y = node.Y;
            joined.Across = node.Across;
            joined.Down = node.Down;
            node = joined;
            return;
        }
        if (second.What == node.What && Continues(shapes, first, nodes[second.First], leftRight)) {
            Join(first, nodes[second.First], leftRight);
            node.Second = second.Second;
            continue;
        }
        return;
    }
}

} // namespace

std::vector<std::int64_t> SlotsByShape(const Layout& layout, std::size_t shapes) {
    std::vector<std::int64_t> slots(shapes, 0);
    for (const LayoutNode& node : layout.Nodes)
        if (node.What == Kind::Block)
            slots[node.Shape] += node.Copies();
    return slots;
}

std::vector<std::int64_t> CopiesByJob(const Layout& layout, std::size_t jobs) {
    std::vector<std::int64_t> copies(jobs, 0);
    for (const LayoutNode& node : layout.Nodes)
        if (node.What == Kind::Block && node.Job != NoJob)
            copies[node.Job] += node.Copies();
    return copies;
}

Layout Compacted(const std::vector<LayoutNode>& nodes) {
    Layout out;
    if (nodes.empty())
        return out;
    // Depth first, first parts first: a stack of (node, parent, is second part).
    struct Entry {
        std::size_t from;
        std::size_t parent;
        bool second;
    };
    constexpr std::size_t NoParent = static_cast<std::size_t>(-1);
    std::vector<Entry> stack{{0, NoParent, false}};
    while (!stack.empty()) {
        const Entry entry = stack.back();
        stack.pop_back();
        const std::size_t at = out.Nodes.size();
        out.Nodes.push_back(nodes[entry.from]);
        if (entry.parent != NoParent)
            (entry.second ? out.Nodes[entry.parent].Second : out.Nodes[entry.parent].First) = at;
        if (nodes[entry.from].What != Kind::Block) {
            stack.push_back({nodes[entry.from].Second, at, true});
            stack.push_back({nodes[entry.from].First, at, false});
        }
    }
    return out;
}

void JoinBlocks(const ShapeSet& shapes, std::vector<LayoutNode>& nodes) {
    if (!nodes.empty())
        JoinAt(shapes, nodes, 0);
}

} // namespace vendaro::gang
