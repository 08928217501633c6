#include "Improvement.h"

#include <algorithm>
#include <numeric>

namespace vendaro::gang {

namespace {

// Runs by their sheets, the longest first (the earlier on a tie).
std::vector<std::size_t> LongestFirst(const PrintPlan& plan) {
    std::vector<std::size_t> order(plan.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return plan[a].Sheets > plan[b].Sheets;
    });
    return order;
}

std::vector<std::int64_t> Spare(const ColumnPool& pool, const PrintPlan& plan,
                                const std::vector<std::int64_t>& quantities) {
    std::vector<std::int64_t> spare = Printed(pool, plan, quantities.size());
    for (std::size_t job = 0; job < spare.size(); ++job)
        spare[job] -= quantities[job];
    return spare;
}

void LowerSheets(const ColumnPool& pool, PrintPlan& plan,
                 const std::vector<std::int64_t>& quantities) {
    for (const std::size_t r : LongestFirst(plan)) {
        // The most sheets the run can drop: what each of its jobs has to spare over its copies.
        std::vector<std::int64_t> spare = Spare(pool, plan, quantities);
        std::int64_t drop = plan[r].Sheets;
        for (std::size_t job = 0; job < quantities.size(); ++job)
            if (pool[plan[r].Column].Copies[job] > 0)
                drop = std::min(drop, spare[job] / pool[plan[r].Column].Copies[job]);
        plan[r].Sheets -= drop;
    }
    plan = Merged(plan);
}

// The plan's shares made editable: each run's slots as a matrix of shape by job.
struct Editable {
    std::vector<std::vector<std::vector<std::int64_t>>> slots; // [run][shape][job]
};

Editable ToEditable(const ShapeSet& shapes, const ColumnPool& pool, const PrintPlan& plan) {
    const std::size_t jobs = shapes.OfJob.size();
    Editable e;
    for (const PrintRun& run : plan) {
        auto& m = e.slots.emplace_back(shapes.Shapes.size(), std::vector<std::int64_t>(jobs, 0));
        for (std::size_t s = 0; s < shapes.Shapes.size(); ++s)
            for (const Share& share : pool[run.Column].Slots[s])
                m[s][share.Job] += share.Slots;
    }
    return e;
}

// The plan with its runs' slots as the matrix says, each run's layout the same geometry.
PrintPlan FromEditable(const ShapeSet& shapes, ColumnPool& pool, const PrintPlan& plan,
                       const Editable& e) {
    PrintPlan out;
    for (std::size_t r = 0; r < plan.size(); ++r) {
        Shares shares(shapes.Shapes.size());
        for (std::size_t s = 0; s < shapes.Shapes.size(); ++s)
            for (const ShapeUse& use : shapes.Shapes[s].Uses)
                if (e.slots[r][s][use.Job] > 0)
                    shares[s].push_back({use.Job, e.slots[r][s][use.Job]});
        const Column column = MakeColumn(shapes, pool[plan[r].Column].Geometry, std::move(shares));
        out.push_back({pool.Add(column), plan[r].Sheets});
    }
    return out;
}

std::vector<std::int64_t> PrintedOf(const Editable& e, const PrintPlan& plan, std::size_t jobs) {
    std::vector<std::int64_t> printed(jobs, 0);
    for (std::size_t r = 0; r < plan.size(); ++r)
        for (const auto& ofShape : e.slots[r])
            for (std::size_t job = 0; job < jobs; ++job)
                printed[job] += ofShape[job] * plan[r].Sheets;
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
                for (const ShapeUse& use : shapes.Shapes[s].Uses) {
                    const std::size_t giver = use.Job;
                    if (giver == needy || printed[needy] >= quantities[needy])
                        continue;
                    std::int64_t& from = e.slots[r][s][giver];
                    const std::int64_t canGive =
                        std::min(from, (printed[giver] - quantities[giver]) / sheets);
                    const std::int64_t wanted =
                        (quantities[needy] - printed[needy] + sheets - 1) / sheets;
                    const std::int64_t moved = std::min(canGive, wanted);
                    if (moved <= 0)
                        continue;
                    from -= moved;
                    e.slots[r][s][needy] += moved;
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

// Each run a sheet shorter where the slots can be moved to make up for it, until none can.
void MoveSlots(const ShapeSet& shapes, ColumnPool& pool, PrintPlan& plan,
               const std::vector<std::int64_t>& quantities) {
    for (bool better = true; better;) {
        better = false;
        for (const std::size_t r : LongestFirst(plan)) {
            PrintPlan shorter = plan;
            --shorter[r].Sheets;
            Editable e = ToEditable(shapes, pool, shorter);
            if (!MakeUp(shapes, e, shorter, quantities))
                continue;
            plan = Merged(FromEditable(shapes, pool, shorter, e));
            better = true;
            break;
        }
    }
}

// Leaves empty each slot whose copies its job can spare over all the runs of its layout,
// beyond the overs the customer takes.
void TrimOvers(const ShapeSet& shapes, ColumnPool& pool, PrintPlan& plan,
               const std::vector<std::int64_t>& quantities,
               const std::vector<std::int64_t>& oversAccepted) {
    Editable e = ToEditable(shapes, pool, plan);
    std::vector<std::int64_t> printed = PrintedOf(e, plan, quantities.size());
    for (const std::size_t r : LongestFirst(plan))
        for (auto& ofShape : e.slots[r])
            for (std::size_t job = 0; job < quantities.size(); ++job) {
                const std::int64_t beyond = printed[job] - quantities[job] - oversAccepted[job];
                const std::int64_t drop =
                    std::min(ofShape[job], std::max<std::int64_t>(0, beyond) / plan[r].Sheets);
                ofShape[job] -= drop;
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
