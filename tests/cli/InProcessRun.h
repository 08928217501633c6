#pragma once

// The calculator run in process, as its tests call it.

#include "CalcRun.h"

#include <sstream>
#include <string>
#include <vector>

namespace clitest {

// What one run gave: its exit status and what it wrote to each stream.
struct CalcRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the calculator with exactly these arguments and these bytes on standard input.
inline CalcRun Calc(const std::vector<std::string>& args, const std::string& stdinBytes = {}) {
    std::istringstream in(stdinBytes);
    std::ostringstream out;
    std::ostringstream err;
    CalcRun run;
    run.status = vendaro::cli::RunCalc(args, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

} // namespace clitest
