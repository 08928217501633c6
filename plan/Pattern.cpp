#include "Pattern.h"

#include "BlockJoining.h"

#include <stdexcept>

namespace vendaro::plan::pattern {

namespace {

using search::Piece;
using search::Problem;

Node BlockNode(std::int64_t x, std::int64_t y, std::int64_t across, std::int64_t down,
               std::size_t piece, std::int64_t columns, std::int64_t rows) {
    Node node{x, y, across, down};
    node.Piece = piece;
    node.Columns = columns;
    node.Rows = rows;
    return node;
}

// Copies in two blocks: a cut at `at` from the top-left corner, the first part so many
// columns (or rows) of shape a, the rest a grid of shape b.
std::int64_t TwoBlockCount(const Problem& p, bool leftRight, std::int64_t at, std::size_t a,
                           std::size_t b) {
    const Piece& pa = p.Pieces[a];
    const Piece& pb = p.Pieces[b];
    const std::int64_t rest = leftRight ? (p.Across - at) / pb.Across * (p.Down / pb.Down)
                                        : p.Across / pb.Across * ((p.Down - at) / pb.Down);
    if (rest == 0)
        return 0; // no better than the first block's grid alone
    return rest + (leftRight ? at / pa.Across * (p.Down / pa.Down)
                             : p.Across / pa.Across * (at / pa.Down));
}

Pattern TwoBlocks(const Problem& p, bool leftRight, std::int64_t at, std::size_t a, std::size_t b) {
    const Piece& pa = p.Pieces[a];
    const Piece& pb = p.Pieces[b];
    Pattern out;
    Node root{0, 0, p.Across, p.Down};
    root.What = leftRight ? Node::Kind::LeftRight : Node::Kind::TopBottom;
    root.First = 1;
    root.Second = 2;
    out.Nodes.push_back(root);
    if (leftRight) {
        out.Nodes.push_back(BlockNode(0, 0, at, p.Down, a, at / pa.Across, p.Down / pa.Down));
        out.Nodes.push_back(BlockNode(at, 0, p.Across - at, p.Down, b, (p.Across - at) / pb.Across,
                                      p.Down / pb.Down));
    } else {
        out.Nodes.push_back(BlockNode(0, 0, p.Across, at, a, p.Across / pa.Across, at / pa.Down));
        out.Nodes.push_back(BlockNode(0, at, p.Across, p.Down - at, b, p.Across / pb.Across,
                                      (p.Down - at) / pb.Down));
    }
    out.Count = TwoBlockCount(p, leftRight, at, a, b);
    return out;
}

// Whether block b follows block a straight on at the pitch of their shape (a's rectangle ends
// where its copies do, and b's starts there), so that the two make one block.
bool Continues(const Problem& p, const Node& a, const Node& b, bool leftRight) {
    if (a.What != Node::Kind::Block || b.What != Node::Kind::Block || a.Piece != b.Piece)
        return false;
    const Piece& piece = p.Pieces[a.Piece];
    return FollowsAtPitch(a, b, leftRight, piece.Across, piece.Down);
}

} // namespace

Pattern FromSolution(const Problem& problem, const search::Solution& solution) {
    const search::Axis& across = solution.Across();
    const search::Axis& down = solution.Down();
    Pattern out;
    out.Count = solution.Best(across.Size() - 1, down.Size() - 1);
    if (out.Count == 0)
        return out;

    struct Open {
        std::size_t node, ix, iy;
    };
    std::vector<Open> open{{0, across.Size() - 1, down.Size() - 1}};
    out.Nodes.push_back(Node{0, 0, problem.Across, problem.Down});
    while (!open.empty()) {
        const Open at = open.back();
        open.pop_back();
        const std::int64_t x = across[at.ix];
        const std::int64_t y = down[at.iy];
        const std::int64_t v = solution.Best(at.ix, at.iy);
        Node node = out.Nodes[at.node];

        const auto settle = [&](const Node& done) { out.Nodes[at.node] = done; };
        // Whether one shape's grid fills a raster size with its best value.
        const auto isGrid = [&](std::size_t ix, std::size_t iy) {
            for (const Piece& piece : problem.Pieces)
                if (across[ix] / piece.Across * (down[iy] / piece.Down) == solution.Best(ix, iy))
                    return true;
            return false;
        };
        bool settled = false;
        for (std::size_t s = 0; s < problem.Pieces.size() && !settled; ++s) {
            const std::int64_t columns = x / problem.Pieces[s].Across;
            const std::int64_t rows = y / problem.Pieces[s].Down;
            if (columns * rows == v) {
                settle(BlockNode(node.X, node.Y, node.Across, node.Down, s, columns, rows));
                settled = true;
            }
        }
        // A cut: the first part at a raster length up to half the side, the second part the
        // rest of the node's rectangle, holding what the raster length below it holds. A cut
        // into two blocks is taken first, either way, for a plan of few blocks.
        const auto cut = [&](bool leftRight, bool intoBlocks) {
            const search::Axis& axis = leftRight ? across : down;
            const std::size_t end = leftRight ? at.ix : at.iy;
            const std::int64_t length = leftRight ? x : y;
            for (std::size_t i = 1; i <= end && 2 * axis[i] <= length; ++i) {
                const std::size_t j = axis.Floor(length - axis[i]);
                const std::int64_t a =
                    leftRight ? solution.Best(i, at.iy) : solution.Best(at.ix, i);
                const std::int64_t b =
                    leftRight ? solution.Best(j, at.iy) : solution.Best(at.ix, j);
                if (a == 0 || b == 0 || a + b != v)
                    continue;
                if (intoBlocks && !(leftRight ? isGrid(i, at.iy) && isGrid(j, at.iy)
                                              : isGrid(at.ix, i) && isGrid(at.ix, j)))
                    continue;
                Node first = node, second = node;
                if (leftRight) {
                    first.Across = axis[i];
                    second.X += axis[i];
                    second.Across -= axis[i];
                } else {
                    first.Down = axis[i];
                    second.Y += axis[i];
                    second.Down -= axis[i];
                }
                node.What = leftRight ? Node::Kind::LeftRight : Node::Kind::TopBottom;
                node.First = out.Nodes.size();
                node.Second = out.Nodes.size() + 1;
                settle(node);
                out.Nodes.push_back(first);
                out.Nodes.push_back(second);
                open.push_back({node.Second, leftRight ? j : at.ix, leftRight ? at.iy : j});
                open.push_back({node.First, leftRight ? i : at.ix, leftRight ? at.iy : i});
                return true;
            }
            return false;
        };
        if (!settled && !cut(true, true) && !cut(false, true) && !cut(true, false) &&
            !cut(false, false))
            throw std::logic_error("the search's table has no cut for its value");
    }
    // Fewer, larger blocks: the read-back cuts off one column (or row) after another where a
    // block of many does.
    JoinBlocks(out.Nodes, 0, [&problem](const Node& a, const Node& b, bool leftRight) {
        return Continues(problem, a, b, leftRight);
    });
    return out;
}

Pattern QuickPattern(const Problem& p, WorkBudget& budget) {
    Pattern best;
    for (std::size_t s = 0; s < p.Pieces.size(); ++s) {
        const std::int64_t columns = p.Across / p.Pieces[s].Across;
        const std::int64_t rows = p.Down / p.Pieces[s].Down;
        if (columns * rows > best.Count) {
            best.Count = columns * rows;
            best.Nodes = {BlockNode(0, 0, p.Across, p.Down, s, columns, rows)};
        }
    }
    std::int64_t tries = 0;
    for (std::size_t a = 0; a < p.Pieces.size(); ++a) {
        for (std::size_t b = 0; b < p.Pieces.size(); ++b) {
            if (a == b)
                continue;
            for (const bool leftRight : {true, false}) {
                const std::int64_t step = leftRight ? p.Pieces[a].Across : p.Pieces[a].Down;
                const std::int64_t length = leftRight ? p.Across : p.Down;
                for (std::int64_t at = step; at < length; at += step) {
                    if (++tries % 4096 == 0 && !budget.Spend(4096))
                        return best;
                    if (TwoBlockCount(p, leftRight, at, a, b) > best.Count)
                        best = TwoBlocks(p, leftRight, at, a, b);
                }
            }
        }
    }
    budget.Spend(tries % 4096);
    return best;
}

} // namespace vendaro::plan::pattern
