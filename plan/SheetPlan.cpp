/*
 * Plans a job on one sheet. The public overloads differ in where the sheet and its margins come
 * from; they settle the origin of the usable area and meet in PlanSheetFrom, which builds the copy
 * job, has it planned and splits the run. A step that fails ends the work, and its NoPlan is
 * handed on unchanged.
 */
#include "SheetPlan.h"

#include "PlanTexts.h"

#include <limits>

namespace vendaro::plan {

SheetPoint CentredOrigin(std::int32_t horizField, std::int32_t vertField) {
    // Scaling to tenths before halving keeps the half millimetre: a margin of 5 mm gives 50 / 2 =
    // 25 tenths.
    return {Tenths{horizField} * TenthsPerMm / 2, Tenths{vertField} * TenthsPerMm / 2};
}

std::variant<SheetPlan, NoPlan> PlanSheet(const LayoutInput& layout, const PlanOptions& options,
                                          const SearchLimits& limits, PlanGoal goal) {
    return PlanSheet(SetSheetSize(layout.FormatIndex), layout, options, limits, goal);
}

namespace {

// The job on the sheet with its usable area from `origin`: the sheet's trims of the cut program
// follow from where it lies.
std::variant<SheetPlan, NoPlan> PlanSheetFrom(const SheetSize& sheet, const LayoutInput& layout,
                                              const PlanOptions& options,
                                              const SearchLimits& limits, PlanGoal goal,
                                              const SheetPoint& origin) {
    // The job takes its margins from the layout, while the origin comes separately, so the caller
    // must pass a pair that belongs together.
    const auto job = CopyJobOnSheet(sheet, layout, options);
    if (const auto* no = std::get_if<NoPlan>(&job))
        return *no;
    const SheetFrame frame{Tenths{sheet.ShortSide} * TenthsPerMm,
                           Tenths{sheet.LongSide} * TenthsPerMm, origin.X, origin.Y};
    // The frame is handed over only for the fewest cuts, where the trims at the sheet's edges
    // count; a null pointer stands for the plain goal of most copies.
    auto planned =
        PlanCopies(std::get<CopyJob>(job), limits, goal == PlanGoal::FewestCuts ? &frame : nullptr);
    if (const auto* no = std::get_if<NoPlan>(&planned))
        return *no;
    SheetPlan out{sheet,       layout.HorizField,      layout.VertField,
                  origin,      std::get<CopyJob>(job), std::move(std::get<Plan>(planned)),
                  std::nullopt};
    // Checked after the planning, so a reason that lies in the job itself is reported before a
    // negative run.
    if (layout.Tiraj < 0)
        return NoPlan{texts::NegativeRun};
    // A layout of 0 copies leaves the run unset, as SplitRun cannot divide by it.
    out.Run = SplitRun(out.Layout.Count, layout.Tiraj);
    return out;
}

} // namespace

std::variant<SheetPlan, NoPlan> PlanSheet(const SheetSize& sheet, const LayoutInput& layout,
                                          const PlanOptions& options, const SearchLimits& limits,
                                          PlanGoal goal) {
    return PlanSheetFrom(sheet, layout, options, limits, goal,
                         CentredOrigin(layout.HorizField, layout.VertField));
}

std::variant<MarginSides, NoPlan> WithMargins(const SheetSize& sheet, const SheetMargins& margins,
                                              const LayoutInput& layout) {
    // The checks run in a fixed order and the first that fails gives the message: the sheet, then
    // the top, right, bottom and left margins, then the sums.
    if (sheet.ShortSide <= 0 || sheet.LongSide <= 0)
        return NoPlan{texts::BadSheet};
    if (margins.Top < 0)
        return NoPlan{texts::NegativeTopMargin};
    if (margins.Right < 0)
        return NoPlan{texts::NegativeRightMargin};
    if (margins.Bottom < 0)
        return NoPlan{texts::NegativeBottomMargin};
    if (margins.Left < 0)
        return NoPlan{texts::NegativeLeftMargin};
    // Both margins of a side come off it together; two that pass 32 bits leave no sheet.
    constexpr std::int64_t Most = std::numeric_limits<std::int32_t>::max();
    // Widened before adding, because two valid 32-bit margins can overflow a 32-bit sum.
    const std::int64_t across = std::int64_t{margins.Left} + margins.Right;
    const std::int64_t down = std::int64_t{margins.Top} + margins.Bottom;
    if (across > Most)
        return NoPlan{texts::AcrossNotPositive};
    if (down > Most)
        return NoPlan{texts::DownNotPositive};
    // A copy takes the sums, so the caller's layout keeps its own fields.
    LayoutInput sides = layout;
    sides.HorizField = static_cast<std::int32_t>(across);
    sides.VertField = static_cast<std::int32_t>(down);
    // The origin follows the left and top margins alone: Left 12 and Right 8 give a HorizField of
    // 20 and an X of 120 tenths, where a centred origin would give 100.
    return MarginSides{sides, {Tenths{margins.Left} * TenthsPerMm, Tenths{margins.Top} * TenthsPerMm}};
}

std::variant<SheetPlan, NoPlan> PlanSheet(const SheetSize& sheet, const SheetMargins& margins,
                                          const LayoutInput& layout, const PlanOptions& options,
                                          const SearchLimits& limits, PlanGoal goal) {
    const auto sides = WithMargins(sheet, margins, layout);
    if (const auto* no = std::get_if<NoPlan>(&sides))
        return *no;
    // Refers into `sides`, which therefore has to live until the plan is made.
    const MarginSides& with = std::get<MarginSides>(sides);
    return PlanSheetFrom(sheet, with.Layout, options, limits, goal, with.Origin);
}

} // namespace vendaro::plan
