#pragma once

#include "CalcReport.h"
#include "GangList.h"
#include "GangPlan.h"
#include "PlanSvg.h"
#include "SheetPlan.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace vendaro::cli {

// A gang run as the calculator answers it: the list, the planner's request of the jobs whose
// cells read (in the list's order), the plan, and the sheet with its usable area's corner.
struct GangOutcome {
    GangList List;
    gang::GangRequest Request;
    std::vector<std::optional<std::size_t>> InRequest; // each list job's index in Request.Jobs
    gang::GangPlan Plan;
    SheetSize Sheet;
    plan::SheetPoint Origin;
};

// The job's message: its cells', or the planner's; none for a job in the gang.
std::optional<std::string_view> JobMessage(const GangOutcome& outcome, std::size_t job);

// Text: the totals, each layout with its sheets and each job's copies on it, each job with
// its copies printed and its overs (or its message). JSON: {"gang": {"layouts": [{"sheets",
// "per_sheet": [{"job", "copies"}], "copies": [{"job", "x", "y", "width", "height",
// "turned"}]}], "jobs": [{"job", "line", "width", "height", "quantity", "printed", "overs",
// "overs_accepted", "overs_beyond", "message", "columns": {...}}], "sheets", "layout_count",
// "cost", "lower_bound", "gap", "bound_settled", "integer_settled"}}; jobs are numbered from 1
// in the list's order, copies are trim boxes in mm from the sheet's top-left corner. Status 1
// where a job has a message, else 0.
Report MakeGangReport(const GangOutcome& outcome, bool json);

// A picture of each layout, in the plan's order.
std::vector<plan::SheetPicture> GangPictures(const GangOutcome& outcome);

} // namespace vendaro::cli
