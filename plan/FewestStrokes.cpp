#include "FewestStrokes.h"

#include "NormalCounts.h"
#include "StrokeBounds.h"
#include "ZeroedArray.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace vendaro::plan::strokes {

namespace {

using search::NormalCounts;
using search::OutOfWork;
using search::Piece;
using search::Problem;

// A size's value where none is known to be at most the bound asked for, or none exists; the
// search only runs where every value it keeps lies below.
constexpr std::int32_t Fail = std::numeric_limits<std::int32_t>::max() / 2;
constexpr std::int64_t StepChunk = 4096;
constexpr std::size_t MaxDepth = 4096; // as NormalCounts'

// How a size's fewest strokes are made: a grid, or a cut down (into left and right) or across,
// with which part is shorter across the cut than the whole, if one is, and its own length.
struct Choice {
    enum class Kind : std::uint8_t { Grid, Down, Across } kind = Kind::Grid;
    enum class Fit : std::uint8_t { Both, SecondShort, FirstShort } fit = Fit::Both;
    std::uint8_t piece = 0;
    std::uint32_t first = 0, second = 0, shorter = 0; // normal indices
};

class Search {
public:
    Search(const Problem& problem, NormalCounts& counts, const Bounds& bounds, WorkBudget& budget)
        : problem_(problem), counts_(counts), nx_(counts.Across().size()),
          ny_(counts.Down().size()), exact_(nx_ * ny_), lower_(nx_ * ny_), choices_(nx_ * ny_),
          bounds_(bounds), across_(bounds.across), down_(bounds.down), budget_(budget) {}

    // The fewest strokes of a pushed layout exactly Across()[i] by Down()[j] with the most
    // copies, if they are at most cap; else Fail (and the size is known to need more).
    std::int64_t Query(std::size_t i, std::size_t j, std::int64_t cap, std::size_t depth = 0);

    // The layout Query found for i, j (which it must have), as nodes of `out` in rectangle r.
    std::size_t Build(std::size_t i, std::size_t j, const pattern::Node& r,
                      pattern::Pattern& out) const;

    std::int64_t Lower(std::size_t i, std::size_t j, std::int64_t k) const {
        return bounds_.Lower(X(i), Y(j), k, true);
    }
    // The copies of a size Query has settled.
    std::int64_t Count(std::size_t i, std::size_t j) const { return counts_.Known(i, j); }
    void SpendPending() { budget_.Spend(std::exchange(steps_, 0)); }

private:
    std::int64_t X(std::size_t i) const { return counts_.Across()[i]; }
    std::int64_t Y(std::size_t j) const { return counts_.Down()[j]; }
    std::int64_t Least(std::int64_t k) const { return bounds_.Least(k); }
    std::int64_t Grid(std::int64_t a, std::int64_t b) const { return bounds_.Grid(a, b); }
    void Step() {
        if (++steps_ == StepChunk && !budget_.Spend(std::exchange(steps_, 0)))
            throw OutOfWork{};
    }
    // The least value at a size of the same count as i, j, shorter across the cut (a cut
    // down: lower; across: narrower), at most cap; its own index in `at`.
    std::int64_t Shorter(std::size_t i, std::size_t j, bool down, std::int64_t cap,
                         std::size_t depth, std::uint32_t& at);
    // The two parts of a cut, each exactly its size or one of them shorter; at most cap.
    std::int64_t Parts(std::size_t i1, std::size_t j1, std::size_t i2, std::size_t j2, bool down,
                       std::int64_t cap, std::size_t depth, Choice& choice);
    // Every cut of i, j one way that keeps its count, below `bound`; gives the best found.
    void Cuts(std::size_t i, std::size_t j, bool down, std::int64_t k, std::int64_t lower,
              std::size_t depth, std::int64_t& best, std::int64_t& bound, Choice& choice);

    const Problem& problem_;
    NormalCounts& counts_;
    std::size_t nx_, ny_;
    // Each size's fewest strokes once known (Fail: no layout), and the least it is known to
    // need, plus 1: 0 is none yet.
    ZeroedArray<std::int32_t> exact_, lower_;
    ZeroedArray<Choice> choices_;
    const Bounds& bounds_;
    std::int64_t across_, down_;
    WorkBudget& budget_;
    std::int64_t steps_ = 0;
};

std::int64_t Search::Query(std::size_t i, std::size_t j, std::int64_t cap, std::size_t depth) {
    Step();
    const std::size_t at = i * ny_ + j;
    if (exact_[at] != 0)
        return exact_[at] - 1 <= cap ? exact_[at] - 1 : Fail;
    const std::int64_t k = counts_.At(i, j);
    if (k == 0) {
        exact_[at] = Fail + 1;
        return Fail;
    }
    if (lower_[at] == 0)
        lower_[at] = static_cast<std::int32_t>(std::min<std::int64_t>(Lower(i, j, k), Fail)) + 1;
    const std::int64_t lower = lower_[at] - 1;
    if (lower > cap)
        return Fail;
    if (depth > MaxDepth)
        throw OutOfWork{};

    std::int64_t best = Fail;
    Choice choice;
    for (std::size_t s = 0; s < problem_.Pieces.size(); ++s) {
        const Piece& p = problem_.Pieces[s];
        if (X(i) % p.Across == 0 && Y(j) % p.Down == 0 &&
            (X(i) / p.Across) * (Y(j) / p.Down) == k &&
            Grid(X(i) / p.Across, Y(j) / p.Down) < best) {
            best = Grid(X(i) / p.Across, Y(j) / p.Down);
            choice = {Choice::Kind::Grid, Choice::Fit::Both, static_cast<std::uint8_t>(s)};
        }
    }
    std::int64_t bound = std::min(cap, best - 1);
    Cuts(i, j, true, k, lower, depth, best, bound, choice);
    Cuts(i, j, false, k, lower, depth, best, bound, choice);
    if (best <= cap) {
        exact_[at] = static_cast<std::int32_t>(best) + 1;
        choices_[at] = choice;
        return best;
    }
    lower_[at] = static_cast<std::int32_t>(cap + 1) + 1;
    return Fail;
}

void Search::Cuts(std::size_t i, std::size_t j, bool down, std::int64_t k, std::int64_t lower,
                  std::size_t depth, std::int64_t& best, std::int64_t& bound, Choice& choice) {
    const std::int64_t length = down ? X(i) : Y(j);
    const std::size_t count = down ? nx_ : ny_;
    const auto len = [&](std::size_t n) { return down ? X(n) : Y(n); };
    const std::int64_t strokes = down ? across_ : down_;
    std::size_t b = down ? i : j;
    for (std::size_t a = 1; a < count && 2 * len(a) <= length && best > lower && bound >= lower;
         ++a) {
        while (len(b) > length - len(a))
            --b;
        Step();
        if (len(b) != length - len(a))
            continue; // the other part would not end at the extent
        const std::size_t i1 = down ? a : i, j1 = down ? j : a;
        const std::size_t i2 = down ? b : i, j2 = down ? j : b;
        if (!counts_.AddUpTo(i1, j1, i2, j2, static_cast<std::int32_t>(k)))
            continue;
        const std::int64_t k1 = counts_.At(i1, j1), k2 = counts_.At(i2, j2);
        if (k1 == 0 || k2 == 0 || bound - strokes < Least(k1) + Least(k2))
            continue;
        Choice made{down ? Choice::Kind::Down : Choice::Kind::Across,
                    Choice::Fit::Both,
                    0,
                    static_cast<std::uint32_t>(a),
                    static_cast<std::uint32_t>(b),
                    0};
        const std::int64_t v = Parts(i1, j1, i2, j2, down, bound - strokes, depth, made);
        if (v != Fail) {
            best = v + strokes;
            bound = best - 1;
            choice = made;
        }
    }
}

std::int64_t Search::Parts(std::size_t i1, std::size_t j1, std::size_t i2, std::size_t j2,
                           bool down, std::int64_t cap, std::size_t depth, Choice& choice) {
    const std::int64_t least1 = Least(counts_.At(i1, j1)), least2 = Least(counts_.At(i2, j2));
    std::int64_t best = Fail;
    const auto found = [&](std::int64_t v, Choice::Fit fit, std::uint32_t shorter) {
        best = v;
        cap = v - 1;
        choice.fit = fit;
        choice.shorter = shorter;
    };
    // Both exactly as long as the cut.
    if (const std::int64_t e1 = Query(i1, j1, cap - least2, depth + 1); e1 != Fail)
        if (const std::int64_t e2 = Query(i2, j2, cap - e1, depth + 1); e2 != Fail)
            found(e1 + e2, Choice::Fit::Both, 0);
    // The second shorter, trimmed; then the first.
    std::uint32_t at = 0;
    if (const std::int64_t e1 = Query(i1, j1, cap - 1 - least2, depth + 1); e1 != Fail)
        if (const std::int64_t e2 = Shorter(i2, j2, down, cap - 1 - e1, depth + 1, at); e2 != Fail)
            found(e1 + 1 + e2, Choice::Fit::SecondShort, at);
    if (const std::int64_t e2 = Query(i2, j2, cap - 1 - least1, depth + 1); e2 != Fail)
        if (const std::int64_t e1 = Shorter(i1, j1, down, cap - 1 - e2, depth + 1, at); e1 != Fail)
            found(e1 + 1 + e2, Choice::Fit::FirstShort, at);
    return best;
}

std::int64_t Search::Shorter(std::size_t i, std::size_t j, bool down, std::int64_t cap,
                             std::size_t depth, std::uint32_t& at) {
    const std::int64_t k = counts_.At(i, j);
    std::int64_t best = Fail;
    for (std::size_t n = down ? j : i; n-- > 1;) {
        const std::size_t ii = down ? i : n, jj = down ? n : j;
        if (!counts_.Holds(ii, jj, static_cast<std::int32_t>(k)))
            break;
        Step();
        if (const std::int64_t v = Query(ii, jj, cap, depth + 1); v != Fail) {
            best = v;
            cap = v - 1;
            at = static_cast<std::uint32_t>(n);
        }
    }
    return best;
}

std::size_t Search::Build(std::size_t i, std::size_t j, const pattern::Node& r,
                          pattern::Pattern& out) const {
    const Choice& c = choices_[i * ny_ + j];
    const std::size_t node = out.Nodes.size();
    out.Nodes.push_back(r);
    if (c.kind == Choice::Kind::Grid) {
        pattern::Node& leaf = out.Nodes[node];
        const Piece& p = problem_.Pieces[c.piece];
        leaf.What = pattern::Node::Kind::Block;
        leaf.Piece = c.piece;
        leaf.Columns = X(i) / p.Across;
        leaf.Rows = Y(j) / p.Down;
        return node;
    }
    const bool down = c.kind == Choice::Kind::Down;
    // Each part's own size: its length along the cut, and across it the whole's or shorter.
    const auto own = [&](std::uint32_t along, bool isShort) {
        const std::size_t cross = isShort ? c.shorter : (down ? j : i);
        return down ? std::pair<std::size_t, std::size_t>{along, cross}
                    : std::pair<std::size_t, std::size_t>{cross, along};
    };
    const auto [i1, j1] = own(c.first, c.fit == Choice::Fit::FirstShort);
    const auto [i2, j2] = own(c.second, c.fit == Choice::Fit::SecondShort);
    pattern::Node first = r, second = r;
    if (down) {
        first.Across = X(i1);
        second.X += X(i1);
        second.Across -= X(i1);
    } else {
        first.Down = Y(j1);
        second.Y += Y(j1);
        second.Down -= Y(j1);
    }
    const std::size_t a = Build(i1, j1, first, out);
    const std::size_t b = Build(i2, j2, second, out);
    pattern::Node& cut = out.Nodes[node];
    cut.What = down ? pattern::Node::Kind::LeftRight : pattern::Node::Kind::TopBottom;
    cut.First = a;
    cut.Second = b;
    return node;
}

Fewer Built(const Search& search, std::pair<std::size_t, std::size_t> extent,
            const Problem& problem, std::int64_t strokes, bool proved) {
    Fewer fewer;
    fewer.Strokes = strokes;
    fewer.Proved = proved;
    search.Build(extent.first, extent.second, pattern::Node{0, 0, problem.Across, problem.Down},
                 fewer.Tree);
    fewer.Tree.Count = search.Count(extent.first, extent.second);
    return fewer;
}

// The sheet's trims for a layout of extent x by y.
std::int64_t SheetTrims(const CutCosts& costs, std::int64_t x, std::int64_t y) {
    return costs.FixedTrims + (x != costs.FullAcross) + (y != costs.FullDown);
}

} // namespace

std::variant<Fewer, NoFewer, search::Stop>
FewestStrokes(const Problem& problem, const search::Solution& table, const CutCosts& costs,
              std::int64_t known, std::size_t memoryBytes, WorkBudget& budget) {
    std::vector<std::int64_t> widths, heights;
    for (const Piece& p : problem.Pieces) {
        widths.push_back(p.Across);
        heights.push_back(p.Down);
    }
    constexpr std::size_t PerSize =
        2 * sizeof(std::int32_t) + sizeof(Choice) + sizeof(std::int32_t);
    const std::size_t maxSums = memoryBytes / 4 / sizeof(std::int64_t);
    auto across = search::NormalLengths(problem.Across, widths, maxSums, budget);
    if (const auto* stop = std::get_if<search::Stop>(&across))
        return *stop;
    auto down = search::NormalLengths(problem.Down, heights, maxSums, budget);
    if (const auto* stop = std::get_if<search::Stop>(&down))
        return *stop;
    const auto& xs = std::get<std::vector<std::int64_t>>(across);
    const auto& ys = std::get<std::vector<std::int64_t>>(down);
    if (static_cast<double>(xs.size()) * static_cast<double>(ys.size()) * PerSize >
            static_cast<double>(memoryBytes) ||
        known >= Fail / 2)
        return search::Stop::TooLarge;

    const Bounds bounds(problem, costs);
    const std::int64_t most = table.Best(table.Across().Size() - 1, table.Down().Size() - 1);
    if (RootBound(bounds, costs, xs, ys, most) >= known)
        return NoFewer{};
    std::optional<NormalCounts> counts;
    std::optional<Search> search;
    std::int64_t best = known;
    std::optional<std::pair<std::size_t, std::size_t>> chosen; // its extent
    try {
        counts.emplace(problem, table, xs, ys, budget);
        search.emplace(problem, *counts, bounds, budget);
        const std::size_t nx = xs.size(), ny = ys.size();
        // Every extent that may hold the most copies (its count is only worked out once its
        // bound leaves room below what is known), and its bound with the sheet's trims.
        struct Extent {
            std::size_t i, j;
            std::int64_t trims, lower;
        };
        std::vector<Extent> extents;
        for (std::size_t i = nx; i-- > 1 && counts->Upper(i, ny - 1) >= most;)
            for (std::size_t j = ny; j-- > 1 && counts->Upper(i, j) >= most;) {
                const std::int64_t trims = SheetTrims(costs, xs[i], ys[j]);
                extents.push_back({i, j, trims, search->Lower(i, j, most) + trims});
            }
        std::stable_sort(extents.begin(), extents.end(),
                         [](const Extent& a, const Extent& b) { return a.lower < b.lower; });
        // Whether an extent holds the most copies: F only grows with each side, so an extent
        // holds them if one within it does, and does not if one around it does not.
        std::vector<const Extent*> holding, short_;
        const auto holdsMost = [&](const Extent& e) {
            for (const Extent* h : holding)
                if (h->i <= e.i && h->j <= e.j)
                    return true;
            for (const Extent* s : short_)
                if (e.i <= s->i && e.j <= s->j)
                    return false;
            const bool holds = counts->Holds(e.i, e.j, static_cast<std::int32_t>(most));
            (holds ? holding : short_).push_back(&e);
            return holds;
        };
        // Tight bounds first, where a proof is cheap; then everything below what is known.
        const std::int64_t least = extents.empty() ? known : extents.front().lower;
        for (const std::int64_t cap : {least, least + 1, known - 1}) {
            for (const Extent& e : extents) {
                const std::int64_t below = std::min(cap, best - 1);
                if (e.lower > below)
                    break; // and so are all after it
                if (!holdsMost(e))
                    continue;
                const std::int64_t v = search->Query(e.i, e.j, below - e.trims);
                if (v != Fail && v + e.trims < best) {
                    best = v + e.trims;
                    chosen = {e.i, e.j};
                }
            }
            if (chosen)
                break;
        }
        counts->SpendPending();
        search->SpendPending();
    } catch (const OutOfWork&) {
        // What was found stands, its sizes all settled; only its being the fewest is not.
        if (!chosen)
            return search::Stop::OutOfWork;
        return Built(*search, *chosen, problem, best, false);
    }
    if (!chosen)
        return NoFewer{};
    return Built(*search, *chosen, problem, best, true);
}

} // namespace vendaro::plan::strokes
