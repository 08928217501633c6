#pragma once

#include "CalcOptions.h"

#include <istream>
#include <ostream>

namespace vendaro::cli {

// Calculates every job of the CSV job list at request.JobList->Path ("-": stdinStream) and
// streams one answer row a job to out, in order; the request's values stand in for the
// columns the list leaves out. A row's own fault (a bad value, an unreadable format or sheet,
// both at once) is its message; a malformed list stops the run with one line on err that
// names the line. Returns an ExitStatus.
int RunBatch(const CalcRequest& request, std::istream& stdinStream, std::ostream& out,
             std::ostream& err);

} // namespace vendaro::cli
