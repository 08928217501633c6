#pragma once

#include "CalcLayout.h"
#include "PaperFormat.h"
#include "Plan.h"
#include "PlanInput.h"
#include "Planner.h"
#include "RunSplit.h"

#include <optional>
#include <variant>

namespace vendaro::plan {

// One job planned on one sheet: what the calculator shows for it and draws of it.
struct SheetPlan {
    // The sheet's sides (ShortSide across, LongSide down) and its margins.
    SheetSize Sheet;
    std::int32_t HorizField = 0;
    std::int32_t VertField = 0;
    // The usable area and the copy, with gap, bleed and grain, and the plan for them.
    CopyJob Job;
    Plan Layout;
    // The print run over Layout.Count copies a sheet; none for no copy.
    std::optional<RunSplit> Run;
};

// The job of `layout` (its sheet looked up by FormatIndex, as the calculation does) planned
// with `options`; the run is layout.Tiraj.
std::variant<SheetPlan, NoPlan> PlanSheet(const LayoutInput& layout, const PlanOptions& options,
                                          const SearchLimits& limits = {});

// The same on a sheet given by its sides; layout.FormatIndex is not read.
std::variant<SheetPlan, NoPlan> PlanSheet(const SheetSize& sheet, const LayoutInput& layout,
                                          const PlanOptions& options,
                                          const SearchLimits& limits = {});

} // namespace vendaro::plan
