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
    SheetSize Sheet;            // its sides, ShortSide across and LongSide down
    std::int32_t HorizField = 0;
    std::int32_t VertField = 0;
    CopyJob Job;                // the usable area and the copy, with gap, bleed and grain
    Plan Layout;
    std::optional<RunSplit> Run; // the print run over Layout.Count copies a sheet; none for 0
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
