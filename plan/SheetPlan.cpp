#include "SheetPlan.h"

namespace vendaro::plan {

SheetPoint CentredOrigin(std::int32_t horizField, std::int32_t vertField) {
    return {Tenths{horizField} * TenthsPerMm / 2, Tenths{vertField} * TenthsPerMm / 2};
}

std::variant<SheetPlan, NoPlan> PlanSheet(const LayoutInput& layout, const PlanOptions& options,
                                          const SearchLimits& limits, PlanGoal goal) {
    return PlanSheet(SetSheetSize(layout.FormatIndex), layout, options, limits, goal);
}

std::variant<SheetPlan, NoPlan> PlanSheet(const SheetSize& sheet, const LayoutInput& layout,
                                          const PlanOptions& options, const SearchLimits& limits,
                                          PlanGoal goal) {
    const auto job = CopyJobOnSheet(sheet, layout, options);
    if (const auto* no = std::get_if<NoPlan>(&job))
        return *no;
    const SheetPoint origin = CentredOrigin(layout.HorizField, layout.VertField);
    const SheetFrame frame{Tenths{sheet.ShortSide} * TenthsPerMm,
                           Tenths{sheet.LongSide} * TenthsPerMm, origin.X, origin.Y};
    auto planned = PlanCopies(std::get<CopyJob>(job), limits,
                              goal == PlanGoal::FewestCuts ? &frame : nullptr);
    if (const auto* no = std::get_if<NoPlan>(&planned))
        return *no;
    SheetPlan out{sheet,
                  layout.HorizField,
                  layout.VertField,
                  origin,
                  std::get<CopyJob>(job),
                  std::move(std::get<Plan>(planned)),
                  std::nullopt};
    out.Run = SplitRun(out.Layout.Count, layout.Tiraj);
    return out;
}

} // namespace vendaro::plan
