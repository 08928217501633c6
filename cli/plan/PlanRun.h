#pragma once

#include "CalcOptions.h"

#include <ostream>

namespace vendaro::cli {

// One job with --plan (request.Plan set, no job list): the window's answer and the plan's on
// the request's sheet, or on each sheet of --sheets with the best marked; with --svg the
// picture of the planned sheet (of --sheets: the one that takes the least paper) goes to its
// file. With an imposer (--impose), the same sheet is imposed and written before the answer
// goes out. Returns an ExitStatus; ExitWriteFailed when the picture, the imposed sheet or the
// answer could not be written.
class SheetImposer;
int RunPlan(const CalcRequest& request, std::ostream& out, std::ostream& err,
            const SheetImposer* imposer = nullptr);

} // namespace vendaro::cli
