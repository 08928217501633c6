#pragma once

// The master linear programme of the column generation, over the layouts found so far:
// sheets of each layout (any amount, not only whole sheets) so that every job gets at least
// its demand, in the fewest sheets. Solved by COIN-OR CLP's primal simplex, which starts each
// solve from the last one's basis, so that a layout added costs a few iterations.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class ClpSimplex;

namespace vendaro::gang {

class MasterLp {
public:
    // One row a job: at least demands[i] copies of job i.
    explicit MasterLp(const std::vector<double>& demands);
    ~MasterLp();
    MasterLp(const MasterLp&) = delete;
    MasterLp& operator=(const MasterLp&) = delete;

    // A layout as a column: its copies of each job (as many as there are rows), at this cost
    // a sheet.
    void AddColumn(const std::vector<std::int64_t>& copies, double cost = 1);

    // Solves from the last basis within so many simplex iterations; false where it stopped
    // before the optimum (or found none), and the solution is then not to be read.
    bool Solve(int maxIterations);

    double Objective() const;
    std::vector<double> Duals() const;  // one a job, each at least 0
    std::vector<double> Sheets() const; // one a column
    std::size_t Columns() const;

private:
    std::unique_ptr<ClpSimplex> model_;
    std::size_t rows_ = 0;
};

} // namespace vendaro::gang
