/*
 * Turns fractional sheet counts into a plan of whole sheets, then loops until no job is short or
 * nothing helps. Each pass scores three kinds of candidate against the current need, adds sheets
 * of the winner and counts the need afresh from the whole plan. New layouts enter the pool only
 * when they win, and the pricing budget is shared by all passes, so once it runs out the other two
 * kinds carry on alone.
 */
#include "Rounding.h"

#include "Refit.h"
#include "ResidualLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace vendaro::gang {

PrintPlan RoundWithRepair(const ShapeSet& shapes, ColumnPool& pool,
                          const std::vector<std::size_t>& columns,
                          const std::vector<double>& sheets,
                          const std::vector<std::int64_t>& quantities, const GangCost& cost,
                          std::uint64_t& pricingWork) {
    const std::size_t jobs = quantities.size();
    PrintPlan plan;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        // A little above a whole number is that number: the simplex's own tolerance.
        const auto whole = static_cast<std::int64_t>(std::floor(sheets[k] + 1e-7));
        if (whole > 0)
            plan.push_back({columns[k], whole});
    }
    const double layoutWeight = LayoutWeight(cost);
    std::vector<std::int64_t> need = quantities;
    const auto update = [&] {
        const std::vector<std::int64_t> printed = Printed(pool, plan, jobs);
        for (std::size_t job = 0; job < jobs; ++job)
            need[job] = std::max<std::int64_t>(0, quantities[job] - printed[job]);
    };
    update();

    // The geometries to refit: each one once, in the pool's order.
    std::vector<std::size_t> geometries;
    {
        // Columns that differ only in which jobs hold the slots would refit to the same result.
        // The list is made before the loop, so layouts added later are not refitted.
        std::set<std::vector<LayoutNode>> seen;
        for (std::size_t j = 0; j < pool.Size(); ++j)
            if (seen.insert(pool[j].Geometry.Nodes).second)
                geometries.push_back(j);
    }
    while (std::any_of(need.begin(), need.end(), [](std::int64_t n) { return n > 0; })) {
        // Only a strictly better value replaces the best, so on a tie a run already in the plan
        // beats a new layout.
        double best = 0;
        std::size_t bestRun = plan.size(); // one more sheet of this run, or a new layout
        Column bestColumn;
        for (std::size_t r = 0; r < plan.size(); ++r) {
            const double value = CoveredArea(shapes, pool[plan[r].Column].Copies, need);
            if (value > best) {
                best = value;
                bestRun = r;
            }
        }
        for (const std::size_t g : geometries) {
            const Layout& geometry = pool[g].Geometry;
            Column refit =
                MakeColumn(shapes, geometry,
                           Refit(shapes, SlotsByShape(geometry, shapes.Shapes.size()), need, 1));
            // With a weight of 0.5 a new layout covering 900 scores 600 and loses to a run in the
            // plan covering 700.
            const double value = CoveredArea(shapes, refit.Copies, need) / (1 + layoutWeight);
            if (value > best) {
                best = value;
                bestRun = plan.size();
                bestColumn = std::move(refit);
            }
        }
        if (auto densest = ResidualLayout(shapes, need, pricingWork)) {
            const double value = CoveredArea(shapes, densest->Copies, need) / (1 + layoutWeight);
            if (value > best) {
                best = value;
                bestRun = plan.size();
                bestColumn = std::move(*densest);
            }
        }
        if (best <= 0)
            break; // nothing covers what is left: the caller finds the plan short
        // As many sheets as print only copies still needed: one at least.
        const std::vector<std::int64_t>& copies =
            bestRun < plan.size() ? pool[plan[bestRun].Column].Copies : bestColumn.Copies;
        // A best value above 0 means some job has both copies and need, so this start value never
        // survives the loop.
        std::int64_t more = std::numeric_limits<std::int64_t>::max();
        for (std::size_t job = 0; job < jobs; ++job)
            if (copies[job] > 0 && need[job] > 0)
                more = std::min(more, need[job] / copies[job]);
        // Needs of 10 and 7 with 4 and 2 copies a sheet allow 2 and 3 sheets, so 2 are printed. A
        // need of 3 with 4 copies gives 0, raised to 1 so that the pass makes progress.
        more = std::max<std::int64_t>(1, more);
        if (bestRun < plan.size())
            plan[bestRun].Sheets += more;
        else
            plan.push_back({pool.Add(std::move(bestColumn)), more});
        update();
    }
    return plan;
}

} // namespace vendaro::gang
