#include "LayoutMerging.h"

#include "BlockPacker.h"
#include "Improvement.h"
#include "Refit.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace vendaro::gang {

namespace {

// What the runs other than the left-out ones leave each job to print.
std::vector<std::int64_t> Need(const ColumnPool& pool, const PrintPlan& plan,
                               const std::vector<std::size_t>& leftOut,
                               const std::vector<std::int64_t>& quantities) {
    std::vector<std::int64_t> need = quantities;
    for (std::size_t r = 0; r < plan.size(); ++r) {
        if (std::find(leftOut.begin(), leftOut.end(), r) != leftOut.end())
            continue;
        for (std::size_t job = 0; job < need.size(); ++job)
            need[job] -= pool[plan[r].Column].Copies[job] * plan[r].Sheets;
    }
    for (std::int64_t& n : need)
        n = std::max<std::int64_t>(0, n);
    return need;
}

// The sheets a column needs to print `need`, or none where a job with a need has no copy.
std::optional<std::int64_t> SheetsFor(const std::vector<std::int64_t>& copies,
                                      const std::vector<std::int64_t>& need) {
    std::int64_t sheets = 0;
    for (std::size_t job = 0; job < need.size(); ++job) {
        if (need[job] == 0)
            continue;
        if (copies[job] == 0)
            return std::nullopt;
        sheets = std::max(sheets, (need[job] + copies[job] - 1) / copies[job]);
    }
    return sheets;
}

struct Merged {
    Column column;
    std::int64_t sheets = 0;
};

// One layout for the need: the fewest sheets for which `make` gives a column that prints it
// on them, halving between a count that does not fit and one that does.
template <class Make>
std::optional<Merged> Fewest(const std::vector<std::int64_t>& need, std::int64_t most,
                             std::size_t& tries, Make make) {
    const auto attempt = [&](std::int64_t sheets) -> std::optional<Merged> {
        if (tries == 0)
            return std::nullopt;
        --tries;
        std::optional<Column> column = make(sheets);
        if (!column)
            return std::nullopt;
        const auto needed = SheetsFor(column->Copies, need);
        if (!needed || *needed > sheets)
            return std::nullopt;
        return Merged{std::move(*column), *needed};
    };
    std::optional<Merged> best = attempt(most);
    if (!best)
        return std::nullopt;
    for (std::int64_t low = 0; best->sheets - low > 1 && tries > 0;) {
        const std::int64_t middle = low + (best->sheets - low) / 2;
        if (auto fits = attempt(middle))
            best = std::move(fits);
        else
            low = middle;
    }
    return best;
}

class Merger {
public:
    Merger(const ShapeSet& shapes, ColumnPool& pool, const std::vector<std::int64_t>& quantities,
           const GangCost& cost, std::size_t& tries)
        : shapes_(shapes), pool_(pool), quantities_(quantities), cost_(cost), tries_(tries) {}

    // The best plan one move makes of `plan`, or the plan itself: every move's plan with its
    // runs shortened, the few best of them improved whole.
    PrintPlan BestMove(const PrintPlan& plan) {
        // The moves of the shortest runs: dropped, or joined with any other run.
        std::vector<std::size_t> shortest(plan.size());
        std::iota(shortest.begin(), shortest.end(), std::size_t{0});
        std::stable_sort(shortest.begin(), shortest.end(), [&](std::size_t x, std::size_t y) {
            return plan[x].Sheets < plan[y].Sheets;
        });
        shortest.resize(std::min(shortest.size(), MovedRuns));
        std::vector<PrintPlan> moved;
        for (std::size_t k = 0; k < shortest.size(); ++k) {
            const std::size_t a = shortest[k];
            Consider(moved, Dropped(plan, a));
            for (std::size_t b = 0; b < plan.size(); ++b) {
                const auto at = std::find(shortest.begin(), shortest.end(), b);
                if (b == a ||
                    (at != shortest.end() && at < shortest.begin() + static_cast<long>(k)))
                    continue; // the pair is tried once
                for (PrintPlan& merged : Joined(plan, std::min(a, b), std::max(a, b)))
                    Consider(moved, std::move(merged));
            }
        }
        std::stable_sort(moved.begin(), moved.end(), [&](const PrintPlan& x, const PrintPlan& y) {
            return Better(x, y, cost_);
        });
        PrintPlan best = plan;
        for (std::size_t k = 0; k < std::min(moved.size(), ImprovedMoves); ++k) {
            PrintPlan improved = Improve(shapes_, pool_, std::move(moved[k]), quantities_);
            if (Better(improved, best, cost_))
                best = std::move(improved);
        }
        return best;
    }

private:
    static constexpr std::size_t ImprovedMoves = 4;
    // The runs whose moves are tried, the shortest: a long run is a dense layout of the
    // programme's, which joining seldom pays for.
    static constexpr std::size_t MovedRuns = 12;

    // A move's plan, its runs shortened; it costs tries by its size (a try for every 1024
    // runs times jobs), so that long lists stop as soon as short ones do.
    void Consider(std::vector<PrintPlan>& moved, std::optional<PrintPlan> candidate) {
        if (!candidate)
            return;
        const std::size_t cost = 1 + candidate->size() * quantities_.size() / 1024;
        tries_ -= std::min(tries_, cost);
        if (Covers(pool_, *candidate, quantities_))
            moved.push_back(Shortened(pool_, std::move(*candidate), quantities_));
    }

    // Run a dropped; each job it leaves short gets more sheets of the run that holds most of
    // its copies.
    std::optional<PrintPlan> Dropped(const PrintPlan& plan, std::size_t a) {
        if (tries_ == 0)
            return std::nullopt;
        --tries_;
        PrintPlan out = plan;
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(a));
        std::vector<std::int64_t> need = Need(pool_, out, {}, quantities_);
        for (std::size_t job = 0; job < need.size(); ++job) {
            if (need[job] == 0)
                continue;
            std::size_t holder = out.size();
            for (std::size_t r = 0; r < out.size(); ++r)
                if (pool_[out[r].Column].Copies[job] >
                    (holder < out.size() ? pool_[out[holder].Column].Copies[job] : 0))
                    holder = r;
            if (holder == out.size())
                return std::nullopt;
            const std::int64_t copies = pool_[out[holder].Column].Copies[job];
            out[holder].Sheets += (need[job] + copies - 1) / copies;
            need = Need(pool_, out, {}, quantities_);
        }
        return out;
    }

    // Runs a and b as one layout, each way that finds one.
    std::vector<PrintPlan> Joined(const PrintPlan& plan, std::size_t a, std::size_t b) {
        const std::vector<std::int64_t> need = Need(pool_, plan, {a, b}, quantities_);
        std::int64_t most = 1;
        for (const std::int64_t n : need)
            most = std::max(most, n);
        std::vector<Merged> found;
        for (const std::size_t r : {a, b}) {
            const Layout& geometry = pool_[plan[r].Column].Geometry;
            const std::vector<std::int64_t> slots = SlotsByShape(geometry, shapes_.Shapes.size());
            if (auto m = Fewest(need, most, tries_, [&](std::int64_t sheets) {
                    return std::optional<Column>(
                        MakeColumn(shapes_, geometry, Refit(shapes_, slots, need, sheets)));
                }))
                found.push_back(std::move(*m));
        }
        if (auto m = Fewest(need, most, tries_, [&](std::int64_t sheets) {
                std::vector<Demand> demands;
                for (std::size_t job = 0; job < need.size(); ++job)
                    if (need[job] > 0)
                        demands.push_back({job, (need[job] + sheets - 1) / sheets, need[job]});
                return PackDemands(shapes_, demands);
            }))
            found.push_back(std::move(*m));

        std::vector<PrintPlan> plans;
        for (Merged& m : found) {
            PrintPlan out;
            for (std::size_t r = 0; r < plan.size(); ++r)
                if (r != a && r != b)
                    out.push_back(plan[r]);
            out.push_back({pool_.Add(std::move(m.column)), m.sheets});
            plans.push_back(std::move(out));
        }
        return plans;
    }

    const ShapeSet& shapes_;
    ColumnPool& pool_;
    const std::vector<std::int64_t>& quantities_;
    GangCost cost_;
    std::size_t& tries_;
};

} // namespace

PrintPlan MergeLayouts(const ShapeSet& shapes, ColumnPool& pool, PrintPlan plan,
                       const std::vector<std::int64_t>& quantities, const GangCost& cost,
                       std::size_t& tries) {
    Merger merger(shapes, pool, quantities, cost, tries);
    while (tries > 0) {
        PrintPlan next = merger.BestMove(plan);
        if (!Better(next, plan, cost))
            break;
        plan = Improve(shapes, pool, std::move(next), quantities);
    }
    return plan;
}

std::vector<PrintPlan> FewerLayouts(const ShapeSet& shapes, ColumnPool& pool, PrintPlan plan,
                                    const std::vector<std::int64_t>& quantities,
                                    std::size_t& tries) {
    // A layout worth more sheets than any plan prints: of two plans, the one of fewer layouts.
    std::int64_t sheets = 0;
    for (const PrintRun& run : plan)
        sheets += run.Sheets;
    const GangCost outweighing{1, 2 * sheets + 1, {}};
    Merger merger(shapes, pool, quantities, outweighing, tries);
    std::vector<PrintPlan> path;
    while (tries > 0) {
        PrintPlan next = merger.BestMove(plan);
        if (!Better(next, plan, outweighing))
            break;
        plan = Improve(shapes, pool, std::move(next), quantities);
        path.push_back(plan);
    }
    return path;
}

} // namespace vendaro::gang
