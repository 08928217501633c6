/*
 * Turns job prices into shape worths, scales these to whole values for the table search, and
 * weighs the layouts it finds again at the real prices. PriceLayouts starts from the cheap area
 * bound and tightens it only where the search runs. BestSingleJob uses the same search to count
 * copies. Both ask PricingWork for the cost and take it from workLeft before searching.
 */
#include "Pricing.h"

#include "PricingKnapsack.h"

#include <algorithm>
#include <cmath>

namespace vendaro::gang {

namespace {

// Each shape's worth: the highest price among the jobs that take it.
std::vector<double> ShapeWorths(const ShapeSet& shapes, const std::vector<double>& prices) {
    std::vector<double> worths(shapes.Shapes.size(), 0);
    for (std::size_t s = 0; s < shapes.Shapes.size(); ++s)
        for (const ShapeUse& use : shapes.Shapes[s].Uses)
            worths[s] = std::max(worths[s], prices[use.Job]);
    return worths;
}

// Copies do not overlap, so no layout beats the densest shape spread over the whole area: 0.02 a
// unit of area on 100 by 50 gives 100.
double AreaBound(const ShapeSet& shapes, const std::vector<double>& worths) {
    double densest = 0;
    for (std::size_t s = 0; s < shapes.Shapes.size(); ++s)
        densest = std::max(densest, worths[s] / static_cast<double>(shapes.Shapes[s].Area()));
    return densest * static_cast<double>(shapes.Across) * static_cast<double>(shapes.Down);
}

double WorthOf(const Column& column, const std::vector<double>& prices) {
    double worth = 0;
    for (std::size_t job = 0; job < prices.size(); ++job)
        worth += static_cast<double>(column.Copies[job]) * prices[job];
    return worth;
}

} // namespace

Priced PriceLayouts(const ShapeSet& shapes, const std::vector<double>& prices,
                    std::uint64_t& workLeft, std::size_t count, double worth) {
    const std::vector<double> worths = ShapeWorths(shapes, prices);
    Priced out;
    out.Bound = AreaBound(shapes, worths);
    const double top = *std::max_element(worths.begin(), worths.end());
    if (top <= 0)
        return out;
    // Whole values up to the ceiling, each rounded down: a copy's worth times scale is below
    // its value + 1.
    const std::int32_t ceiling = ValueCeiling(shapes);
    // The dearest shape lands at the ceiling: with a ceiling of 1000 and a top of 2.5 the scale is
    // 400, and a worth of 0.5 becomes 200.
    const double scale = ceiling / top;
    std::vector<std::int32_t> values(worths.size());
    for (std::size_t s = 0; s < worths.size(); ++s)
        values[s] = static_cast<std::int32_t>(
            std::clamp(std::floor(worths[s] * scale), 0.0, static_cast<double>(ceiling)));
    const auto work = PricingWork(shapes, values);
    if (!work || *work > workLeft)
        return out;
    workLeft -= *work;
    const auto atLeast = static_cast<std::int64_t>(std::floor(worth * scale));
    const std::vector<PricedLayout> found = BestLayouts(shapes, values, count, atLeast);
    out.Searched = true;
    // The most copies of any layout, with room for the rounding of the products themselves.
    std::int64_t smallest = shapes.Shapes.front().Area();
    for (const Shape& shape : shapes.Shapes)
        smallest = std::min(smallest, shape.Area());
    const double copies = static_cast<double>(shapes.Across * shapes.Down / smallest);
    // Each copy loses less than 1 to rounding down, so one `copies` covers a layout's whole loss
    // and the other is slack. Value 250, 4 copies and scale 100 give 258 / 100 = 2.58.
    out.Bound = std::min(out.Bound, (static_cast<double>(found[0].Value) + 2 * copies) / scale);
    for (std::size_t k = 0; k < found.size(); ++k) {
        Column column = MakeColumn(
            shapes, found[k].Geometry,
            ToHighestPrice(shapes, SlotsByShape(found[k].Geometry, worths.size()), prices));
        const double itsWorth = WorthOf(column, prices);
        // The first layout stays whatever its worth, so a search that ran always returns one; the
        // others must beat `worth` at the real prices, since atLeast was compared with rounded
        // values.
        if (k > 0 && itsWorth <= worth)
            continue;
        out.Best.push_back(std::move(column));
        out.Worths.push_back(itsWorth);
    }
    return out;
}

Column BestSingleJob(const ShapeSet& shapes, std::size_t job, std::uint64_t& workLeft) {
    std::vector<std::int32_t> values(shapes.Shapes.size(), 0);
    // Each copy counts 1, so a layout's value is its number of copies of the job.
    for (const std::size_t s : shapes.OfJob[job])
        values[s] = 1;
    const auto work = PricingWork(shapes, values);
    if (work && *work <= workLeft) {
        workLeft -= *work;
        const PricedLayout found = BestLayout(shapes, values);
        Shares slots(shapes.Shapes.size());
        const std::vector<std::int64_t> counts = SlotsByShape(found.Geometry, shapes.Shapes.size());
        for (const std::size_t s : shapes.OfJob[job])
            if (counts[s] > 0)
                slots[s].push_back({job, counts[s]});
        return MakeColumn(shapes, found.Geometry, std::move(slots));
    }
    Column best;
    for (const std::size_t s : shapes.OfJob[job]) {
        Column grid = GridColumn(shapes, s, job);
        // The empty check takes the first grid; after it only a larger count wins, so a tie keeps
        // the earlier shape.
        if (best.Copies.empty() || grid.Copies[job] > best.Copies[job])
            best = std::move(grid);
    }
    return best;
}

} // namespace vendaro::gang
