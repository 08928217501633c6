#include "FewLayouts.h"

#include "BlockPacker.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace vendaro::gang {

namespace {

struct GroupRun {
    std::size_t column = 0; // in the pool
    std::int64_t sheets = 0;
};

class Groups {
public:
    Groups(const ShapeSet& shapes, ColumnPool& pool, const std::vector<std::int64_t>& quantities,
           std::size_t& tries)
        : shapes_(shapes), pool_(pool), quantities_(quantities), tries_(tries) {
        order_.resize(quantities.size());
        std::iota(order_.begin(), order_.end(), std::size_t{0});
        std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
            return quantities[a] > quantities[b];
        });
    }

    std::size_t Jobs() const { return order_.size(); }

    // The layout of the jobs order_[first..last) and its sheets, or none where they do not
    // fit one sheet (or the packings ran out).
    std::optional<GroupRun> Run(std::size_t first, std::size_t last) {
        // The fewest sheets from the area: the group's copies over the usable area.
        double area = 0;
        std::int64_t most = 1;
        for (std::size_t k = first; k < last; ++k) {
            const std::size_t job = order_[k];
            area += static_cast<double>(SmallestArea(job)) * static_cast<double>(quantities_[job]);
            most = std::max(most, quantities_[job]);
        }
        const auto fewest = std::max<std::int64_t>(
            1,
            static_cast<std::int64_t>(area / static_cast<double>(shapes_.Across * shapes_.Down)));
        auto found = Pack(first, last, most);
        if (!found)
            return std::nullopt;
        // The fewest sheets that still fit, by halving between what fits and what cannot.
        std::int64_t low = fewest - 1, high = found->sheets;
        while (high - low > 1) {
            const std::int64_t middle = low + (high - low) / 2;
            if (auto at = Pack(first, last, middle))
                found = at, high = found->sheets;
            else
                low = middle;
            if (tries_ == 0)
                break;
        }
        return found;
    }

private:
    std::int64_t SmallestArea(std::size_t job) const {
        std::int64_t smallest = 0;
        for (const std::size_t s : shapes_.OfJob[job])
            if (smallest == 0 || shapes_.Shapes[s].Area() < smallest)
                smallest = shapes_.Shapes[s].Area();
        return smallest;
    }

    std::optional<GroupRun> Pack(std::size_t first, std::size_t last, std::int64_t sheets) {
        // A packing costs a try a job of it.
        if (tries_ < last - first)
            return std::nullopt;
        tries_ -= last - first;
        std::vector<Demand> demands;
        for (std::size_t k = first; k < last; ++k) {
            const std::size_t job = order_[k];
            demands.push_back({job, (quantities_[job] + sheets - 1) / sheets, quantities_[job]});
        }
        auto column = PackDemands(shapes_, demands);
        if (!column)
            return std::nullopt;
        // The filling may have made room for fewer sheets.
        std::int64_t needed = 1;
        for (const Demand& d : demands)
            needed =
                std::max(needed, (d.Quantity + column->Copies[d.Job] - 1) / column->Copies[d.Job]);
        return GroupRun{pool_.Add(std::move(*column)), needed};
    }

    const ShapeSet& shapes_;
    ColumnPool& pool_;
    const std::vector<std::int64_t>& quantities_;
    std::size_t& tries_;
    std::vector<std::size_t> order_;
};

} // namespace

std::vector<PrintPlan> FewLayoutPlans(const ShapeSet& shapes, ColumnPool& pool,
                                      const std::vector<std::int64_t>& quantities,
                                      const GangCost& cost, std::size_t& tries) {
    Groups groups(shapes, pool, quantities, tries);
    const std::size_t m = groups.Jobs();
    // run[first][last - first - 1]: the group's layout; a group that does not fit ends the
    // groups that start where it does (a larger one would fit no better). The small groups
    // first, so that where the tries run out, only large groups are left untried.
    std::vector<std::vector<std::optional<GroupRun>>> run(m);
    for (std::size_t length = 1; length <= m; ++length)
        for (std::size_t first = 0; first + length <= m; ++first)
            if (run[first].size() == length - 1 && (length == 1 || run[first].back()))
                run[first].push_back(groups.Run(first, first + length));

    // best[k][e]: the cheapest plan of the first e jobs in k layouts, exactly.
    constexpr CostUnits None = -1;
    const std::size_t most = std::min(MaxFewLayouts, m);
    std::vector<std::vector<CostUnits>> best(most + 1, std::vector<CostUnits>(m + 1, None));
    std::vector<std::vector<std::size_t>> from(most + 1, std::vector<std::size_t>(m + 1, 0));
    best[0][0] = 0;
    for (std::size_t k = 1; k <= most; ++k)
        for (std::size_t e = 1; e <= m; ++e)
            for (std::size_t s = 0; s < e; ++s) {
                if (best[k - 1][s] == None || e - s > run[s].size() || !run[s][e - s - 1])
                    continue;
                const CostUnits here =
                    AddCost(best[k - 1][s], RunCost(cost, run[s][e - s - 1]->sheets));
                if (best[k][e] == None || here < best[k][e]) {
                    best[k][e] = here;
                    from[k][e] = s;
                }
            }
    std::vector<PrintPlan> plans;
    for (std::size_t k = 1; k <= most; ++k) {
        if (best[k][m] == None)
            continue;
        PrintPlan plan;
        for (std::size_t e = m, left = k; left > 0; --left) {
            const std::size_t s = from[left][e];
            plan.push_back({run[s][e - s - 1]->column, run[s][e - s - 1]->sheets});
            e = s;
        }
        std::reverse(plan.begin(), plan.end());
        plans.push_back(Merged(plan));
    }
    return plans;
}

} // namespace vendaro::gang
