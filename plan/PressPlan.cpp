/*
 * Plans the copies on a press sheet and works out what the run needs in sheets, parent sheets and
 * money. Without a parent sheet it makes one plan; with one, it plans the sheet for each way of
 * cutting the parent, under that cut's grain rule, and keeps the plan that uses the fewest parent
 * sheets. A figure that cannot be given stays empty and does not make the plan fail.
 */
#include "PressPlan.h"

#include "PlanTexts.h"
#include "SheetChoice.h"

#include <utility>

namespace vendaro::plan {

namespace {

std::variant<SheetPlan, NoPlan> PlanTheSheet(const SheetSize& sheet,
                                             const std::optional<SheetMargins>& margins,
                                             const LayoutInput& layout, const PlanOptions& options,
                                             const SearchLimits& limits, PlanGoal goal) {
    if (margins)
        return PlanSheet(sheet, *margins, layout, options, limits, goal);
    return PlanSheet(sheet, layout, options, limits, goal);
}

PressFigures FiguresOf(const SheetPlan& planned, std::int32_t run, const PressSetup& setup,
                       const std::optional<ParentCut>& cut) {
    PressFigures figures;
    figures.Cut = cut;
    // With no copy on the sheet no number of sheets makes up the run, so the figures after Cut
    // stay empty, and so does Message.
    if (planned.Layout.Count <= 0)
        return figures; // the plan says that no copy fits
    figures.SheetsForRun = SheetsForRun(planned.Layout.Count, run);
    figures.SheetsToPrint = SheetsToPrint(*figures.SheetsForRun, setup.Losses);
    // Parent sheets and cost both build on this number, so neither is tried without it.
    if (!figures.SheetsToPrint) {
        figures.Message = texts::SheetsToPrintOutOfRange;
        return figures;
    }
    if (cut) {
        if (cut->PerParent > 0)
            figures.ParentSheets = ParentSheets(*figures.SheetsToPrint, cut->PerParent);
        else
            figures.Message = texts::NoPressSheetOnParent;
    }
    if (setup.Price) {
        figures.Cost = Times(*setup.Price, *figures.SheetsToPrint);
        // Message holds one text, and one already set for the parent sheet is kept.
        if (!figures.Cost && figures.Message.empty())
            figures.Message = texts::CostOutOfRange;
    }
    return figures;
}

// Whether the candidate takes fewer parent sheets than the best so far; where neither can say
// (no copy, or no press sheet on the parent), the one with more copies a sheet.
bool Fewer(const PressPlan& candidate, const PressPlan& best) {
    const auto& mine = candidate.Figures.ParentSheets;
    const auto& theirs = best.Figures.ParentSheets;
    // Strictly fewer, so on a tie the earlier cut stays: 10 beats 12, but 10 against 10 changes
    // nothing, even if the candidate has more copies a sheet.
    if (mine && theirs)
        return *mine < *theirs;
    if (mine || theirs)
        return mine.has_value();
    return candidate.Sheet.Layout.Count > best.Sheet.Layout.Count;
}

} // namespace

std::variant<PressPlan, NoPlan> PlanForPress(const SheetSize& sheet,
                                             const std::optional<SheetMargins>& margins,
                                             const LayoutInput& layout, const PlanOptions& options,
                                             const PressSetup& setup, const SearchLimits& limits,
                                             PlanGoal goal) {
    if (!setup.Parent) {
        auto planned = PlanTheSheet(sheet, margins, layout, options, limits, goal);
        if (const auto* no = std::get_if<NoPlan>(&planned))
            return *no;
        auto& plan = std::get<SheetPlan>(planned);
        // The figures are read from the plan before the next line moves it away.
        PressFigures figures = FiguresOf(plan, layout.Tiraj, setup, std::nullopt);
        return PressPlan{std::move(plan), figures};
    }
    const auto cuts = ParentCuts(*setup.Parent, sheet, options.Grain, limits);
    if (const auto* no = std::get_if<NoPlan>(&cuts))
        return *no;
    std::optional<PressPlan> best;
    // Returned only if no cut gives a plan; a single success hides the faults of the other cuts.
    std::optional<NoPlan> firstFault;
    for (const ParentCut& cut : std::get<std::vector<ParentCut>>(cuts)) {
        PlanOptions own = options;
        // The caller's grain rule has already gone into ParentCuts; from here the rule that came
        // back with this cut replaces it, in a copy so that the next cut starts from the caller's
        // options.
        own.Grain = cut.JobGrain;
        auto planned = PlanTheSheet(sheet, margins, layout, own, limits, goal);
        if (const auto* no = std::get_if<NoPlan>(&planned)) {
            if (!firstFault)
                firstFault = *no;
            continue;
        }
        auto& plan = std::get<SheetPlan>(planned);
        PressFigures figures = FiguresOf(plan, layout.Tiraj, setup, cut);
        PressPlan candidate{std::move(plan), figures};
        if (!best || Fewer(candidate, *best))
            best = std::move(candidate);
    }
    if (!best)
        return *firstFault;
    return std::move(*best);
}

} // namespace vendaro::plan
