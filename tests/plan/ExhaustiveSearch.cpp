/*
 * Finds the most copies by filling a table with the best count for each rectangle up to the usable
 * area, taking either one copy or the best single cut into two smaller rectangles.
 */
#include "ExhaustiveSearch.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace plantest {

int ExhaustiveBest(const SmallJob& job) {
    std::vector<std::pair<int, int>> sizes; // a copy with its bleed, as it lies on the sheet
    const int w = job.width + 2 * job.bleed;
    const int h = job.height + 2 * job.bleed;
    if (job.turns != Turns::TurnedOnly)
        sizes.emplace_back(w, h);
    if (job.turns != Turns::UprightOnly)
        sizes.emplace_back(h, w);

    const int columns = job.down + 1;
    std::vector<int> best(static_cast<std::size_t>((job.across + 1) * columns), 0);
    const auto at = [&](int x, int y) -> int& {
        return best[static_cast<std::size_t>(x * columns + y)];
    };
    // Rising sizes matter: both parts of a cut are read from entries already filled.
    for (int x = 0; x <= job.across; ++x) {
        for (int y = 0; y <= job.down; ++y) {
            int most = 0;
            for (const auto& [cw, ch] : sizes)
                if (cw <= x && ch <= y)
                    most = 1;
            // The strict bound leaves the second part at least 1 wide: x = 5 with gap 2 tries 1
            // and 2, leaving 2 and 1.
            for (int left = 1; left + job.gapAcross < x; ++left)
                most = std::max(most, at(left, y) + at(x - left - job.gapAcross, y));
            for (int top = 1; top + job.gapDown < y; ++top)
                most = std::max(most, at(x, top) + at(x, y - top - job.gapDown));
            at(x, y) = most;
        }
    }
    return at(job.across, job.down);
}

} // namespace plantest
