#include "StrokeBounds.h"

#include <algorithm>
#include <limits>

namespace vendaro::plan::strokes {

namespace {
using Wide = Area;
} // namespace

Bounds::Bounds(const search::Problem& problem, const CutCosts& costs)
    : across(costs.StripAcross ? 2 : 1), down(costs.StripDown ? 2 : 1),
      least(std::min(across, down)) {
    minAcross = minDown = std::numeric_limits<std::int64_t>::max();
    for (const search::Piece& p : problem.Pieces) {
        minAcross = std::min(minAcross, p.Across);
        minDown = std::min(minDown, p.Down);
        maxArea = std::max(maxArea, static_cast<Wide>(p.Across) * static_cast<Wide>(p.Down));
    }
}

std::int64_t Bounds::Lower(std::int64_t x, std::int64_t y, std::int64_t k, bool waste) const {
    std::int64_t bound = Least(k);
    // A line across meets k * minDown / y copies on average; cuts down part them all.
    const auto meets = [k](std::int64_t side, std::int64_t length) {
        const Wide total = static_cast<Wide>(k) * static_cast<Wide>(side);
        return static_cast<std::int64_t>((total + static_cast<Wide>(length) - 1) /
                                         static_cast<Wide>(length));
    };
    bound += (across - least) * std::max<std::int64_t>(0, meets(minDown, y) - 1);
    bound += (down - least) * std::max<std::int64_t>(0, meets(minAcross, x) - 1);
    if (waste && static_cast<Wide>(x) * static_cast<Wide>(y) > static_cast<Wide>(k) * maxArea)
        ++bound; // waste within the extent, which some stroke trims
    return bound;
}

// What any extent of the most copies takes with the sheet's trims, before any count is worked
// out: its copies reach the sheet's right edge or leave it a trim, the same down; either way
// the bounds of the largest extent that may do so hold.
std::int64_t RootBound(const Bounds& bounds, const CutCosts& costs,
                       const std::vector<std::int64_t>& xs, const std::vector<std::int64_t>& ys,
                       std::int64_t most) {
    // The largest normal length of the side that is (or is not) the full one.
    const auto largest = [](const std::vector<std::int64_t>& lengths, std::int64_t full,
                            bool isFull) -> std::int64_t {
        if (isFull)
            return std::binary_search(lengths.begin() + 1, lengths.end(), full) ? full : -1;
        for (std::size_t n = lengths.size(); n-- > 1;)
            if (lengths[n] != full)
                return lengths[n];
        return -1;
    };
    std::int64_t bound = std::numeric_limits<std::int64_t>::max();
    for (const bool fullX : {true, false})
        for (const bool fullY : {true, false}) {
            const std::int64_t x = largest(xs, costs.FullAcross, fullX);
            const std::int64_t y = largest(ys, costs.FullDown, fullY);
            if (x < 0 || y < 0)
                continue;
            // Only an extent of the largest size is sure to have its waste inside.
            bound = std::min(bound, bounds.Lower(x, y, most, fullX && fullY) + costs.FixedTrims +
                                        !fullX + !fullY);
        }
    return bound;
}

} // namespace vendaro::plan::strokes
