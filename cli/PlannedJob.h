#pragma once

#include "CalcCommand.h"
#include "PaperChoice.h"
#include "SheetPlan.h"

#include <optional>
#include <variant>

namespace vendaro::cli {

// The planner's answer for one job on one sheet: a plan (of 0 copies, perhaps), or why there
// is none.
using PlanOutcome = std::variant<plan::SheetPlan, plan::NoPlan>;

// One job on one sheet with its plan. The window's answer comes first: where it is a message,
// the job is not planned (its inputs cannot be read, or no copy fits either way round).
struct PlannedJob {
    CalcOutcome Window;
    std::optional<PlanOutcome> Plan;
};

// The sides of the chosen sheet, a format row's looked up as the calculation does.
SheetSize SheetOf(const PaperChoice& paper);

// The job of inputs, whose texts all read (the window's answer had results), planned on paper
// within the limits, for the goal.
PlanOutcome PlanOn(const PaperChoice& paper, const CalcInputTexts& inputs,
                   const plan::PlanOptions& options, const plan::SearchLimits& limits = {},
                   plan::PlanGoal goal = plan::PlanGoal::MostCopies);

// The window's answer on paper and, where it has results, the plan.
PlannedJob PlanJob(const PaperChoice& paper, const CalcInputTexts& inputs,
                   const plan::PlanOptions& options, const plan::SearchLimits& limits = {},
                   plan::PlanGoal goal = plan::PlanGoal::MostCopies);

} // namespace vendaro::cli
