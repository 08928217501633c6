/*
 * Keeps one CLP model alive between solves. The constructor fixes the rows, AddColumn widens the
 * model against them, and Solve improves on the basis it holds. The readers take their values
 * straight from the model, so a column added since the last successful Solve needs another before
 * they are read.
 */
#include "MasterLp.h"

#include <ClpSimplex.hpp>
#include <CoinFinite.hpp>
#include <CoinMessageHandler.hpp>

#include <algorithm>

namespace vendaro::gang {

MasterLp::MasterLp(const std::vector<double>& demands)
    : model_(std::make_unique<ClpSimplex>()), rows_(demands.size()) {
    model_->setLogLevel(0);
    model_->messageHandler()->setLogLevel(0);
    model_->resize(static_cast<int>(rows_), 0);
    for (std::size_t i = 0; i < rows_; ++i) {
        model_->setRowLower(static_cast<int>(i), demands[i]);
        // No upper limit: layouts may print more copies than a job asks for.
        model_->setRowUpper(static_cast<int>(i), COIN_DBL_MAX);
    }
}

// Defined here because unique_ptr needs the complete ClpSimplex to delete it, and the header only
// declares it.
MasterLp::~MasterLp() = default;

void MasterLp::AddColumn(const std::vector<std::int64_t>& copies, double cost) {
    std::vector<int> rows;
    std::vector<double> elements;
    for (std::size_t i = 0; i < rows_; ++i)
        if (copies[i] != 0) {
            rows.push_back(static_cast<int>(i));
            elements.push_back(static_cast<double>(copies[i]));
        }
    model_->addColumn(static_cast<int>(rows.size()), rows.data(), elements.data(), 0.0,
                      COIN_DBL_MAX, cost);
}

bool MasterLp::Solve(int maxIterations) {
    model_->setMaximumIterations(maxIterations);
    model_->primal();
    return model_->status() == 0;
}

double MasterLp::Objective() const {
    return model_->objectiveValue();
}

std::vector<double> MasterLp::Duals() const {
    const double* duals = model_->dualRowSolution();
    std::vector<double> out(duals, duals + rows_);
    // The simplex stops within a tolerance, so a dual may come out a hair below 0.
    for (double& dual : out)
        dual = std::max(0.0, dual);
    return out;
}

std::vector<double> MasterLp::Sheets() const {
    const double* sheets = model_->primalColumnSolution();
    return {sheets, sheets + model_->numberColumns()};
}

std::size_t MasterLp::Columns() const {
    return static_cast<std::size_t>(model_->numberColumns());
}

} // namespace vendaro::gang
