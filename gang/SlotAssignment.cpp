/*
 * Splits a geometry's blocks into blocks of single jobs by rewriting its node tree. Each block
 * takes its runs from the shares of its shape, the runs are arranged into bands of rows, and the
 * builder turns the bands into cuts and leaves. Cursors for each shape carry a share on from one
 * block to the next. Only when all blocks are filled are empty second parts removed, because that
 * overwrites nodes and resizes rectangles; joining and compacting come last.
 */
#include "SlotAssignment.h"

#include <algorithm>

namespace vendaro::gang {

namespace {

using Kind = LayoutNode::Kind;

// Serves both for a job's whole stretch in a block, which may span rows, and for its piece of a
// single row.
struct Run {
    std::size_t job;
    std::int64_t slots;
};

// A block's rows as given out: full rows of one job, or one row cut into runs from its left.
struct Band {
    std::int64_t row = 0;
    std::int64_t rows = 1;
    std::vector<Run> runs; // one run of a whole row each for full rows
    bool full = false;
};

// Five columns with runs of 7 for A and 6 for B give three bands: a full row of A, a row of 2 A
// and 3 B, and a row of 3 B with two slots empty.
std::vector<Band> Bands(std::int64_t columns, const std::vector<Run>& runs) {
    std::vector<Band> bands;
    std::int64_t at = 0; // the next slot, row by row
    for (Run run : runs) {
        while (run.slots > 0) {
            // A block without columns gets no runs, so this never divides by zero.
            const std::int64_t row = at / columns;
            const std::int64_t column = at % columns;
            if (column == 0 && run.slots >= columns) {
                const std::int64_t rows = run.slots / columns;
                bands.push_back({row, rows, {{run.job, columns}}, true});
                at += rows * columns;
                run.slots -= rows * columns;
                continue;
            }
            const std::int64_t taken = std::min(run.slots, columns - column);
            // Away from column 0 the last band is always the row still being filled, because full
            // bands end at a row's end.
            if (column == 0)
                bands.push_back({row, 1, {}, false});
            bands.back().runs.push_back({run.job, taken});
            at += taken;
            run.slots -= taken;
        }
    }
    return bands;
}

class Builder {
public:
    Builder(const ShapeSet& shapes, std::vector<LayoutNode>& nodes)
        : shapes_(shapes), nodes_(nodes) {}

    // Puts the block at `at` with these runs in its place, as a tree of job blocks.
    void Block(std::size_t at, const std::vector<Run>& runs) {
        // A copy, since the node is overwritten below and adding nodes may move the whole list.
        const LayoutNode block = nodes_[at];
        const Shape& shape = shapes_.Shapes[block.Shape];
        const std::vector<Band> bands = Bands(block.Columns, runs);
        if (bands.empty()) {
            Empty(nodes_[at]);
            return;
        }
        // Bands one above the other: each cut off the top of what is left.
        std::size_t node = at;
        for (std::size_t b = 0; b < bands.size(); ++b) {
            const std::int64_t top = block.Y + bands[b].row * shape.Down;
            LayoutNode rect = block;
            rect.Y = top;
            // Reaches to the block's bottom, so the last band's rectangle also holds the rows left
            // empty and any spare margin.
            rect.Down = block.Y + block.Down - top;
            if (b + 1 < bands.size()) {
                const std::int64_t down = bands[b].rows * shape.Down;
                LayoutNode first = rect, rest = rect;
                first.Down = down;
                rest.Y += down;
                rest.Down -= down;
                rect.What = Kind::TopBottom;
                // Taken before the two parts are appended, in this order. Filling the first part
                // may append more nodes, but these indices stay right.
                rect.First = nodes_.size();
                rect.Second = nodes_.size() + 1;
                nodes_[node] = rect;
                nodes_.push_back(first);
                nodes_.push_back(rest);
                FillBand(rect.First, bands[b], shape);
                node = rect.Second;
            } else {
                nodes_[node] = rect;
                FillBand(node, bands[b], shape);
            }
        }
    }

private:
    // The rectangle stays as it is, so the parent's cut still adds up.
    static void Empty(LayoutNode& node) {
        node.What = Kind::Block;
        node.Job = NoJob;
        node.Columns = 0;
        node.Rows = 0;
    }

    void SetBlock(std::size_t at, std::size_t job, std::int64_t columns, std::int64_t rows) {
        LayoutNode& node = nodes_[at];
        node.What = Kind::Block;
        node.Job = job;
        node.Columns = columns;
        node.Rows = rows;
    }

    // One band: a block of full rows, or its runs side by side, each cut off the left of what
    // is left of the row.
    void FillBand(std::size_t at, const Band& band, const Shape& shape) {
        if (band.full) {
            SetBlock(at, band.runs.front().job, band.runs.front().slots, band.rows);
            return;
        }
        std::size_t node = at;
        for (std::size_t r = 0; r < band.runs.size(); ++r) {
            // The last run keeps the rest of the row's width, so empty slots on the right need no
            // leaf of their own.
            if (r + 1 == band.runs.size()) {
                SetBlock(node, band.runs[r].job, band.runs[r].slots, 1);
                return;
            }
            // Copied for the same reason as in Block: the appends below may move the list.
            LayoutNode rect = nodes_[node];
            const std::int64_t across = band.runs[r].slots * shape.Across;
            LayoutNode first = rect, rest = rect;
            first.Across = across;
            rest.X += across;
            rest.Across -= across;
            rect.What = Kind::LeftRight;
            rect.First = nodes_.size();
            rect.Second = nodes_.size() + 1;
            nodes_[node] = rect;
            nodes_.push_back(first);
            nodes_.push_back(rest);
            SetBlock(rect.First, band.runs[r].job, band.runs[r].slots, 1);
            node = rect.Second;
        }
    }

    const ShapeSet& shapes_;
    std::vector<LayoutNode>& nodes_;
};

bool IsEmpty(const std::vector<LayoutNode>& nodes, std::size_t at) {
    const LayoutNode& node = nodes[at];
    if (node.What == Kind::Block)
        return node.Copies() == 0;
    return IsEmpty(nodes, node.First) && IsEmpty(nodes, node.Second);
}

// The node grown to a larger rectangle from the same corner: a cut's second part takes the
// growth along the cut, both parts take it across.
void Grow(std::vector<LayoutNode>& nodes, std::size_t at, std::int64_t across, std::int64_t down) {
    LayoutNode& node = nodes[at];
    // A left-right cut 100 wide with its first part 40, grown to 120, keeps the 40 and widens the
    // second part from 60 to 80.
    const std::int64_t moreAcross = across - node.Across;
    const std::int64_t moreDown = down - node.Down;
    node.Across = across;
    node.Down = down;
    if (node.What == Kind::Block)
        return;
    const std::size_t first = node.First, second = node.Second;
    if (node.What == Kind::LeftRight) {
        Grow(nodes, first, nodes[first].Across, nodes[first].Down + moreDown);
        Grow(nodes, second, nodes[second].Across + moreAcross, nodes[second].Down + moreDown);
    } else {
        Grow(nodes, first, nodes[first].Across + moreAcross, nodes[first].Down);
        Grow(nodes, second, nodes[second].Across + moreAcross, nodes[second].Down + moreDown);
    }
}

// No cut whose second part is empty: its first part takes the whole node.
void DropEmptySeconds(std::vector<LayoutNode>& nodes, std::size_t at) {
    if (nodes[at].What == Kind::Block)
        return;
    // Children first, so that each part is already in its final form when it is tested or moved
    // up. An empty first part before a filled second one stays as a leaf.
    DropEmptySeconds(nodes, nodes[at].First);
    DropEmptySeconds(nodes, nodes[at].Second);
    LayoutNode& node = nodes[at];
    if (!IsEmpty(nodes, node.Second))
        return;
    const std::int64_t across = node.Across, down = node.Down;
    const std::size_t first = node.First;
    // The first part shares the node's corner, so only its size has to change before it replaces
    // the node. Its old entry stays in the list with nothing pointing to it.
    Grow(nodes, first, across, down);
    nodes[at] = nodes[first];
}

} // namespace

Layout GiveOutSlots(const ShapeSet& shapes, const Layout& geometry, const Shares& shares) {
    std::vector<LayoutNode> nodes = geometry.Nodes;
    // A share of 10 over blocks of 6 and 8 slots fills the first block and 4 slots of the second,
    // where the next share goes on.
    std::vector<std::size_t> share(shapes.Shapes.size(), 0);  // the next share of each shape
    std::vector<std::int64_t> given(shapes.Shapes.size(), 0); // slots of it given already
    Builder builder(shapes, nodes);
    // Fixed before the loop: the builder appends blocks that already have their jobs, and visiting
    // those would give out slots twice.
    const std::size_t blocks = nodes.size();
    for (std::size_t at = 0; at < blocks; ++at) {
        if (nodes[at].What != Kind::Block)
            continue;
        const std::size_t s = nodes[at].Shape;
        std::int64_t room = nodes[at].Copies();
        std::vector<Run> runs;
        while (room > 0 && share[s] < shares[s].size()) {
            const Share& next = shares[s][share[s]];
            const std::int64_t taken = std::min(room, next.Slots - given[s]);
            // A share of 0 slots makes no run, but is still stepped over below, so the loop cannot
            // stall on it.
            if (taken > 0)
                runs.push_back({next.Job, taken});
            room -= taken;
            given[s] += taken;
            if (given[s] == next.Slots) {
                ++share[s];
                given[s] = 0;
            }
        }
        // Called even without runs, as that is what marks the block empty.
        builder.Block(at, runs);
    }
    if (!nodes.empty())
        DropEmptySeconds(nodes, 0);
    JoinBlocks(shapes, nodes);
    return Compacted(nodes);
}

Shares ToHighestPrice(const ShapeSet& shapes, const std::vector<std::int64_t>& slots,
                      const std::vector<double>& prices) {
    Shares shares(shapes.Shapes.size());
    for (std::size_t s = 0; s < shapes.Shapes.size(); ++s) {
        // The shape keeps an empty list, so the result stays indexed by shape.
        if (slots[s] == 0 || shapes.Shapes[s].Uses.empty())
            continue;
        std::size_t best = shapes.Shapes[s].Uses.front().Job;
        for (const ShapeUse& use : shapes.Shapes[s].Uses)
            if (prices[use.Job] > prices[best])
                best = use.Job;
        shares[s].push_back({best, slots[s]});
    }
    return shares;
}

// Slots given to no job appear in no share and so are not counted.
std::vector<std::int64_t> CopiesOfShares(const Shares& shares, std::size_t jobs) {
    std::vector<std::int64_t> copies(jobs, 0);
    for (const auto& ofShape : shares)
        for (const Share& share : ofShape)
            copies[share.Job] += share.Slots;
    return copies;
}

} // namespace vendaro::gang
