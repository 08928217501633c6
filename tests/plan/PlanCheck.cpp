/*
 * Judges a finished plan against its job without planning anything itself, and converts a job for
 * the exhaustive search. Blocks are turned into plain boxes, which are tested for lying inside the
 * usable area and for keeping the gaps between them. The cut tree is then checked against the same
 * blocks. Faults gather as text, so an empty string means that none was found.
 */
#include "PlanCheck.h"

#include <cstdint>
#include <sstream>
#include <vector>

namespace plantest {

namespace {

using vendaro::plan::Block;
using vendaro::plan::CopyJob;
using vendaro::plan::Plan;
using vendaro::plan::PlanNode;

// Sides are 64-bit so that sums and products of 32-bit job values do not overflow; x + w and y + h
// are the far edges.
struct Box {
    std::int64_t x, y, w, h;
};

// A block's outline (first copy's bleed edge to last copy's) and its copies' bleed boxes.
Box Outline(const CopyJob& job, const Block& b) {
    const std::int64_t w =
        (b.Turned ? job.Height : job.Width) + 2 * std::int64_t{job.Options.Bleed};
    const std::int64_t h =
        (b.Turned ? job.Width : job.Height) + 2 * std::int64_t{job.Options.Bleed};
    // Each column brings a gap and the last one is taken off again: 3 columns of 10 with gap 2
    // span 3 * 12 - 2 = 34.
    return {b.X, b.Y, b.Columns * (w + job.Options.GapAcross) - job.Options.GapAcross,
            b.Rows * (h + job.Options.GapDown) - job.Options.GapDown};
}

// Builds one box per copy, so the caller limits the count first; the pitch must match the one in
// Outline.
std::vector<Box> Copies(const CopyJob& job, const Block& b) {
    const std::int64_t w =
        (b.Turned ? job.Height : job.Width) + 2 * std::int64_t{job.Options.Bleed};
    const std::int64_t h =
        (b.Turned ? job.Width : job.Height) + 2 * std::int64_t{job.Options.Bleed};
    std::vector<Box> out;
    for (std::int64_t r = 0; r < b.Rows; ++r)
        for (std::int64_t c = 0; c < b.Columns; ++c)
            out.push_back(
                {b.X + c * (w + job.Options.GapAcross), b.Y + r * (h + job.Options.GapDown), w, h});
    return out;
}

// Shared edges count as inside, so a block may fill the area exactly.
bool Inside(const Box& inner, const Box& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// At least the gap across apart side by side, or the gap down apart one above the other.
bool Apart(const Box& a, const Box& b, std::int64_t gapAcross, std::int64_t gapDown) {
    // One direction is enough. With a gap across of 2, a box from 0 to 10 allows a neighbour at
    // 12; one at 11 must be clear above or below.
    return a.x + a.w + gapAcross <= b.x || b.x + b.w + gapAcross <= a.x ||
           a.y + a.h + gapDown <= b.y || b.y + b.h + gapDown <= a.y;
}

} // namespace

SmallJob AsSmallJob(const CopyJob& job) {
    const vendaro::plan::GrainRule grain = job.Options.Grain;
    // The values go in by position, in the order SmallJob declares its fields.
    return {job.Across,
            job.Down,
            job.Width,
            job.Height,
            job.Options.GapAcross,
            job.Options.GapDown,
            job.Options.Bleed,
            grain == vendaro::plan::GrainRule::Upright  ? Turns::UprightOnly
            : grain == vendaro::plan::GrainRule::Turned ? Turns::TurnedOnly
                                                        : Turns::Any};
}

// Carries on after a fault so that one call reports several; only steps that would read outside a
// list are skipped.
std::string PlanFaults(const CopyJob& job, const Plan& plan) {
    std::ostringstream why;
    const Box usable{0, 0, job.Across, job.Down};
    const std::int64_t gapAcross = job.Options.GapAcross;
    const std::int64_t gapDown = job.Options.GapDown;

    std::int64_t count = 0;
    for (const Block& b : plan.Blocks) {
        if (b.Columns < 1 || b.Rows < 1)
            why << "an empty block; ";
        if ((job.Options.Grain == vendaro::plan::GrainRule::Upright && b.Turned) ||
            (job.Options.Grain == vendaro::plan::GrainRule::Turned && !b.Turned))
            why << "a block against the grain; ";
        if (!Inside(Outline(job, b), usable))
            why << "a block outside the usable area at " << b.X << "," << b.Y << "; ";
        count += std::int64_t{b.Columns} * b.Rows;
    }
    if (count != plan.Count)
        why << "the blocks hold " << count << " copies, the plan counts " << plan.Count << "; ";
    if (plan.Gain != plan.Count - plan.OneWayBest || plan.Gain < 0)
        why << "gain " << plan.Gain << " for " << plan.Count << " against " << plan.OneWayBest
            << "; ";

    // No two copies closer than the gaps: copy by copy where there are few, else block by
    // block (a block's own copies lie at the pitch of copy and gap).
    std::vector<Box> boxes;
    // Comparing pairs grows with the square of the count. Outlines suffice for large plans: if two
    // outlines are apart, so are the copies within them.
    if (count <= MaxPairedCopies) {
        for (const Block& b : plan.Blocks)
            for (const Box& c : Copies(job, b))
                boxes.push_back(c);
    } else {
        for (const Block& b : plan.Blocks)
            boxes.push_back(Outline(job, b));
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (!Apart(boxes[i], boxes[j], gapAcross, gapDown))
                why << "copies too close at " << boxes[i].x << "," << boxes[i].y << " and "
                    << boxes[j].x << "," << boxes[j].y << "; ";

    // The tree: its root the usable area, each cut's parts the node less the gap between
    // them, each block inside its own leaf, every block in exactly one leaf.
    if (plan.Count == 0) {
        if (!plan.Nodes.empty() || !plan.Blocks.empty())
            why << "a tree for no copy; ";
    } else if (plan.Nodes.empty()) {
        why << "no tree; ";
    } else {
        const auto& root = plan.Nodes[0].Area;
        if (root.X != 0 || root.Y != 0 || root.Width != job.Across || root.Height != job.Down)
            why << "the root is not the usable area; ";
        // These count the leaves naming each block and the cuts leading to each node; the root
        // starts at 1 because no cut leads to it.
        std::vector<int> seen(plan.Blocks.size(), 0);
        std::vector<int> reached(plan.Nodes.size(), 0);
        reached[0] = 1;
        for (std::size_t n = 0; n < plan.Nodes.size(); ++n) {
            const PlanNode& node = plan.Nodes[n];
            const auto& a = node.Area;
            if (node.What == PlanNode::Kind::Block) {
                if (node.BlockIndex >= plan.Blocks.size()) {
                    why << "a leaf without its block; ";
                    continue;
                }
                ++seen[node.BlockIndex];
                const Block& b = plan.Blocks[node.BlockIndex];
                // The block must start at the leaf's corner but may be smaller than the leaf,
                // leaving waste to the right and below.
                if (b.X != a.X || b.Y != a.Y ||
                    !Inside(Outline(job, b), {a.X, a.Y, a.Width, a.Height}))
                    why << "a block not at its leaf's corner or outside it; ";
                continue;
            }
            // Parts must have higher indices than their cut, which rules out loops and keeps the
            // reads below in range.
            if (node.First >= plan.Nodes.size() || node.Second >= plan.Nodes.size() ||
                node.First <= n || node.Second <= n) {
                why << "a cut whose parts are not further down the tree; ";
                continue;
            }
            ++reached[node.First];
            ++reached[node.Second];
            const auto& f = plan.Nodes[node.First].Area;
            const auto& s = plan.Nodes[node.Second].Area;
            const bool leftRight = node.What == PlanNode::Kind::LeftRight;
            // For a left-right cut of a node 100 wide at 0 with gap 2, a first part 40 wide needs
            // the second at 42 and 58 wide. Both parts keep the node's full height and neither may
            // be empty.
            const bool sound =
                leftRight ? f.X == a.X && f.Y == a.Y && f.Height == a.Height && s.Y == a.Y &&
                                s.Height == a.Height && s.X == f.X + f.Width + gapAcross &&
                                s.X + s.Width == a.X + a.Width && f.Width > 0 && s.Width > 0
                          : f.X == a.X && f.Y == a.Y && f.Width == a.Width && s.X == a.X &&
                                s.Width == a.Width && s.Y == f.Y + f.Height + gapDown &&
                                s.Y + s.Height == a.Y + a.Height && f.Height > 0 && s.Height > 0;
            if (!sound)
                why << "a cut whose parts do not split its node through the gap; ";
        }
        for (int s : seen)
            if (s != 1)
                why << "a block in " << s << " leaves; ";
        // Zero means a node cut off from the tree, more than one a node shared by cuts. With the
        // rising indices, exactly one each ties every node to the root.
        for (int r : reached)
            if (r != 1)
                why << "a node reached " << r << " times; ";
    }

    // Limits the length of the report; a fault still leaves it non-empty.
    return why.str().substr(0, 2000);
}

} // namespace plantest
