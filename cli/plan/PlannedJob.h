#pragma once

#include "CalcCommand.h"
#include "PaperChoice.h"
#include "PressPlan.h"
#include "SheetPlan.h"
#include "WideCounts.h"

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
    std::optional<plan::PressFigures> Press;      // where the press's figures were asked for
    std::optional<plan::WideCounts> Beyond32Bits; // the window's counts, where they pass 32 bits
};

// What a job is planned with besides its texts and the plan's options.
struct JobSetup {
    std::optional<plan::SheetMargins> Margins; // none: the window's two, half at each edge
    std::optional<plan::PressSetup> Press;     // none: no figures for the press
    plan::SearchLimits Limits;                 // the search's work (and the answer's, if shared)
    plan::PlanGoal Goal = plan::PlanGoal::MostCopies;
};

// The sides of the chosen sheet, a format row's looked up as the calculation does.
SheetSize SheetOf(const PaperChoice& paper);

// The plan of a job whose inputs read, with the press's figures where the setup asks for them.
struct LayoutPlan {
    PlanOutcome Plan;
    std::optional<plan::PressFigures> Press;
};
LayoutPlan PlanLayout(const SheetSize& sheet, const LayoutInput& layout,
                      const plan::PlanOptions& options, const JobSetup& setup = {});

// The window's answer on paper and, where it has results, the plan of the inputs it read.
PlannedJob PlanJob(const PaperChoice& paper, const CalcInputTexts& inputs,
                   const plan::PlanOptions& options, const JobSetup& setup = {});

} // namespace vendaro::cli
