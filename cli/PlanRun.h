#pragma once

#include "CalcOptions.h"

#include <ostream>

namespace vendaro::cli {

// One job with --plan (request.Plan set, no job list): the window's answer and the plan's on
// the request's sheet, or on each sheet of --sheets with the best marked; with --svg the
// picture of the planned sheet (of --sheets: the one that takes the least paper) goes to its
// file. Returns an ExitStatus; ExitWriteFailed when the picture or the answer could not be
// written.
int RunPlan(const CalcRequest& request, std::ostream& out, std::ostream& err);

} // namespace vendaro::cli
