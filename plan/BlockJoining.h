#pragma once

// Fewer, larger blocks in a tree of cuts and blocks of copies, for the planner's patterns and
// the gang's layouts alike: each node has its rectangle (X, Y, Across, Down), its kind (What:
// Block, LeftRight or TopBottom), a cut's two parts (First, Second) and a block's grid
// (Columns, Rows).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vendaro::plan {

// Whether block b follows block a straight on at the pitch of their copies (a's rectangle
// ends where its copies do, and b's starts there), so that the two make one block; the caller
// has checked that both are blocks of the same copies.
template <class BlockNode>
bool FollowsAtPitch(const BlockNode& a, const BlockNode& b, bool leftRight,
                    std::int64_t pitchAcross, std::int64_t pitchDown) {
    return leftRight
               ? a.Rows == b.Rows && a.Across == a.Columns * pitchAcross && b.X == a.X + a.Across
               : a.Columns == b.Columns && a.Down == a.Rows * pitchDown && b.Y == a.Y + a.Down;
}

// A cut between two blocks that continue each other (continues(a, b, leftRight)) becomes their
// one block; a block first, then a cut the same way whose first part continues it, becomes the
// two blocks joined, then the rest. Nodes left out stay in the list, unreached.
template <class BlockNode, class Continues>
void JoinBlocks(std::vector<BlockNode>& nodes, std::size_t at, const Continues& continues) {
    using Kind = decltype(BlockNode{}.What);
    if (nodes[at].What == Kind::Block)
        return;
    JoinBlocks(nodes, nodes[at].First, continues);
    JoinBlocks(nodes, nodes[at].Second, continues);
    BlockNode& node = nodes[at];
    const bool leftRight = node.What == Kind::LeftRight;
    const auto join = [leftRight](BlockNode& a, const BlockNode& b) {
        if (leftRight) {
            a.Columns += b.Columns;
            a.Across += b.Across;
        } else {
            a.Rows += b.Rows;
            a.Down += b.Down;
        }
    };
    for (;;) {
        BlockNode& first = nodes[node.First];
        const BlockNode& second = nodes[node.Second];
        if (continues(first, second, leftRight)) {
            BlockNode joined = first;
            join(joined, second);
            joined.X = node.X;
            joined.Y = node.Y;
            joined.Across = node.Across;
            joined.Down = node.Down;
            node = joined;
            return;
        }
        if (second.What == node.What && continues(first, nodes[second.First], leftRight)) {
            join(first, nodes[second.First]);
            node.Second = second.Second;
            continue;
        }
        return;
    }
}

} // namespace vendaro::plan
