#pragma once

#include "CalcCommand.h"

#include <string>

namespace vendaro::cli {

// What the calculator prints for one outcome, and where.
struct Report {
    std::string Stdout;
    std::string Stderr;
    int ExitStatus = 0;
};

// Results: four "caption value" lines, status 0. A message: the message on standard
// error, status 1. With json, one object on standard output instead.
Report MakeReport(std::int32_t formatIndex, const CalcOutcome& outcome, bool json);

} // namespace vendaro::cli
