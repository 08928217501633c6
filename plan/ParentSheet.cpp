/*
 * Plans how press sheets are cut from a parent sheet by handing the copy planner a job in which
 * the parent is the sheet and the press sheet is the copy. Each permitted way of lying is planned
 * separately and paired with the grain rule the job then has on the press sheet. The result is
 * either all those cuts or a single refusal.
 */
#include "ParentSheet.h"

#include "PlanTexts.h"

namespace vendaro::plan {

namespace {

GrainRule TurnedRule(GrainRule grain) {
    switch (grain) {
    case GrainRule::Upright:
        return GrainRule::Turned;
    case GrainRule::Turned:
        return GrainRule::Upright;
    case GrainRule::Any:
        break;
    }
    return GrainRule::Any;
}

} // namespace

std::variant<std::vector<ParentCut>, NoPlan> ParentCuts(const SheetSize& parent,
                                                        const SheetSize& press, GrainRule grain,
                                                        const SearchLimits& limits) {
    if (parent.ShortSide <= 0 || parent.LongSide <= 0)
        return NoPlan{texts::BadParentSheet};
    if (press.ShortSide <= 0 || press.LongSide <= 0)
        return NoPlan{texts::BadSheet};
    const auto cut = [&](GrainRule lie, GrainRule jobGrain) -> std::variant<ParentCut, NoPlan> {
        const CopyJob job{
            parent.ShortSide, parent.LongSide, press.ShortSide, press.LongSide, {0, 0, 0, lie}};
        auto planned = PlanCopies(job, limits);
        // The planner's message speaks of copies, which here are press sheets, so that one is
        // reworded and others pass through.
        if (const auto* no = std::get_if<NoPlan>(&planned)) // the sides are above 0: too many
            return NoPlan{no->Message == texts::TooManyCopies ? texts::TooManyPressSheets
                                                              : no->Message};
        const Plan& plan = std::get<Plan>(planned);
        return ParentCut{parent, plan.Count, plan.Proved, lie, jobGrain};
    };
    std::vector<ParentCut> cuts;
    // A set grain gives two ways, as the parent stands first. For a Turned job these are Upright
    // with Turned, then Turned with Upright, because turning the press sheet swaps the job's rule.
    const std::vector<std::pair<GrainRule, GrainRule>> ways =
        grain == GrainRule::Any
            ? std::vector<std::pair<GrainRule, GrainRule>>{{GrainRule::Any, GrainRule::Any}}
            : std::vector<std::pair<GrainRule, GrainRule>>{{GrainRule::Upright, grain},
                                                           {GrainRule::Turned, TurnedRule(grain)}};
    for (const auto& [lie, jobGrain] : ways) {
        auto one = cut(lie, jobGrain);
        // One refused way ends the whole call, dropping any cut already found.
        if (const auto* no = std::get_if<NoPlan>(&one))
            return *no;
        cuts.push_back(std::get<ParentCut>(one));
    }
    return cuts;
}

} // namespace vendaro::plan
