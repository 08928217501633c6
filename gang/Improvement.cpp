#include "Improvement.h"

#include <algorithm>
#include <numeric>

namespace vendaro::gang {

namespace {

// Runs by their sheets, the longest first (the earlier on a tie).
std::vector<std::size_t> LongestFirst(const PrintPlan& plan) {
    std::vector<std::size_t> order(plan.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return plan[a].Sheets > plan[b].Sheets; });
    return order;
}

void LowerSheets(const ColumnPool& pool, PrintPlan& plan,
                 const std::vector<std::int64_t>& quantities) {
    // What each job has to spare over its quantity, kept as runs shorten.
    std::vector<std::int64_t> spare = Printed(pool, plan, quantities.size());
    for (std::size_t job = 0; job < spare.size(); ++job)
        spare[job] -= quantities[job];
    for (const std::size_t r : LongestFirst(plan)) {
        const std::vector<std::int64_t>& copies = pool[plan[r].Column].Copies;
        std::int64_t drop = plan[r].Sheets;
        for (std::size_t job = 0; job < quantities.size(); ++job)
            if (copies[job] > 0)
                drop = std::min(drop, spare[job] / copies[job]);
        plan[r].Sheets -= drop;
        for (std::size_t job = 0; job < quantities.size(); ++job)
            spare[job] -= drop * copies[job];
    }
    plan = Merged(plan);
}

// The plan's slots made editable: each run's shares.
using Editable = std::vector<Shares>;

Editable ToEditable(const ColumnPool& pool, const PrintPlan& plan) {
    Editable e;
    for (const PrintRun& run : plan)
        e.push_back(pool[run.Column].Slots);
    return e;
}

// The slots of `job` among the shares of one shape, added (at none) where it has none.
std::int64_t& SlotsOf(std::vector<Share>& shares, std::size_t job) {
    for (Share& share : shares)
        if (share.Job == job)
            return share.Slots;
    shares.push_back({job, 0});
    return shares.back().Slots;
}

// The plan with its runs' slots as the shares say, each run's layout the same geometry.
PrintPlan FromEditable(const ShapeSet& shapes, ColumnPool& pool, const PrintPlan& plan,
                       const Editable& e) {
    PrintPlan out;
    for (std::size_t r = 0; r < plan.size(); ++r) {
        Shares shares = e[r];
        for (auto& ofShape : shares)
            ofShape.erase(std::remove_if(ofShape.begin(), ofShape.end(),
                                         [](const Share& share) { return share.Slots == 0; }),
                          ofShape.end());
        const Column column = MakeColumn(shapes, pool[plan[r].Column].Geometry, std::move(shares));
        out.push_back({pool.Add(column), plan[r].Sheets});
    }
    return out;
}

std::vector<std::int64_t> PrintedOf(const Editable& e, const PrintPlan& plan, std::size_t jobs) {
    std::vector<std::int64_t> printed(jobs, 0);
    for (std::size_t r = 0; r < plan.size(); ++r)
        for (const auto& ofShape : e[r])
            for (const Share& share : ofShape)
                printed[share.Job] += share.Slots * plan[r].Sheets;
    return printed;
}

// Makes up every job's shortfall by moving slots from jobs with copies to spare; false where
// it cannot. Slots move in the longest runs first, each the most that the giver can spare.
bool MakeUp(const ShapeSet& shapes, Editable& e, const PrintPlan& plan,
            const std::vector<std::int64_t>& quantities) {
    const std::size_t jobs = quantities.size();
    std::vector<std::int64_t> printed = PrintedOf(e, plan, jobs);
    const std::vector<std::size_t> runs = LongestFirst(plan);
    for (std::size_t needy = 0; needy < jobs; ++needy) {
        for (const std::size_t r : runs) {
            if (printed[needy] >= quantities[needy])
                break;
            const std::int64_t sheets = plan[r].Sheets;
            if (sheets == 0)
                continue;
            for (const std::size_t s : shapes.OfJob[needy]) {
                for (std::size_t k = 0; k < e[r][s].size(); ++k) {
                    const std::size_t giver = e[r][s][k].Job;
                    if (giver == needy || printed[needy] >= quantities[needy])
                        continue;
                    const std::int64_t canGive =
                        std::min(e[r][s][k].Slots, (printed[giver] - quantities[giver]) / sheets);
                    const std::int64_t wanted =
                        (quantities[needy] - printed[needy] + sheets - 1) / sheets;
                    const std::int64_t moved = std::min(canGive, wanted);
                    if (moved <= 0)
                        continue;
                    e[r][s][k].Slots -= moved;
                    SlotsOf(e[r][s], needy) += moved;
                    printed[giver] -= moved * sheets;
                    printed[needy] += moved * sheets;
                }
            }
        }
        if (printed[needy] < quantities[needy])
            return false;
    }
    return true;
}

// Each run a sheet shorter where the slots can be moved to make up for it, until none can
// or MaxSlotMoves sheets are saved.
constexpr int MaxSlotMoves = 64;

void MoveSlots(const ShapeSet& shapes, ColumnPool& pool, PrintPlan& plan,
               const std::vector<std::int64_t>& quantities) {
    for (int moves = 0; moves < MaxSlotMoves; ++moves) {
        bool better = false;
        const Editable e = ToEditable(pool, plan);
        for (const std::size_t r : LongestFirst(plan)) {
            PrintPlan shorter = plan;
            --shorter[r].Sheets;
            Editable moved = e;
            if (!MakeUp(shapes, moved, shorter, quantities))
                continue;
            plan = Merged(FromEditable(shapes, pool, shorter, moved));
            better = true;
            break;
        }
        if (!better)
            return;
    }
}

// Leaves empty each slot whose copies its job can spare over all the runs of its layout,
// beyond the overs the customer takes.
void TrimOvers(const ShapeSet& shapes, ColumnPool& pool, PrintPlan& plan,
               const std::vector<std::int64_t>& quantities,
               const std::vector<std::int64_t>& oversAccepted) {
    Editable e = ToEditable(pool, plan);
    std::vector<std::int64_t> printed = PrintedOf(e, plan, quantities.size());
    for (const std::size_t r : LongestFirst(plan))
        for (auto& ofShape : e[r])
            for (Share& share : ofShape) {
                const std::size_t job = share.Job;
                const std::int64_t beyond = printed[job] - quantities[job] - oversAccepted[job];
                const std::int64_t drop =
                    std::min(share.Slots, std::max<std::int64_t>(0, beyond) / plan[r].Sheets);
                share.Slots -= drop;
                printed[job] -= drop * plan[r].Sheets;
            }
    plan = FromEditable(shapes, pool, plan, e);
}

} // namespace

PrintPlan Shortened(const ColumnPool& pool, PrintPlan plan,
                    const std::vector<std::int64_t>& quantities) {
    plan = Merged(plan);
    LowerSheets(pool, plan, quantities);
    return plan;
}

PrintPlan Improve(const ShapeSet& shapes, ColumnPool& pool, PrintPlan plan,
                  const std::vector<std::int64_t>& quantities) {
    plan = Merged(plan);
    LowerSheets(pool, plan, quantities);
    MoveSlots(shapes, pool, plan, quantities);
    LowerSheets(pool, plan, quantities);
    return plan;
}

PrintPlan TrimmedOvers(const ShapeSet& shapes, ColumnPool& pool, PrintPlan plan,
                       const std::vector<std::int64_t>& quantities,
                       const std::vector<std::int64_t>& oversAccepted) {
    TrimOvers(shapes, pool, plan, quantities, oversAccepted);
    return plan;
}

} // namespace vendaro::gang
