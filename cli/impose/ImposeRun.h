#pragma once

#include "CalcOptions.h"

#include <ostream>

namespace vendaro::cli {

// One job with --impose: the job PDF is opened and checked first (a fault of it stops the run
// with status 2 and nothing written), its trim and bleed stand in for --width, --height and
// --bleed where they are not given, and the run is the plan's (RunPlan) with the sheet
// imposed and written to --output before the answer goes out. Returns an ExitStatus.
int RunImpose(const CalcRequest& request, std::ostream& out, std::ostream& err);

} // namespace vendaro::cli
