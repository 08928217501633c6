#include "IntegerStep.h"

#include <CbcModel.hpp>
#include <CoinPackedMatrix.hpp>
#include <OsiClpSolverInterface.hpp>

#include <algorithm>
#include <cmath>

namespace vendaro::gang {

namespace {

// The most sheets of a layout any of its jobs can want: its quantity over its copies a
// sheet, rounded up.
std::int64_t MostSheets(const Column& column, const std::vector<std::int64_t>& quantities) {
    std::int64_t most = 0;
    for (std::size_t job = 0; job < quantities.size(); ++job)
        if (column.Copies[job] > 0)
            most = std::max(most, (quantities[job] + column.Copies[job] - 1) / column.Copies[job]);
    return most;
}

// The weights of the programme's objective: a sheet of a run, a spoiled sheet and a layout,
// as GangCost.h weighs them in sheets, or in the order of the tie-breaks where one of them
// costs nothing.
struct Weights {
    double sheet = 1, spoiled = 1, layout = 0;
};

Weights WeightsOf(const GangCost& cost, std::size_t layouts, double mostSheets) {
    const double perLayout =
        cost.Sheet > 0 ? static_cast<double>(cost.Layout) / static_cast<double>(cost.Sheet) +
                             static_cast<double>(cost.Losses.Makeready)
                       : (cost.Layout > 0 ? -1 : 0);
    if (perLayout > 0)
        return {1, 1, perLayout};
    if (perLayout == 0) { // the sheets first, then the layouts
        const auto heavier = static_cast<double>(layouts + 1);
        return {heavier, heavier, 1};
    }
    return {1, 0, mostSheets + 1}; // only the layouts cost: they first, then the sheets
}

} // namespace

IntegerAnswer ChooseWholeSheets(const ColumnPool& pool, const std::vector<std::size_t>& candidates,
                                const std::vector<std::int64_t>& quantities, const GangCost& cost,
                                const PrintPlan& start, int maxNodes) {
    const std::size_t jobs = quantities.size();
    const std::size_t n = candidates.size();
    const auto column = [&](std::size_t j) -> const Column& { return pool[candidates[j]]; };
    // The spoilage as a whole-number ratio: spoiled * scale >= units * sheets.
    const plan::Percent& spoilage = cost.Losses.Spoilage;
    const bool spoils = spoilage.Units > 0;
    double scale = 100;
    for (std::int32_t d = 0; d < spoilage.Decimals; ++d)
        scale *= 10;
    const double units = static_cast<double>(spoilage.Units);
    // Columns 0..n-1 the sheets, n..2n-1 whether each layout is used, then with spoilage
    // 2n..3n-1 each layout's spoiled sheets. Rows: the jobs, a layout used for each, then with
    // spoilage each layout's spoiled sheets.
    const std::size_t columns = spoils ? 3 * n : 2 * n;
    const std::size_t rows = spoils ? jobs + 2 * n : jobs + n;
    std::vector<double> objective(columns), lower(columns, 0.0), upper(columns, 1.0);
    double mostSheets = 0;
    for (std::size_t j = 0; j < n; ++j) {
        upper[j] = static_cast<double>(MostSheets(column(j), quantities));
        if (spoils)
            upper[2 * n + j] = std::ceil(upper[j] * units / scale);
        mostSheets += upper[j] + (spoils ? upper[2 * n + j] : 0);
    }
    const Weights weights = WeightsOf(cost, n, mostSheets);
    CoinPackedMatrix matrix(false, 0, 0);
    matrix.setDimensions(static_cast<int>(rows), 0);
    const auto row = [](std::size_t r) { return static_cast<int>(r); };
    for (std::size_t j = 0; j < n; ++j) {
        objective[j] = weights.sheet;
        objective[n + j] = weights.layout;
        CoinPackedVector sheets;
        for (std::size_t job = 0; job < jobs; ++job)
            if (column(j).Copies[job] > 0)
                sheets.insert(row(job), static_cast<double>(column(j).Copies[job]));
        sheets.insert(row(jobs + j), 1.0);
        if (spoils)
            sheets.insert(row(jobs + n + j), -units);
        matrix.appendCol(sheets);
    }
    for (std::size_t j = 0; j < n; ++j) {
        CoinPackedVector used;
        used.insert(row(jobs + j), -upper[j]);
        matrix.appendCol(used);
    }
    if (spoils)
        for (std::size_t j = 0; j < n; ++j) {
            objective[2 * n + j] = weights.spoiled;
            CoinPackedVector spoiled;
            spoiled.insert(row(jobs + n + j), scale);
            matrix.appendCol(spoiled);
        }
    std::vector<double> rowLower(rows), rowUpper(rows);
    for (std::size_t job = 0; job < jobs; ++job) {
        rowLower[job] = static_cast<double>(quantities[job]);
        rowUpper[job] = COIN_DBL_MAX;
    }
    for (std::size_t j = 0; j < n; ++j) {
        rowLower[jobs + j] = -COIN_DBL_MAX;
        rowUpper[jobs + j] = 0.0;
        if (spoils) {
            rowLower[jobs + n + j] = 0.0;
            rowUpper[jobs + n + j] = COIN_DBL_MAX;
        }
    }

    OsiClpSolverInterface solver;
    solver.messageHandler()->setLogLevel(0);
    solver.loadProblem(matrix, lower.data(), upper.data(), objective.data(), rowLower.data(),
                       rowUpper.data());
    for (std::size_t j = 0; j < columns; ++j)
        solver.setInteger(static_cast<int>(j));

    // One thread, a count of nodes and no time limit: the same answer on every machine. No cut
    // generators: on these programmes they made every node slower and found no cheaper plans.
    CbcModel model(solver);
    model.setLogLevel(0);
    model.messageHandler()->setLogLevel(0);
    model.setMaximumNodes(maxNodes);
    model.setNumberThreads(0);

    std::vector<double> known(columns, 0.0);
    double knownValue = 0;
    for (const PrintRun& run : start) {
        const auto at = static_cast<std::size_t>(
            std::lower_bound(candidates.begin(), candidates.end(), run.Column) -
            candidates.begin());
        known[at] += static_cast<double>(run.Sheets);
        known[n + at] = 1.0;
    }
    if (spoils)
        for (std::size_t j = 0; j < n; ++j)
            known[2 * n + j] = std::ceil(known[j] * units / scale);
    for (std::size_t j = 0; j < columns; ++j)
        knownValue += known[j] * objective[j];
    model.setBestSolution(known.data(), static_cast<int>(columns), knownValue, true);
    model.branchAndBound();

    IntegerAnswer out;
    out.Plan = start;
    const double* best = model.bestSolution();
    if (best != nullptr) {
        PrintPlan found;
        for (std::size_t j = 0; j < n; ++j) {
            const auto sheets = static_cast<std::int64_t>(std::llround(best[j]));
            if (sheets > 0)
                found.push_back({candidates[j], sheets});
        }
        if (Covers(pool, found, quantities) && Better(found, start, cost))
            out.Plan = found;
    }
    out.Proved = model.isProvenOptimal();
    return out;
}

} // namespace vendaro::gang
