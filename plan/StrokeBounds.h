#pragma once

// What strokes cost between the parts of a layout and how few a layout can take at least,
// for the search of the fewest strokes (FewestStrokes.h, step 4): bounds that need no count
// worked out.

#include "FewestStrokes.h"
#include "GuillotineSearch.h"

#include <cstdint>
#include <vector>

namespace vendaro::plan::strokes {

__extension__ typedef unsigned __int128 Area; // a product of two lengths needs 66 bits

// What strokes cost and what they must be at least, for the copies of a problem.
struct Bounds {
    Bounds(const search::Problem& problem, const CutCosts& costs);
    // The fewest strokes of any layout of k copies.
    std::int64_t Least(std::int64_t k) const { return least * (k - 1); }
    std::int64_t Grid(std::int64_t a, std::int64_t b) const {
        return std::min((a - 1) * across + a * (b - 1) * down,
                        (b - 1) * down + b * (a - 1) * across);
    }
    // What k copies in an extent x by y take at least, counting its waste or not.
    std::int64_t Lower(std::int64_t x, std::int64_t y, std::int64_t k, bool waste) const;

    std::int64_t across, down, least; // strokes between parts side by side, one above the other
    std::int64_t minAcross = 0, minDown = 0;
    Area maxArea = 0; // the larger copy's, with its bleed and gaps
};

// The least that any extent of `most` copies, the most there are, takes with the sheet's
// trims, among the normal lengths xs and ys of the two sides.
std::int64_t RootBound(const Bounds& bounds, const CutCosts& costs,
                       const std::vector<std::int64_t>& xs, const std::vector<std::int64_t>& ys,
                       std::int64_t most);

} // namespace vendaro::plan::strokes
