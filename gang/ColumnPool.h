#pragma once

// Every layout the run has found, for the integer step to choose from, and the plans made of
// them: so many sheets of each of a few of the pool's layouts.

#include "Column.h"
#include "GangCost.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace vendaro::gang {

class ColumnPool {
public:
    // The column's index; a column that prints the same copies as one in the pool already is
    // that one.
    std::size_t Add(Column column);
    const Column& operator[](std::size_t i) const { return columns_[i]; }
    std::size_t Size() const { return columns_.size(); }

private:
    std::vector<Column> columns_;
    std::map<std::vector<std::int64_t>, std::size_t> byCopies_;
};

struct PrintRun {
    std::size_t Column = 0; // in the pool
    std::int64_t Sheets = 0;

    friend bool operator==(const PrintRun&, const PrintRun&) = default;
};
using PrintPlan = std::vector<PrintRun>;

// The copies of each job that the plan prints.
std::vector<std::int64_t> Printed(const ColumnPool& pool, const PrintPlan& plan, std::size_t jobs);

// Whether it prints every job's quantity.
bool Covers(const ColumnPool& pool, const PrintPlan& plan,
            const std::vector<std::int64_t>& quantities);

std::int64_t SheetsOf(const PrintPlan& plan);

// The same plan with one run a layout (their sheets added) and none of no sheets, in the
// order each layout first comes.
PrintPlan Merged(const PrintPlan& plan);

// Each run's cost (RunCost), added up.
CostUnits CostOf(const PrintPlan& plan, const GangCost& cost);

// The better of two plans that cover the quantities: the lower cost, then fewer sheets, then
// fewer layouts, then the earlier.
bool Better(const PrintPlan& a, const PrintPlan& b, const GangCost& cost);

} // namespace vendaro::gang
