#include "NormalCounts.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace vendaro::plan::search {

namespace {

__extension__ typedef unsigned __int128 Wide;

// Steps are spent this many at a time.
constexpr std::int64_t StepChunk = 4096;
// Deeper than this the recursion stops, as if out of work: a part is at least the smallest
// copy smaller than its parent, so only sheets of tens of thousands of copies a side get here.
constexpr std::size_t MaxDepth = 4096;

std::size_t FloorIn(const std::vector<std::int64_t>& lengths, std::int64_t length) {
    return static_cast<std::size_t>(
               std::upper_bound(lengths.begin(), lengths.end(), length) - lengths.begin()) -
           1;
}

// The raster index at or below, and at or above, each normal length.
void RasterBounds(const Axis& raster, const std::vector<std::int64_t>& normal,
                  std::vector<std::size_t>& floor, std::vector<std::size_t>& ceil) {
    for (const std::int64_t length : normal) {
        const std::size_t below = raster.Floor(length);
        floor.push_back(below);
        ceil.push_back(raster[below] == length ? below : below + 1);
    }
}

} // namespace

NormalCounts::NormalCounts(const Problem& problem, const Solution& table,
                           std::vector<std::int64_t> across, std::vector<std::int64_t> down,
                           WorkBudget& budget)
    : problem_(problem), table_(table), across_(std::move(across)), down_(std::move(down)),
      known_(across_.size() * down_.size(), -1), budget_(budget) {
    RasterBounds(table.Across(), across_, floorAcross_, ceilAcross_);
    RasterBounds(table.Down(), down_, floorDown_, ceilDown_);
    minAcross_ = minDown_ = std::numeric_limits<std::int64_t>::max();
    minArea_ = std::numeric_limits<Wide>::max();
    for (const Piece& piece : problem.Pieces) {
        minAcross_ = std::min(minAcross_, piece.Across);
        minDown_ = std::min(minDown_, piece.Down);
        minArea_ = std::min(minArea_, static_cast<Wide>(piece.Across) * static_cast<Wide>(piece.Down));
    }
}

std::size_t NormalCounts::FloorAcross(std::int64_t length) const {
    return FloorIn(across_, length);
}
std::size_t NormalCounts::FloorDown(std::int64_t length) const {
    return FloorIn(down_, length);
}

std::int32_t NormalCounts::Lower(std::size_t i, std::size_t j) const {
    std::int64_t best = table_.Best(floorAcross_[i], floorDown_[j]);
    for (const Piece& piece : problem_.Pieces)
        best = std::max(best, across_[i] / piece.Across * (down_[j] / piece.Down));
    return static_cast<std::int32_t>(best);
}

std::int32_t NormalCounts::Upper(std::size_t i, std::size_t j) const {
    const std::int32_t known = known_[i * down_.size() + j];
    if (known >= 0)
        return known;
    const Wide area = static_cast<Wide>(across_[i]) * static_cast<Wide>(down_[j]);
    const auto bound = static_cast<std::int64_t>(area / minArea_);
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(bound, table_.Best(ceilAcross_[i], ceilDown_[j])));
}

std::int32_t NormalCounts::At(std::size_t i, std::size_t j) {
    return Work(i, j, 0);
}

void NormalCounts::SpendPending() {
    budget_.Spend(std::exchange(steps_, 0));
}

std::int32_t NormalCounts::Work(std::size_t i, std::size_t j, std::size_t depth) {
    std::int32_t& known = known_[i * down_.size() + j];
    if (known >= 0)
        return known;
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
            if (across_[a] < minAcross_ || std::int64_t{Upper(a, j)} + Upper(b, j) <= v)
                continue;
            if (++steps_ == StepChunk && !budget_.Spend(std::exchange(steps_, 0)))
                throw OutOfWork{};
            v = std::max(v, Work(a, j, depth + 1) + Work(b, j, depth + 1));
        }
        b = j;
        for (std::size_t a = 1; a < down_.size() && 2 * down_[a] <= y && v < top; ++a) {
            while (down_[b] > y - down_[a])
                --b;
            if (down_[a] < minDown_ || std::int64_t{Upper(i, a)} + Upper(i, b) <= v)
                continue;
            if (++steps_ == StepChunk && !budget_.Spend(std::exchange(steps_, 0)))
                throw OutOfWork{};
            v = std::max(v, Work(i, a, depth + 1) + Work(i, b, depth + 1));
        }
    }
    known = v;
    return v;
}

} // namespace vendaro::plan::search
