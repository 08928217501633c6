#include "ColumnGeneration.h"

#include "MasterLp.h"
#include "Pricing.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace vendaro::gang {

namespace {

// A layout joins the master only where it is worth more than a sheet by this much: the
// simplex's own tolerances lie below it.
constexpr double WorthMargin = 1e-7;
// Layouts a pricing step adds at most: its best and the best of other first cuts, which
// lower the master faster than one at a time for the same search.
constexpr std::size_t ColumnsARound = 4;

double PriceOfQuantities(const std::vector<double>& prices,
                         const std::vector<std::int64_t>& quantities) {
    double sum = 0;
    for (std::size_t job = 0; job < prices.size(); ++job)
        sum += prices[job] * static_cast<double>(quantities[job]);
    return sum;
}

} // namespace

double AreaBound(const ShapeSet& shapes, const std::vector<std::int64_t>& quantities) {
    double area = 0;
    for (std::size_t job = 0; job < quantities.size(); ++job) {
        std::int64_t smallest = 0;
        for (const std::size_t s : shapes.OfJob[job])
            if (smallest == 0 || shapes.Shapes[s].Area() < smallest)
                smallest = shapes.Shapes[s].Area();
        area += static_cast<double>(smallest) * static_cast<double>(quantities[job]);
    }
    return area / (static_cast<double>(shapes.Across) * static_cast<double>(shapes.Down));
}

std::int64_t WholeSheets(double bound) {
    return static_cast<std::int64_t>(std::ceil(bound - 1e-9 * std::max(1.0, bound)));
}

Generation GenerateColumns(const ShapeSet& shapes, const std::vector<std::int64_t>& quantities,
                           const GangLimits& limits, std::uint64_t& pricingWork) {
    const std::size_t jobs = quantities.size();
    Generation out;
    out.LowerBound = AreaBound(shapes, quantities);

    // Jobs of the same shapes share their best layout alone.
    std::map<std::vector<std::size_t>, Column> alone;
    std::vector<double> demands(jobs);
    for (std::size_t job = 0; job < jobs; ++job) {
        demands[job] = static_cast<double>(quantities[job]);
        auto found = alone.find(shapes.OfJob[job]);
        if (found == alone.end())
            found = alone.emplace(shapes.OfJob[job], BestSingleJob(shapes, job, pricingWork)).first;
        // The layout's slots, given to this job.
        Shares slots(shapes.Shapes.size());
        for (std::size_t s = 0; s < slots.size(); ++s)
            for (const Share& share : found->second.Slots[s])
                slots[s].push_back({job, share.Slots});
        out.Columns.push_back(MakeColumn(shapes, found->second.Geometry, std::move(slots)));
    }

    MasterLp master(demands);
    for (const Column& column : out.Columns)
        master.AddColumn(column.Copies);
    bool solved = false; // the master as it stands
    while (out.Rounds < limits.MasterRounds) {
        ++out.Rounds;
        solved = master.Solve(limits.SimplexIterations);
        if (!solved)
            break;
        out.MasterSheets = master.Objective();
        const std::vector<double> prices = master.Duals();
        Priced priced = PriceLayouts(shapes, prices, pricingWork, ColumnsARound, 1 + WorthMargin);
        if (priced.Searched || priced.Bound > 0)
            out.LowerBound = std::max(out.LowerBound, PriceOfQuantities(prices, quantities) /
                                                          std::max(1.0, priced.Bound));
        if (WholeSheets(out.LowerBound) >= WholeSheets(out.MasterSheets)) {
            out.Settled = true;
            break;
        }
        if (!priced.Searched)
            break;
        if (priced.Worths.front() <= 1 + WorthMargin) {
            out.Settled = true; // no layout lowers the master: within rounding, its optimum
            break;
        }
        for (Column& column : priced.Best) {
            master.AddColumn(column.Copies);
            out.Columns.push_back(std::move(column));
        }
        solved = false;
    }
    // The rounds ran out with a column added since the last solve: once more for the sheets,
    // which the integer step starts from.
    if (!solved) {
        solved = master.Solve(limits.SimplexIterations);
        if (solved)
            out.MasterSheets = master.Objective();
    }
    out.Sheets = solved ? master.Sheets() : std::vector<double>(out.Columns.size(), 0);
    return out;
}

} // namespace vendaro::gang
