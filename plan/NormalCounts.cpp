/*
 * Finds the most copies a rectangle of two normal lengths holds, on demand and remembered per
 * pair. Cheap bounds from the raster table, the pieces' grids and the area come first. Where they
 * leave a gap, Work tries cuts for the exact count, while Reach and PairReach only settle whether
 * a threshold is met, narrowing the same stored bounds as they go. Splits are counted in Step and
 * charged to the budget in chunks; running out, or recursing too deep, leaves by OutOfWork with
 * the results stored so far still valid.
 */
#include "NormalCounts.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace vendaro::plan::search {

namespace {

// Steps are spent this many at a time.
constexpr std::int64_t StepChunk = 4096;
// Deeper than this the recursion stops, as if out of work: a part is at least the smallest
// copy smaller than its parent, so only sheets of tens of thousands of copies a side get here.
constexpr std::size_t MaxDepth = 4096;

// Needs a first length of 0 and a length of at least 0, or the subtraction wraps. With lengths 0,
// 30, 50, a length of 49 finds 50 at index 2 and gives 1.
std::size_t FloorIn(const std::vector<std::int64_t>& lengths, std::int64_t length) {
    return static_cast<std::size_t>(std::upper_bound(lengths.begin(), lengths.end(), length) -
                                    lengths.begin()) -
           1;
}

// The raster index at or below, and at or above, each normal length.
void RasterBounds(const Axis& raster, const std::vector<std::int64_t>& normal,
                  std::vector<std::size_t>& floor, std::vector<std::size_t>& ceil) {
    for (const std::int64_t length : normal) {
        const std::size_t below = raster.Floor(length);
        floor.push_back(below);
        // The index below + 1 exists only if the raster reaches at least as far as the longest
        // normal length.
        ceil.push_back(raster[below] == length ? below : below + 1);
    }
}

} // namespace

// The three tables are sized from across_ and down_, since the parameters are already moved from;
// those two members must stay declared before the tables.
NormalCounts::NormalCounts(const Problem& problem, const Solution& table,
                           std::vector<std::int64_t> across, std::vector<std::int64_t> down,
                           WorkBudget& budget)
    : problem_(problem), table_(table), across_(std::move(across)), down_(std::move(down)),
      known_(across_.size() * down_.size()), lower_(across_.size() * down_.size()),
      upper_(across_.size() * down_.size()), budget_(budget) {
    RasterBounds(table.Across(), across_, floorAcross_, ceilAcross_);
    RasterBounds(table.Down(), down_, floorDown_, ceilDown_);
    minAcross_ = minDown_ = std::numeric_limits<std::int64_t>::max();
    // With no pieces this stays at the maximum, so the area bound in Upper comes to 0 instead of
    // dividing by zero.
    minArea_ = std::numeric_limits<std::uint64_t>::max();
    for (const Piece& piece : problem.Pieces) {
        minAcross_ = std::min(minAcross_, piece.Across);
        minDown_ = std::min(minDown_, piece.Down);
        minArea_ = std::min(minArea_, static_cast<std::uint64_t>(piece.Across) *
                                          static_cast<std::uint64_t>(piece.Down));
    }
}

std::size_t NormalCounts::FloorAcross(std::int64_t length) const {
    return FloorIn(across_, length);
}
std::size_t NormalCounts::FloorDown(std::int64_t length) const {
    return FloorIn(down_, length);
}

std::int32_t NormalCounts::Lower(std::size_t i, std::size_t j) {
    const std::size_t at = i * down_.size() + j;
    if (known_[at] != 0)
        return known_[at] - 1;
    if (lower_[at] == 0) {
        std::int64_t best = table_.Best(floorAcross_[i], floorDown_[j]);
        // A grid on the exact lengths can beat the table's value, which is read at lengths rounded
        // down: 100 by 70 holds 3 * 3 = 9 pieces of 30 by 20.
        for (const Piece& piece : problem_.Pieces)
            best = std::max(best, across_[i] / piece.Across * (down_[j] / piece.Down));
        lower_[at] = static_cast<std::int32_t>(best) + 1;
    }
    return lower_[at] - 1;
}

std::int32_t NormalCounts::Upper(std::size_t i, std::size_t j) {
    const std::size_t at = i * down_.size() + j;
    if (known_[at] != 0)
        return known_[at] - 1;
    if (upper_[at] == 0) {
        // Lengths of the search fit 32 bits unsigned, so their product fits 64.
        const std::uint64_t area =
            static_cast<std::uint64_t>(across_[i]) * static_cast<std::uint64_t>(down_[j]);
        // No layout holds more copies than the smallest piece's area goes into the whole: 7000 /
        // 600 gives 11.
        const auto bound = static_cast<std::int64_t>(area / minArea_);
        upper_[at] = static_cast<std::int32_t>(
                         std::min<std::int64_t>(bound, table_.Best(ceilAcross_[i], ceilDown_[j]))) +
                     1;
    }
    return upper_[at] - 1;
}

bool NormalCounts::AddUpTo(std::size_t i1, std::size_t j1, std::size_t i2, std::size_t j2,
                           std::int32_t sum) {
    if (!PairReach(i1, j1, i2, j2, sum, 0))
        return false;
    // The parts hold no more than sum between them, and at least their lower bounds, which
    // reach it: so each holds exactly its lower bound.
    known_[i1 * down_.size() + j1] = Lower(i1, j1) + 1;
    known_[i2 * down_.size() + j2] = Lower(i2, j2) + 1;
    return true;
}

void NormalCounts::Step() {
    // The count is reset before a throw too, so the same steps are not charged twice.
    if (++steps_ == StepChunk && !budget_.Spend(std::exchange(steps_, 0)))
        throw OutOfWork{};
}

std::int32_t NormalCounts::At(std::size_t i, std::size_t j) {
    return Work(i, j, 0);
}

bool NormalCounts::Holds(std::size_t i, std::size_t j, std::int32_t k) {
    if (!Reach(i, j, k, 0))
        return false;
    // Reach shows at least k and the caller vouches for at most k; a k below the true count would
    // be stored here as a wrong answer.
    known_[i * down_.size() + j] = k + 1;
    return true;
}

bool NormalCounts::PairReach(std::size_t i1, std::size_t j1, std::size_t i2, std::size_t j2,
                             std::int32_t t, std::size_t depth) {
    // Each part's bounds are narrowed, one threshold at a time, until they settle it.
    for (;; Step()) {
        if (std::int64_t{Upper(i1, j1)} + Upper(i2, j2) < t)
            return false;
        if (std::int64_t{Lower(i1, j1)} + Lower(i2, j2) >= t)
            return true;
        // The first part must make up what the second cannot. For t = 10 and a second upper bound
        // of 4 it needs 6; failing lowers its upper bound to 5, and the next pass ends at 5 + 4 <
        // 10.
        if (!Reach(i1, j1, t - Upper(i2, j2), depth))
            continue;
        // Failing here lowers the second part's upper bound, so the next pass asks more of the
        // first: with t = 10 and a first lower bound of 6, the second fails at 4, and the first
        // must then reach 7.
        if (!Reach(i2, j2, t - Lower(i1, j1), depth))
            continue;
        return true;
    }
}

bool NormalCounts::Reach(std::size_t i, std::size_t j, std::int32_t t, std::size_t depth) {
    if (Lower(i, j) >= t)
        return true;
    if (Upper(i, j) < t)
        return false;
    if (depth > MaxDepth)
        throw OutOfWork{};
    const std::size_t at = i * down_.size() + j;
    const auto reached = [&](std::size_t i1, std::size_t j1, std::size_t i2, std::size_t j2) {
        if (!PairReach(i1, j1, i2, j2, t, depth + 1))
            return false;
        lower_[at] = std::max(lower_[at], t + 1);
        return true;
    };
    const std::int64_t x = across_[i], y = down_[j];
    std::size_t b = i;
    // Index 0 is the empty length, and cuts past half the side only mirror earlier ones.
    for (std::size_t a = 1; a < across_.size() && 2 * across_[a] <= x; ++a) {
        // As a grows, the room left shrinks, so b only moves down and is not searched for afresh.
        // With pieces 30 and 40 wide and x = 100, a = 30 pairs with 70 and a = 40 with 60.
        while (across_[b] > x - across_[a])
            --b;
        Step();
        if (reached(a, j, b, j))
            return true;
    }
    b = j;
    for (std::size_t a = 1; a < down_.size() && 2 * down_[a] <= y; ++a) {
        while (down_[b] > y - down_[a])
            --b;
        Step();
        if (reached(i, a, i, b))
            return true;
    }
    // Every cut failed and Lower already counts the uncut grids, so t is out of reach.
    upper_[at] = t; // t - 1, plus 1
    return false;
}

void NormalCounts::SpendPending() {
    budget_.Spend(std::exchange(steps_, 0));
}

std::int32_t NormalCounts::Part(std::size_t i1, std::size_t j1, std::size_t i2, std::size_t j2,
                                std::int32_t v, std::size_t depth) {
    if (std::int64_t{Upper(i1, j1)} + Upper(i2, j2) <= v)
        return v;
    const std::int32_t first = Work(i1, j1, depth + 1);
    // Checked again with the exact first count: for v = 9 and upper bounds 6 and 4, a first count
    // of 5 makes the second part needless.
    if (std::int64_t{first} + Upper(i2, j2) <= v)
        return v;
    return std::max(v, first + Work(i2, j2, depth + 1));
}

std::int32_t NormalCounts::Work(std::size_t i, std::size_t j, std::size_t depth) {
    if (const std::int32_t known = known_[i * down_.size() + j]; known != 0)
        return known - 1;
    std::int32_t v = Lower(i, j);
    const std::int32_t top = Upper(i, j);
    if (v < top) {
        if (depth > MaxDepth)
            throw OutOfWork{};
        const std::int64_t x = across_[i];
        const std::int64_t y = down_[j];
        // Cuts down: the left part at a normal length a, the right part at [x - a].
        std::size_t b = i;
        for (std::size_t a = 1; a < across_.size() && 2 * across_[a] <= x && v < top; ++a) {
            while (across_[b] > x - across_[a])
                --b;
            Step();
            v = Part(a, j, b, j, v, depth);
        }
        b = j;
        for (std::size_t a = 1; a < down_.size() && 2 * down_[a] <= y && v < top; ++a) {
            while (down_[b] > y - down_[a])
                --b;
            Step();
            v = Part(i, a, i, b, v, depth);
        }
    }
    // Exact either way: v met the upper bound, or no cut could beat it.
    known_[i * down_.size() + j] = v + 1;
    return v;
}

} // namespace vendaro::plan::search
