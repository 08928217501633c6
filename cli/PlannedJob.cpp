/*
 * Plans one job on one sheet, starting from the same texts that the window's calculation reads.
 * PlanJob runs that calculation first and goes on to the planner only when it yields results;
 * margins or press settings then decide which planner call is made.
 */
#include "PlannedJob.h"

#include "TextToInt.h"

namespace vendaro::cli {

SheetSize SheetOf(const PaperChoice& paper) {
    if (const auto* row = std::get_if<FormatRow>(&paper))
        return SetSheetSize(row->Index);
    return std::get<SheetSize>(paper);
}

// A text that cannot be read becomes 0 here without a sign of it, so callers should first know
// that the inputs read.
LayoutInput LayoutOf(const CalcInputTexts& inputs) {
    // The texts were read once by the calculation, which keeps only its results.
    const auto read = [](std::string_view text) { return TextToInt(text).value_or(0); };
    return {0,
            read(inputs.Width),
            read(inputs.Height),
            read(inputs.HorizField),
            read(inputs.VertField),
            read(inputs.Tiraj)};
}

PlanOutcome PlanOn(const PaperChoice& paper, const CalcInputTexts& inputs,
                   const plan::PlanOptions& options, const plan::SearchLimits& limits) {
    return plan::PlanSheet(SheetOf(paper), LayoutOf(inputs), options, limits);
}

PlannedJob PlanJob(const PaperChoice& paper, const CalcInputTexts& inputs,
                   const plan::PlanOptions& options, const JobSetup& setup) {
    PlannedJob job{Calculate(paper, inputs), std::nullopt, std::nullopt, std::nullopt};
    if (!std::holds_alternative<CalcResults>(job.Window))
        return job;
    const SheetSize sheet = SheetOf(paper);
    const LayoutInput layout = LayoutOf(inputs);
    // Set before the ways part, so it is there for every job whose window answer has results, even
    // one that gets no plan.
    job.Beyond32Bits = plan::CountsBeyond32Bits(sheet, layout);
    if (!setup.Margins && !setup.Press) {
        job.Plan = plan::PlanSheet(sheet, layout, options, setup.Limits, setup.Goal);
        return job;
    }
    // Margins alone also come this way, with a default press setup standing in for the one not
    // given.
    auto pressed =
        plan::PlanForPress(sheet, setup.Margins, layout, options,
                           setup.Press.value_or(plan::PressSetup{}), setup.Limits, setup.Goal);
    if (const auto* no = std::get_if<plan::NoPlan>(&pressed)) {
        job.Plan = *no;
        return job;
    }
    auto& planned = std::get<plan::PressPlan>(pressed);
    job.Plan = std::move(planned.Sheet);
    // Figures worked out from the default setup are dropped: Press is filled only when a press was
    // asked for.
    if (setup.Press)
        job.Press = planned.Figures;
    return job;
}

} // namespace vendaro::cli
