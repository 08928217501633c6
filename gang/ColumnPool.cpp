/*
 * Stores columns without repeating a set of copy counts, and measures print plans whose runs name
 * pool columns by index. Printed feeds the coverage test, while cost and sheet totals feed the
 * comparison of two plans.
 */
#include "ColumnPool.h"

#include <algorithm>

namespace vendaro::gang {

std::size_t ColumnPool::Add(Column column) {
    // The key is the copy counts alone: a column with the same counts but another geometry is
    // dropped, and the earlier one's index is returned.
    const auto [at, added] = byCopies_.emplace(column.Copies, columns_.size());
    if (added)
        columns_.push_back(std::move(column));
    return at->second;
}

std::vector<std::int64_t> Printed(const ColumnPool& pool, const PrintPlan& plan, std::size_t jobs) {
    std::vector<std::int64_t> printed(jobs, 0);
    for (const PrintRun& run : plan)
        for (std::size_t job = 0; job < jobs; ++job)
            printed[job] += pool[run.Column].Copies[job] * run.Sheets;
    return printed;
}

bool Covers(const ColumnPool& pool, const PrintPlan& plan,
            const std::vector<std::int64_t>& quantities) {
    const std::vector<std::int64_t> printed = Printed(pool, plan, quantities.size());
    // Printing more than the quantity is accepted; a shortfall in one job fails the plan.
    for (std::size_t job = 0; job < quantities.size(); ++job)
        if (printed[job] < quantities[job])
            return false;
    return true;
}

std::int64_t SheetsOf(const PrintPlan& plan) {
    std::int64_t sheets = 0;
    for (const PrintRun& run : plan)
        sheets += run.Sheets;
    return sheets;
}

// Runs keep the order of first appearance: columns 2, 1, 2 with 5, 3, 4 sheets become 2 with 9 and
// 1 with 3.
PrintPlan Merged(const PrintPlan& plan) {
    PrintPlan merged;
    for (const PrintRun& run : plan) {
        if (run.Sheets <= 0)
            continue;
        const auto same = std::find_if(merged.begin(), merged.end(),
                                       [&](const PrintRun& m) { return m.Column == run.Column; });
        if (same != merged.end())
            same->Sheets += run.Sheets;
        else
            merged.push_back(run);
    }
    return merged;
}

CostUnits CostOf(const PrintPlan& plan, const GangCost& cost) {
    CostUnits total = 0;
    for (const PrintRun& run : plan)
        total = AddCost(total, RunCost(cost, run.Sheets));
    return total;
}

// Cost decides first, then sheets, then the number of runs; a full tie gives false both ways.
bool Better(const PrintPlan& a, const PrintPlan& b, const GangCost& cost) {
    const CostUnits costA = CostOf(a, cost), costB = CostOf(b, cost);
    if (costA != costB)
        return costA < costB;
    if (SheetsOf(a) != SheetsOf(b))
        return SheetsOf(a) < SheetsOf(b);
    return a.size() < b.size();
}

} // namespace vendaro::gang
