/*
 * Answers one job on one sheet: the calculation runs first, and the layout is planned from the
 * inputs it parsed, so the texts are read once. PlanJob drives the steps, and PlanLayout chooses
 * between the plain planner and the press one. When the calculation gives a message, the job comes
 * back with its other fields empty.
 */
#include "PlannedJob.h"

namespace vendaro::cli {

SheetSize SheetOf(const PaperChoice& paper) {
    if (const auto* row = std::get_if<FormatRow>(&paper))
        return SetSheetSize(row->Index);
    return std::get<SheetSize>(paper);
}

LayoutPlan PlanLayout(const SheetSize& sheet, const LayoutInput& layout,
                      const plan::PlanOptions& options, const JobSetup& setup) {
    if (!setup.Margins && !setup.Press)
        return {plan::PlanSheet(sheet, layout, options, setup.Limits, setup.Goal), std::nullopt};
    auto pressed =
        plan::PlanForPress(sheet, setup.Margins, layout, options,
                           setup.Press.value_or(plan::PressSetup{}), setup.Limits, setup.Goal);
    if (const auto* no = std::get_if<plan::NoPlan>(&pressed))
        return {*no, std::nullopt};
    auto& planned = std::get<plan::PressPlan>(pressed);
    LayoutPlan out{std::move(planned.Sheet), std::nullopt};
    // Margins alone also go through PlanForPress, with a default PressSetup; the figures that come
    // of it are dropped, so Press is set only where the setup asked for it.
    if (setup.Press)
        out.Press = planned.Figures;
    return out;
}

PlannedJob PlanJob(const PaperChoice& paper, const CalcInputTexts& inputs,
                   const plan::PlanOptions& options, const JobSetup& setup) {
    PlannedJob job{Calculate(paper, inputs), std::nullopt, std::nullopt, std::nullopt};
    const auto* results = std::get_if<CalcResults>(&job.Window);
    if (results == nullptr)
        return job;
    const SheetSize sheet = SheetOf(paper);
    job.Beyond32Bits = plan::CountsBeyond32Bits(sheet, results->Inputs);
    LayoutPlan planned = PlanLayout(sheet, results->Inputs, options, setup);
    job.Plan = std::move(planned.Plan);
    job.Press = planned.Press;
    return job;
}

} // namespace vendaro::cli
