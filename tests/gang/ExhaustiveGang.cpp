#include "ExhaustiveGang.h"

#include <ClpSimplex.hpp>
#include <CoinFinite.hpp>
#include <CoinMessageHandler.hpp>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>

namespace gangtest {

using namespace vendaro::gang;
using vendaro::plan::GrainRule;

namespace {

using Counts = std::vector<int>;

// Only the counts that no other count of the set holds as many of each and more of one.
std::set<Counts> Maximal(const std::set<Counts>& all) {
    std::set<Counts> kept;
    for (const Counts& a : all) {
        bool dominated = false;
        for (const Counts& b : all) {
            if (a == b)
                continue;
            bool atLeast = true;
            for (std::size_t j = 0; j < a.size(); ++j)
                atLeast = atLeast && b[j] >= a[j];
            if (atLeast) {
                dominated = true;
                break;
            }
        }
        if (!dominated)
            kept.insert(a);
    }
    return kept;
}

} // namespace

std::vector<Counts> AllLayouts(const GangRequest& request) {
    const int across = request.Sheet.Across, down = request.Sheet.Down;
    const int gapAcross = request.Sheet.GapAcross, gapDown = request.Sheet.GapDown;
    const std::size_t jobs = request.Jobs.size();
    // layouts[x][y]: what an x by y rectangle holds; a cut leaves a strip as wide as the gap
    // between its two parts.
    std::vector<std::set<Counts>> layouts(static_cast<std::size_t>((across + 1) * (down + 1)));
    const auto at = [&](int x, int y) -> std::set<Counts>& {
        return layouts[static_cast<std::size_t>(x * (down + 1) + y)];
    };
    for (int x = 0; x <= across; ++x)
        for (int y = 0; y <= down; ++y) {
            std::set<Counts> here{Counts(jobs, 0)};
            for (std::size_t j = 0; j < jobs; ++j) {
                const GangJob& job = request.Jobs[j];
                const int w = job.Width + 2 * job.Bleed, h = job.Height + 2 * job.Bleed;
                const bool upright = job.Grain != GrainRule::Turned && w <= x && h <= y;
                const bool turned = job.Grain != GrainRule::Upright && h <= x && w <= y;
                if (upright || turned) {
                    Counts one(jobs, 0);
                    one[j] = 1;
                    here.insert(one);
                }
            }
            const auto combine = [&](const std::set<Counts>& a, const std::set<Counts>& b) {
                for (const Counts& p : a)
                    for (const Counts& q : b) {
                        Counts sum(jobs);
                        for (std::size_t j = 0; j < jobs; ++j)
                            sum[j] = p[j] + q[j];
                        here.insert(sum);
                    }
            };
            for (int x1 = 1; x1 + gapAcross < x; ++x1)
                combine(at(x1, y), at(x - x1 - gapAcross, y));
            for (int y1 = 1; y1 + gapDown < y; ++y1)
                combine(at(x, y1), at(x, y - y1 - gapDown));
            at(x, y) = Maximal(here);
        }
    std::vector<Counts> out;
    for (const Counts& c : at(across, down))
        if (std::any_of(c.begin(), c.end(), [](int n) { return n > 0; }))
            out.push_back(c);
    return out;
}

Optimum BestPlan(const GangRequest& request) {
    const std::vector<Counts> layouts = AllLayouts(request);
    const std::size_t jobs = request.Jobs.size();
    Counts quantities;
    for (const GangJob& job : request.Jobs)
        quantities.push_back(job.Quantity);

    // best(need): the least cost, then the fewest sheets, of printing at least `need`: a
    // first run of some layout for some sheets, then the rest. Printing a layout in two runs
    // is never cheaper than in one, so every plan is a sequence of distinct runs.
    // A run of so many sheets: its sheets to print (the spoilage rounded up, the make-ready)
    // at the sheet's cost, and the layout's.
    const vendaro::gang::GangCost& rates = request.Cost;
    long long scale = 100;
    for (int d = 0; d < rates.Losses.Spoilage.Decimals; ++d)
        scale *= 10;
    const auto runCost = [&](long sheets) {
        const long long spoiled = (sheets * rates.Losses.Spoilage.Units + scale - 1) / scale;
        return (sheets + spoiled + rates.Losses.Makeready) * rates.Sheet + rates.Layout;
    };
    std::map<Counts, std::pair<long long, long>> memo;
    std::function<std::pair<long long, long>(const Counts&, bool)> best =
        [&](const Counts& need, bool costed) -> std::pair<long long, long> {
        if (std::all_of(need.begin(), need.end(), [](int n) { return n <= 0; }))
            return {0, 0};
        if (const auto found = memo.find(need); found != memo.end())
            return found->second;
        std::pair<long long, long> top{std::numeric_limits<long long>::max(), 0};
        for (const Counts& layout : layouts) {
            int most = 0; // more sheets than this print nothing more
            for (std::size_t j = 0; j < jobs; ++j)
                if (layout[j] > 0 && need[j] > 0)
                    most = std::max(most, (need[j] + layout[j] - 1) / layout[j]);
            for (int sheets = 1; sheets <= most; ++sheets) {
                Counts rest(jobs);
                for (std::size_t j = 0; j < jobs; ++j)
                    rest[j] = std::max(0, need[j] - layout[j] * sheets);
                const auto [restCost, restSheets] = best(rest, costed);
                if (restCost == std::numeric_limits<long long>::max())
                    continue; // no plan prints the rest
                const std::pair<long long, long> here{restCost + (costed ? runCost(sheets) : sheets),
                                                      restSheets + sheets};
                if (here < top)
                    top = here;
            }
        }
        memo[need] = top;
        return top;
    };
    Optimum out;
    const auto [c, s] = best(quantities, true);
    out.cost = c;
    out.sheets = s;
    memo.clear();
    out.fewestSheets = best(quantities, false).second;
    return out;
}

double LinearOptimum(const GangRequest& request) {
    const std::vector<Counts> layouts = AllLayouts(request);
    const int jobs = static_cast<int>(request.Jobs.size());
    ClpSimplex lp;
    lp.setLogLevel(0);
    lp.messageHandler()->setLogLevel(0);
    lp.resize(jobs, 0);
    for (int j = 0; j < jobs; ++j) {
        lp.setRowLower(j, request.Jobs[static_cast<std::size_t>(j)].Quantity);
        lp.setRowUpper(j, COIN_DBL_MAX);
    }
    for (const Counts& layout : layouts) {
        std::vector<int> rows;
        std::vector<double> elements;
        for (int j = 0; j < jobs; ++j)
            if (layout[static_cast<std::size_t>(j)] > 0) {
                rows.push_back(j);
                elements.push_back(layout[static_cast<std::size_t>(j)]);
            }
        lp.addColumn(static_cast<int>(rows.size()), rows.data(), elements.data(), 0.0, COIN_DBL_MAX,
                     1.0);
    }
    lp.primal();
    return lp.objectiveValue();
}

} // namespace gangtest
