#include "CutProgram.h"

#include <algorithm>
#include <array>

namespace vendaro::plan {

namespace {

Tenths Right(const SheetRect& r) {
    return r.X + r.Width;
}
Tenths Bottom(const SheetRect& r) {
    return r.Y + r.Height;
}
SheetRect Span(Tenths left, Tenths top, Tenths right, Tenths bottom) {
    return {left, top, right - left, bottom - top};
}

// The strokes that trim `piece` down to `tight`, inside it: one a side where they differ.
std::int64_t Trims(const SheetRect& piece, const SheetRect& tight) {
    return std::int64_t{piece.X != tight.X} + (Right(piece) != Right(tight)) +
           (piece.Y != tight.Y) + (Bottom(piece) != Bottom(tight));
}

// Strokes between neighbouring copies of a grid: one where they meet, two with a strip between.
std::int64_t Between(Tenths pitch, Tenths side) {
    return pitch > side ? 2 : 1;
}

// A grid of a × b copies, cut into its columns first or into its rows first.
std::int64_t ColumnsFirstCost(const CutGrid& g, std::int64_t a, std::int64_t b) {
    return (a - 1) * Between(g.PitchAcross, g.First.Width) +
           a * (b - 1) * Between(g.PitchDown, g.First.Height);
}
std::int64_t RowsFirstCost(const CutGrid& g, std::int64_t a, std::int64_t b) {
    return (b - 1) * Between(g.PitchDown, g.First.Height) +
           b * (a - 1) * Between(g.PitchAcross, g.First.Width);
}
bool ColumnsFirst(const CutGrid& g) {
    return ColumnsFirstCost(g, g.Columns, g.Rows) <= RowsFirstCost(g, g.Columns, g.Rows);
}

// The two parts a cut of a node leaves, each in the piece the cut leaves it: as long as the
// node's box across the cut.
struct Halves {
    SheetRect first, second;
};
Halves PartPieces(const CutTree& tree, const CutNode& node) {
    const SheetRect& t = node.Tight;
    const SheetRect& a = tree.Nodes[node.First].Tight;
    const SheetRect& b = tree.Nodes[node.Second].Tight;
    if (node.What == CutNode::Kind::LeftRight)
        return {Span(t.X, t.Y, Right(a), Bottom(t)), Span(b.X, t.Y, Right(t), Bottom(t))};
    return {Span(t.X, t.Y, Right(t), Bottom(a)), Span(t.X, b.Y, Right(t), Bottom(t))};
}

// A part of the tree still to cut: a node, or for a grid the block of its columns [c0, c1)
// and rows [r0, r1).
struct Part {
    std::size_t node = 0;
    std::int32_t c0 = 0, c1 = 0, r0 = 0, r1 = 0;
};

Part WholeNode(const CutTree& tree, std::size_t node) {
    const CutGrid& g = tree.Nodes[node].Grid;
    return {node, 0, g.Columns, 0, g.Rows};
}

// The program, stroke by stroke: the piece in hand, the pieces set aside, the gauge.
class Cutter {
public:
    explicit Cutter(const CutTree& tree) : tree_(tree), copies_(tree.Nodes.size(), 0) {
        for (std::size_t at = tree.Nodes.size(); at-- > 0;) {
            const CutNode& n = tree.Nodes[at];
            copies_[at] = n.What == CutNode::Kind::Grid ? std::int64_t{n.Grid.Columns} * n.Grid.Rows
                                                        : copies_[n.First] + copies_[n.Second];
        }
    }

    std::vector<Stroke> Run() {
        if (tree_.Nodes.empty())
            return {};
        SheetRect piece = tree_.Sheet;
        Part part = WholeNode(tree_, 0);
        for (;;) {
            const SheetRect tight = TightOf(part);
            while (piece != tight)
                piece = Trim(piece, tight);
            if (IsOneCopy(part)) {
                if (pile_.empty())
                    return std::move(strokes_);
                piece = pile_.back().piece;
                part = pile_.back().part;
                takenUp_ = pile_.back().setAsideAt;
                gauge_.reset();
                pile_.pop_back();
                continue;
            }
            Divide(piece, part);
        }
    }

private:
    struct SetAside {
        SheetRect piece;
        Part part;
        std::size_t setAsideAt;
    };

    const CutNode& NodeOf(const Part& p) const { return tree_.Nodes[p.node]; }
    bool IsGrid(const Part& p) const { return NodeOf(p).What == CutNode::Kind::Grid; }
    bool IsOneCopy(const Part& p) const {
        return IsGrid(p) && p.c1 - p.c0 == 1 && p.r1 - p.r0 == 1;
    }
    std::int64_t CopiesOf(const Part& p) const {
        return IsGrid(p) ? std::int64_t{p.c1 - p.c0} * (p.r1 - p.r0) : copies_[p.node];
    }
    SheetRect TightOf(const Part& p) const {
        const CutNode& n = NodeOf(p);
        if (n.What != CutNode::Kind::Grid)
            return n.Tight;
        const CutGrid& g = n.Grid;
        return {g.First.X + p.c0 * g.PitchAcross, g.First.Y + p.r0 * g.PitchDown,
                (p.c1 - p.c0 - 1) * g.PitchAcross + g.First.Width,
                (p.r1 - p.r0 - 1) * g.PitchDown + g.First.Height};
    }
    // Whether the part is cut into left and right next.
    bool CutsDown(const Part& p) const {
        const CutNode& n = NodeOf(p);
        if (n.What != CutNode::Kind::Grid)
            return n.What == CutNode::Kind::LeftRight;
        const bool severalColumns = p.c1 - p.c0 > 1;
        const bool severalRows = p.r1 - p.r0 > 1;
        return severalColumns && (ColumnsFirst(n.Grid) || !severalRows);
    }

    Turn TurnTo(GaugeEdge edge) const {
        if (!gauge_ || *gauge_ == edge)
            return Turn::None;
        const auto down = [](GaugeEdge e) { return e == GaugeEdge::Left || e == GaugeEdge::Right; };
        return down(*gauge_) == down(edge) ? Turn::Half : Turn::Quarter;
    }

    // One stroke along x (down the piece) or y (across it) at `at`, keeping the part on the
    // side of `edge` against the gauge; gives the part kept.
    SheetRect Cut(const SheetRect& piece, Tenths at, GaugeEdge edge, Removed what,
                  std::int64_t offCopies) {
        Stroke s;
        s.Piece = piece;
        const bool down = edge == GaugeEdge::Left || edge == GaugeEdge::Right;
        if (down) {
            s.From = {at, piece.Y};
            s.To = {at, Bottom(piece)};
            const SheetRect left = Span(piece.X, piece.Y, at, Bottom(piece));
            const SheetRect right = Span(at, piece.Y, Right(piece), Bottom(piece));
            s.Kept = edge == GaugeEdge::Left ? left : right;
            s.Off = edge == GaugeEdge::Left ? right : left;
            s.Gauge = s.Kept.Width;
        } else {
            s.From = {piece.X, at};
            s.To = {Right(piece), at};
            const SheetRect top = Span(piece.X, piece.Y, Right(piece), at);
            const SheetRect bottom = Span(piece.X, at, Right(piece), Bottom(piece));
            s.Kept = edge == GaugeEdge::Top ? top : bottom;
            s.Off = edge == GaugeEdge::Top ? bottom : top;
            s.Gauge = s.Kept.Height;
        }
        s.What = what;
        s.OffCopies = offCopies;
        s.Edge = edge;
        s.Turning = TurnTo(edge);
        s.TakenUp = takenUp_;
        takenUp_.reset();
        gauge_ = edge;
        strokes_.push_back(s);
        return s.Kept;
    }

    // One trim of the piece towards `tight`: of the sides with waste beyond them, the one the
    // gauge lies against already, else one a quarter turn away, else the opposite one.
    SheetRect Trim(const SheetRect& piece, const SheetRect& tight) {
        struct Side {
            bool waste;
            GaugeEdge edge; // where the kept part lies: opposite the waste
            Tenths at;
        };
        const std::array<Side, 4> sides = {{
            {piece.X != tight.X, GaugeEdge::Right, tight.X},
            {Right(piece) != Right(tight), GaugeEdge::Left, Right(tight)},
            {piece.Y != tight.Y, GaugeEdge::Bottom, tight.Y},
            {Bottom(piece) != Bottom(tight), GaugeEdge::Top, Bottom(tight)},
        }};
        const Side* best = nullptr;
        for (const Side& side : sides)
            if (side.waste && (best == nullptr || TurnTo(side.edge) < TurnTo(best->edge)))
                best = &side;
        return Cut(piece, best->at, best->edge, Removed::Waste, 0);
    }

    // The stroke (or two, with a strip between) that divides the trimmed piece into the two
    // parts of its next cut; one part is set aside (or is a finished copy), the other stays in
    // hand: piece and part become it.
    void Divide(SheetRect& piece, Part& part) {
        const bool down = CutsDown(part);
        const bool keepFirst = gauge_ == (down ? GaugeEdge::Left : GaugeEdge::Top);
        Part first = part, second = part;
        const CutNode& node = NodeOf(part);
        if (node.What != CutNode::Kind::Grid) {
            first = WholeNode(tree_, node.First);
            second = WholeNode(tree_, node.Second);
        } else if (down) {
            // A column comes off the side away from the gauge, the rest stays.
            first.c1 = second.c0 = keepFirst ? part.c1 - 1 : part.c0 + 1;
        } else {
            first.r1 = second.r0 = keepFirst ? part.r1 - 1 : part.r0 + 1;
        }
        const SheetRect a = TightOf(first);
        const SheetRect b = TightOf(second);
        const Tenths aEnd = down ? Right(a) : Bottom(a);
        const Tenths bStart = down ? b.X : b.Y;
        const Part kept = keepFirst ? first : second;
        const Part off = keepFirst ? second : first;
        const GaugeEdge keptEdge = down ? (keepFirst ? GaugeEdge::Left : GaugeEdge::Right)
                                        : (keepFirst ? GaugeEdge::Top : GaugeEdge::Bottom);
        // The first stroke frees the part set aside at its own trim edge.
        const Tenths at = keepFirst ? bStart : aEnd;
        SheetRect offPiece;
        if (down) {
            offPiece = keepFirst ? Span(at, piece.Y, Right(piece), Bottom(piece))
                                 : Span(piece.X, piece.Y, at, Bottom(piece));
        } else {
            offPiece = keepFirst ? Span(piece.X, at, Right(piece), Bottom(piece))
                                 : Span(piece.X, piece.Y, Right(piece), at);
        }
        const bool finished = IsOneCopy(off) && offPiece == TightOf(off);
        SheetRect rest =
            Cut(piece, at, keptEdge, finished ? Removed::Copy : Removed::Piece, CopiesOf(off));
        if (!finished)
            pile_.push_back({offPiece, off, strokes_.size() - 1});
        // The strip between the parts, where bleed or a gap leaves one.
        if (aEnd != bStart)
            rest = Cut(rest, keepFirst ? aEnd : bStart, keptEdge, Removed::Waste, 0);
        piece = rest;
        part = kept;
    }

    const CutTree& tree_;
    std::vector<std::int64_t> copies_; // of each node
    std::vector<Stroke> strokes_;
    std::vector<SetAside> pile_;
    std::optional<GaugeEdge> gauge_; // of the piece in hand; none for one just taken up
    std::optional<std::size_t> takenUp_;
};

} // namespace

std::int64_t StrokeCount(const CutTree& tree) {
    if (tree.Nodes.empty())
        return 0;
    std::int64_t count = Trims(tree.Sheet, tree.Nodes[0].Tight);
    for (const CutNode& node : tree.Nodes) {
        if (node.What == CutNode::Kind::Grid) {
            const CutGrid& g = node.Grid;
            count += ColumnsFirst(g) ? ColumnsFirstCost(g, g.Columns, g.Rows)
                                     : RowsFirstCost(g, g.Columns, g.Rows);
            continue;
        }
        const SheetRect& a = tree.Nodes[node.First].Tight;
        const SheetRect& b = tree.Nodes[node.Second].Tight;
        const bool down = node.What == CutNode::Kind::LeftRight;
        const Halves pieces = PartPieces(tree, node);
        count += (down ? Right(a) != b.X : Bottom(a) != b.Y) ? 2 : 1;
        count += Trims(pieces.first, a) + Trims(pieces.second, b);
    }
    return count;
}

std::vector<Stroke> CutStrokes(const CutTree& tree) {
    return Cutter(tree).Run();
}

} // namespace vendaro::plan
