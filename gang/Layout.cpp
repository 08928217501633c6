#include "Layout.h"

#include "BlockJoining.h"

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
    return plan::FollowsAtPitch(a, b, leftRight, shape.Across, shape.Down);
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
        plan::JoinBlocks(nodes, 0,
                         [&shapes](const LayoutNode& a, const LayoutNode& b, bool leftRight) {
                             return Continues(shapes, a, b, leftRight);
                         });
}

} // namespace vendaro::gang
