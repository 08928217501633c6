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

} // namespace

IntegerAnswer ChooseWholeSheets(const ColumnPool& pool, const std::vector<std::size_t>& candidates,
                                const std::vector<std::int64_t>& quantities, double layoutCost,
                                const PrintPlan& start, int maxNodes) {
    const std::size_t jobs = quantities.size();
    const std::size_t n = candidates.size();
    const auto column = [&](std::size_t j) -> const Column& { return pool[candidates[j]]; };
    // Columns 0..n-1 the sheets, n..2n-1 whether each layout is used.
    const double sheetWeight = layoutCost > 0 ? 1.0 : static_cast<double>(n + 1);
    const double layoutWeight = layoutCost > 0 ? layoutCost : 1.0;
    std::vector<double> objective(2 * n), lower(2 * n, 0.0), upper(2 * n, 1.0);
    CoinPackedMatrix matrix(false, 0, 0);
    matrix.setDimensions(static_cast<int>(jobs + n), 0);
    for (std::size_t j = 0; j < n; ++j) {
        objective[j] = sheetWeight;
        objective[n + j] = layoutWeight;
        const std::int64_t most = MostSheets(column(j), quantities);
        upper[j] = static_cast<double>(most);
        CoinPackedVector sheets;
        for (std::size_t job = 0; job < jobs; ++job)
            if (column(j).Copies[job] > 0)
                sheets.insert(static_cast<int>(job), static_cast<double>(column(j).Copies[job]));
        sheets.insert(static_cast<int>(jobs + j), 1.0);
        matrix.appendCol(sheets);
    }
    for (std::size_t j = 0; j < n; ++j) {
        CoinPackedVector used;
        used.insert(static_cast<int>(jobs + j), -static_cast<double>(upper[j]));
        matrix.appendCol(used);
    }
    std::vector<double> rowLower(jobs + n), rowUpper(jobs + n);
    for (std::size_t job = 0; job < jobs; ++job) {
        rowLower[job] = static_cast<double>(quantities[job]);
        rowUpper[job] = COIN_DBL_MAX;
    }
    for (std::size_t j = 0; j < n; ++j) {
        rowLower[jobs + j] = -COIN_DBL_MAX;
        rowUpper[jobs + j] = 0.0;
    }

    OsiClpSolverInterface solver;
    solver.messageHandler()->setLogLevel(0);
    solver.loadProblem(matrix, lower.data(), upper.data(), objective.data(), rowLower.data(),
                       rowUpper.data());
    for (std::size_t j = 0; j < 2 * n; ++j)
        solver.setInteger(static_cast<int>(j));

    // One thread, a count of nodes and no time limit: the same answer on every machine. No cut
    // generators: on these programmes they made every node slower and found no cheaper plans.
    CbcModel model(solver);
    model.setLogLevel(0);
    model.messageHandler()->setLogLevel(0);
    model.setMaximumNodes(maxNodes);
    model.setNumberThreads(0);

    std::vector<double> known(2 * n, 0.0);
    double knownValue = 0;
    for (const PrintRun& run : start) {
        const auto at = static_cast<std::size_t>(
            std::lower_bound(candidates.begin(), candidates.end(), run.Column) -
            candidates.begin());
        known[at] += static_cast<double>(run.Sheets);
        known[n + at] = 1.0;
    }
    for (std::size_t j = 0; j < 2 * n; ++j)
        knownValue += known[j] * objective[j];
    model.setBestSolution(known.data(), static_cast<int>(2 * n), knownValue, true);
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
        if (Covers(pool, found, quantities) && Better(found, start, layoutCost))
            out.Plan = found;
    }
    out.Proved = model.isProvenOptimal();
    return out;
}

} // namespace vendaro::gang
