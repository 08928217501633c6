#include "PlannedJob.h"

#include "TextToInt.h"

namespace vendaro::cli {

SheetSize SheetOf(const PaperChoice& paper) {
    if (const auto* row = std::get_if<FormatRow>(&paper))
        return SetSheetSize(row->Index);
    return std::get<SheetSize>(paper);
}

PlanOutcome PlanOn(const PaperChoice& paper, const CalcInputTexts& inputs,
                   const plan::PlanOptions& options, const plan::SearchLimits& limits,
                   plan::PlanGoal goal) {
    // The texts were read once by the calculation, which keeps only its results.
    const auto read = [](std::string_view text) { return TextToInt(text).value_or(0); };
    const LayoutInput layout{0,
                             read(inputs.Width),
                             read(inputs.Height),
                             read(inputs.HorizField),
                             read(inputs.VertField),
                             read(inputs.Tiraj)};
    return plan::PlanSheet(SheetOf(paper), layout, options, limits, goal);
}

PlannedJob PlanJob(const PaperChoice& paper, const CalcInputTexts& inputs,
                   const plan::PlanOptions& options, const plan::SearchLimits& limits,
                   plan::PlanGoal goal) {
    PlannedJob job{Calculate(paper, inputs), std::nullopt};
    if (std::holds_alternative<CalcResults>(job.Window))
        job.Plan = PlanOn(paper, inputs, options, limits, goal);
    return job;
}

} // namespace vendaro::cli
