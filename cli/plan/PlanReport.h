#pragma once

#include "CalcOptions.h"
#include "CalcReport.h"
#include "PlannedJob.h"
#include "SheetChoice.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vendaro::cli {

// The plan's lines of a text answer, in the style of the window's four: the copies a sheet,
// the full sheets and the copies left over for the run, the gain over the best layout all one
// way round, and the sentence that the plan is not proved the best where the search hit its
// limit. Message: why there is no plan, or no run split for a plan of 0 copies.
struct PlanText {
    std::string Lines;
    std::string_view Message;
};
PlanText PlanLines(const PlanOutcome& outcome);

// {"per_sheet", "full_sheets", "on_full_sheets", "left_over", "gain", "one_way", "proved",
// "blocks": [{"x", "y", "columns", "rows", "turned"}, ...] in the usable area's mm,
// "copies": [{"x", "y", "width", "height", "turned"}, ...], each copy's trim box as placed, in
// mm from the sheet's top-left corner (as the picture draws them)}; the run's three null and a
// "message" for a plan of 0 copies; {"message"} alone where there is no plan. Compact text.
std::string PlanJson(const PlanOutcome& outcome);

// One job with its plan: the window's answer and the plan's after it (text), or the window's
// object with "plan" added (JSON; null where the window's answer is a message). A message of
// the window or the plan goes to standard error (text) and gives status 1. With `cuts`, the
// plan's cut program too (CutReport.h).
Report MakePlannedReport(const PaperChoice& paper, const PlannedJob& job, bool json,
                         bool cuts = false);

// The job planned on each sheet of --sheets (jobs in the same order), the sheets that suit the
// run best marked. Text: each sheet's answer under its name, its messages in their place, then
// the marks and the sheets whose plans are not proved the best; JSON: {"sheets": [...],
// "least_paper": i, "fewest_sheets": i, "unproved": [i, ...]}. Status 0 when some sheet takes
// a copy, else 1. With `cuts`, each plan's cut program too.
Report MakeSheetsReport(const std::vector<SheetEntry>& sheets, const std::vector<PlannedJob>& jobs,
                        const plan::SheetChoice& choice, std::int32_t run, bool json,
                        bool cuts = false);

} // namespace vendaro::cli
