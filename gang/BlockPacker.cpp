#include "BlockPacker.h"

#include <algorithm>
#include <numeric>

namespace vendaro::gang {

namespace {

using Kind = LayoutNode::Kind;

// How a block is chosen for the copies of a job: the one that leaves the least of its free
// rectangle, or the widest or the tallest that takes them all (the most columns or rows).
enum class Choice { LeastLeftOver, Widest, Tallest };

struct Placement {
    std::size_t leaf = 0; // index into the free leaves
    std::size_t shape = 0;
    std::int64_t columns = 0, rows = 0;
    std::int64_t leftOver = 0; // of the leaf's area, for a block that takes all its copies
};

class Packing {
public:
    Packing(const ShapeSet& shapes, Choice choice) : shapes_(shapes), choice_(choice) {
        nodes_.push_back(LayoutNode{0, 0, shapes.Across, shapes.Down});
        nodes_[0].Columns = nodes_[0].Rows = 0;
        free_.push_back(0);
    }

    // Places `copies` copies of the job, in as many blocks as it takes; false where they do
    // not fit.
    bool Place(std::size_t job, std::int64_t copies) {
        while (copies > 0) {
            const auto [found, whole] = Best(job, copies);
            if (!found)
                return false;
            Put(whole, job);
            copies -= whole.columns * whole.rows;
        }
        return true;
    }

    // Fills the free leaves, largest first, each with the biggest grid of the job that fits
    // it and has the most of its quantity still to print for each copy on the sheet.
    void Fill(const std::vector<Demand>& demands, std::vector<std::int64_t>& copies) {
        for (;;) {
            std::size_t leaf = free_.size(), job = 0, shape = 0;
            std::int64_t columns = 0, rows = 0;
            double longest = 0;
            for (std::size_t f = 0; f < free_.size(); ++f) {
                const LayoutNode& node = nodes_[free_[f]];
                for (std::size_t d = 0; d < demands.size(); ++d) {
                    const double run = static_cast<double>(demands[d].Quantity) /
                                       static_cast<double>(std::max<std::int64_t>(1, copies[d]));
                    for (const std::size_t s : shapes_.OfJob[demands[d].Job]) {
                        const std::int64_t c = node.Across / shapes_.Shapes[s].Across;
                        const std::int64_t r = node.Down / shapes_.Shapes[s].Down;
                        if (c * r == 0)
                            continue;
                        if (run > longest || (run == longest && c * r > columns * rows)) {
                            longest = run;
                            leaf = f;
                            job = d;
                            shape = s;
                            columns = c;
                            rows = r;
                        }
                    }
                }
            }
            if (leaf == free_.size())
                return;
            Put({leaf, shape, columns, rows, 0}, demands[job].Job);
            copies[job] += columns * rows;
        }
    }

    std::vector<LayoutNode> Nodes() const { return nodes_; }

private:
    // The placement that takes all the copies with the least left over, else the one that
    // takes the most of them.
    std::pair<bool, Placement> Best(std::size_t job, std::int64_t copies) const {
        bool whole = false, any = false;
        Placement best;
        for (std::size_t f = 0; f < free_.size(); ++f) {
            const LayoutNode& node = nodes_[free_[f]];
            for (const std::size_t s : shapes_.OfJob[job]) {
                const Shape& shape = shapes_.Shapes[s];
                const std::int64_t c = node.Across / shape.Across;
                const std::int64_t r = node.Down / shape.Down;
                if (c * r == 0)
                    continue;
                if (c * r < copies) {
                    if (!whole && (!any || c * r > best.columns * best.rows)) {
                        best = {f, s, c, r, 0};
                        any = true;
                    }
                    continue;
                }
                const std::int64_t wideColumns = std::min(c, copies);
                const std::int64_t tallRows = std::min(r, copies);
                for (const auto& [bc, br] :
                     {std::pair{wideColumns, (copies + wideColumns - 1) / wideColumns},
                      std::pair{(copies + tallRows - 1) / tallRows, tallRows}}) {
                    // Lower is better: what the choice weighs.
                    const std::int64_t leftOver =
                        choice_ == Choice::Widest ? -bc * shape.Across
                        : choice_ == Choice::Tallest
                            ? -br * shape.Down
                            : node.Across * node.Down - bc * shape.Across * br * shape.Down;
                    if (!whole || leftOver < best.leftOver) {
                        best = {f, s, bc, br, leftOver};
                        whole = any = true;
                    }
                }
            }
        }
        return {any, best};
    }

    // The block at the free leaf's top-left corner; the rest of the leaf split off by the two
    // cuts that leave the larger free rectangle.
    void Put(const Placement& p, std::size_t job) {
        const std::size_t at = free_[p.leaf];
        free_.erase(free_.begin() + static_cast<std::ptrdiff_t>(p.leaf));
        const LayoutNode leaf = nodes_[at];
        const std::int64_t across = p.columns * shapes_.Shapes[p.shape].Across;
        const std::int64_t down = p.rows * shapes_.Shapes[p.shape].Down;
        const std::int64_t right = leaf.Across - across, below = leaf.Down - down;
        // Across first: a strip the block's height, then the block and its right; else down
        // first: a column the block's width, then the block and what is below it.
        const bool acrossFirst = std::max(right * down, leaf.Across * below) >=
                                 std::max(right * leaf.Down, across * below);
        LayoutNode block = leaf;
        block.What = Kind::Block;
        block.Shape = p.shape;
        block.Job = job;
        block.Columns = p.columns;
        block.Rows = p.rows;
        std::size_t strip = at; // the part that holds the block
        const auto cut = [&](std::size_t node, bool leftRight, std::int64_t length) {
            LayoutNode whole = nodes_[node];
            LayoutNode first = whole, second = whole;
            (leftRight ? first.Across : first.Down) = length;
            (leftRight ? second.X : second.Y) += length;
            (leftRight ? second.Across : second.Down) -= length;
            whole.What = leftRight ? Kind::LeftRight : Kind::TopBottom;
            whole.First = nodes_.size();
            whole.Second = nodes_.size() + 1;
            nodes_[node] = whole;
            nodes_.push_back(first);
            nodes_.push_back(second);
            free_.push_back(whole.Second);
            return whole.First;
        };
        if (acrossFirst) {
            if (below > 0)
                strip = cut(strip, false, down);
            if (right > 0)
                strip = cut(strip, true, across);
        } else {
            if (right > 0)
                strip = cut(strip, true, across);
            if (below > 0)
                strip = cut(strip, false, down);
        }
        block.X = nodes_[strip].X;
        block.Y = nodes_[strip].Y;
        block.Across = nodes_[strip].Across;
        block.Down = nodes_[strip].Down;
        nodes_[strip] = block;
        // The largest free leaves first, for the next placements and the filling.
        std::stable_sort(free_.begin(), free_.end(), [&](std::size_t a, std::size_t b) {
            return nodes_[a].Across * nodes_[a].Down > nodes_[b].Across * nodes_[b].Down;
        });
    }

    const ShapeSet& shapes_;
    Choice choice_;
    std::vector<LayoutNode> nodes_; // free leaves are blocks of no copies
    std::vector<std::size_t> free_;
};

} // namespace

std::optional<Column> PackDemands(const ShapeSet& shapes, const std::vector<Demand>& demands) {
    // The largest demands first: by the area of their copies (the smaller way round), or by
    // the longest side of their copies.
    const auto smallest = [&](const Demand& d) {
        std::int64_t area = 0, side = 0;
        for (const std::size_t s : shapes.OfJob[d.Job]) {
            if (area == 0 || shapes.Shapes[s].Area() < area)
                area = shapes.Shapes[s].Area();
            side = std::max({side, shapes.Shapes[s].Across, shapes.Shapes[s].Down});
        }
        return std::pair{area * d.Copies, side};
    };
    std::optional<Packing> packed;
    for (const bool bySide : {false, true}) {
        std::vector<std::size_t> order(demands.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return bySide ? smallest(demands[a]).second > smallest(demands[b]).second
                          : smallest(demands[a]).first > smallest(demands[b]).first;
        });
        for (const Choice choice : {Choice::LeastLeftOver, Choice::Widest, Choice::Tallest}) {
            Packing packing(shapes, choice);
            bool all = true;
            for (const std::size_t d : order)
                all = all && packing.Place(demands[d].Job, demands[d].Copies);
            if (all) {
                packed.emplace(std::move(packing));
                break;
            }
        }
        if (packed)
            break;
    }
    if (!packed)
        return std::nullopt;
    Packing& packing = *packed;
    std::vector<std::int64_t> copies(demands.size(), 0);
    // What each demand has on the layout so far, for the filling.
    {
        const Layout placed = Compacted(packing.Nodes());
        const std::vector<std::int64_t> byJob = CopiesByJob(placed, shapes.OfJob.size());
        for (std::size_t d = 0; d < demands.size(); ++d)
            copies[d] = byJob[demands[d].Job];
    }
    packing.Fill(demands, copies);

    // The geometry names shapes only; its blocks' jobs become the shares, in tree order.
    Layout geometry = Compacted(packing.Nodes());
    Shares slots(shapes.Shapes.size());
    for (LayoutNode& node : geometry.Nodes) {
        if (node.What != Kind::Block || node.Copies() == 0)
            continue;
        auto& ofShape = slots[node.Shape];
        if (!ofShape.empty() && ofShape.back().Job == node.Job)
            ofShape.back().Slots += node.Copies();
        else
            ofShape.push_back({node.Job, node.Copies()});
        node.Job = NoJob;
    }
    return MakeColumn(shapes, std::move(geometry), std::move(slots));
}

} // namespace vendaro::gang
