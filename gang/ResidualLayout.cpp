/*
 * Searches for one sheet by repeated pricing: each round scales the shapes' worth to whole values,
 * finds the best layout, gives its slots to the needy jobs and scores what they gain. Shapes with
 * slots left over lose worth before the next round. The best-scoring round is kept, since a later
 * one may score lower.
 */
#include "ResidualLayout.h"

#include "PricingKnapsack.h"
#include "Refit.h"

#include <algorithm>
#include <cmath>

namespace vendaro::gang {

namespace {

constexpr int Rounds = 5;

std::int64_t SmallestArea(const ShapeSet& shapes, std::size_t job) {
    std::int64_t smallest = 0;
    for (const std::size_t s : shapes.OfJob[job])
        if (smallest == 0 || shapes.Shapes[s].Area() < smallest)
            smallest = shapes.Shapes[s].Area();
    return smallest;
}

} // namespace

double CoveredArea(const ShapeSet& shapes, const std::vector<std::int64_t>& copies,
                   const std::vector<std::int64_t>& need) {
    // Copies beyond the need count for nothing, and a copy counts the same whichever way it lies:
    // 8 copies against a need of 5, at 100 each, give 500.
    double area = 0;
    for (std::size_t job = 0; job < need.size(); ++job)
        if (need[job] > 0)
            area += static_cast<double>(std::min(copies[job], need[job])) *
                    static_cast<double>(SmallestArea(shapes, job));
    return area;
}

std::optional<Column> ResidualLayout(const ShapeSet& shapes, const std::vector<std::int64_t>& need,
                                     std::uint64_t& workLeft) {
    const std::size_t count = shapes.Shapes.size();
    std::vector<double> worth(count, 0);
    for (std::size_t s = 0; s < count; ++s)
        for (const ShapeUse& use : shapes.Shapes[s].Uses)
            if (need[use.Job] > 0)
                worth[s] = static_cast<double>(shapes.Shapes[s].Area());
    const std::int32_t ceiling = ValueCeiling(shapes);
    std::optional<Column> best;
    double bestArea = 0;
    for (int round = 0; round < Rounds; ++round) {
        const double top = *std::max_element(worth.begin(), worth.end());
        if (top <= 0)
            break;
        std::vector<std::int32_t> values(count);
        // The dearest shape gets the ceiling and the others their proportion: worths 600 and 300
        // under a ceiling of 1000 become 1000 and 500.
        for (std::size_t s = 0; s < count; ++s)
            values[s] = static_cast<std::int32_t>(std::floor(worth[s] / top * ceiling));
        const auto work = PricingWork(shapes, values);
        // Tested before the subtraction, as the unsigned budget would wrap below zero. Stopping
        // here still returns the best of the earlier rounds.
        if (!work || *work > workLeft)
            break;
        workLeft -= *work;
        const PricedLayout found = BestLayout(shapes, values);
        const std::vector<std::int64_t> slots = SlotsByShape(found.Geometry, count);
        Column column = MakeColumn(shapes, found.Geometry, Refit(shapes, slots, need, 1));
        const double area = CoveredArea(shapes, column.Copies, need);
        if (area > bestArea) {
            bestArea = area;
            best = column;
        }
        // Slots of a shape that no job needs: the shape is worth that much less.
        std::vector<std::int64_t> used(count, 0);
        for (std::size_t s = 0; s < count; ++s)
            for (const Share& share : column.Slots[s])
                used[s] += share.Slots;
        bool surplus = false;
        for (std::size_t s = 0; s < count; ++s)
            if (slots[s] > used[s]) {
                // With 4 of 10 slots used the worth falls to 0.4 of itself; with none used it
                // becomes 0 and the shape drops out of later rounds.
                worth[s] *= static_cast<double>(used[s]) / static_cast<double>(slots[s]);
                surplus = true;
            }
        // Unchanged worths would only repeat the same search.
        if (!surplus)
            break;
    }
    return best;
}

} // namespace vendaro::gang
