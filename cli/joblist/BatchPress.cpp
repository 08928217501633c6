/*
 * Plans jobs and turns the outcomes into the answer's cells, on the job's own paper through Plan
 * or on a whole stock through OnStock. Both fill the cells with PlanCellsOf first and then let
 * AddFigures add the press's figures. Though both methods are const, their plans share the work
 * budget behind limits_, so earlier jobs can leave less of it for later ones.
 */
#include "BatchPress.h"

#include "Texts.h"

namespace vendaro::cli {

namespace {

void AddFigures(PlanCells& cells, const plan::PressFigures& figures) {
    cells.SheetsForRun = figures.SheetsForRun;
    cells.SheetsToPrint = figures.SheetsToPrint;
    if (figures.Cut)
        cells.PerParent = figures.Cut->PerParent;
    cells.ParentSheets = figures.ParentSheets;
    cells.Cost = figures.Cost;
    // The plan's own message goes first; the figures' message fills the cell only when there is
    // none.
    if (cells.Message.empty())
        cells.Message = figures.Message;
}

} // namespace

PlanCells PlanCellsOf(const PlanOutcome& outcome) {
    PlanCells cells;
    if (const auto* none = std::get_if<plan::NoPlan>(&outcome)) {
        cells.Message = none->Message;
        return cells;
    }
    const plan::SheetPlan& planned = std::get<plan::SheetPlan>(outcome);
    cells.PerSheet = planned.Layout.Count;
    cells.Gain = planned.Layout.Gain;
    cells.Proved = planned.Layout.Proved;
    if (planned.Run) {
        cells.FullSheets = planned.Run->FullSheets;
        cells.OnFullSheets = planned.Run->OnFullSheets;
        cells.LeftOver = planned.Run->LeftOver;
    } else {
        cells.Message = vendaro::texts::NoCopyPerSheet; // the run is not divided by 0
    }
    return cells;
}

BatchPress::BatchPress(const std::optional<PlanRequest>& plan, plan::WorkBudget* answer) {
    // Set before the early return, so that plans without press figures are held to the list's
    // bound too.
    limits_.Answer = answer;
    if (!plan || !plan->Press.Asked)
        return;
    asked_ = true;
    setup_.Losses = plan->Press.Losses;
    setup_.Parent = plan->Press.Parent;
    stock_ = plan->Press.Stock;
    // One text for each stock entry, at the same index, such as 700x1000 with the short side
    // first. Answers hold views of these strings, so the list must not change afterwards and this
    // object has to outlive the answers.
    for (const StockEntry& entry : stock_)
        sheetTexts_.push_back(std::to_string(entry.Sheet.ShortSide) + "x" +
                              std::to_string(entry.Sheet.LongSide));
}

PlanCells BatchPress::Plan(const PaperChoice& paper, const LayoutInput& layout,
                           const plan::PlanOptions& options) const {
    const std::optional<plan::PressSetup> press =
        asked_ ? std::optional(setup_) : std::nullopt;
    const LayoutPlan planned =
        PlanLayout(SheetOf(paper), layout, options, {std::nullopt, press, limits_});
    PlanCells cells = PlanCellsOf(planned.Plan);
    if (planned.Press)
        AddFigures(cells, *planned.Press);
    return cells;
}

// The stock must not be empty: without an entry there is no first answer to return.
BatchPress::StockAnswer BatchPress::OnStock(const CalcInputTexts& inputs,
                                            const plan::PlanOptions& options,
                                            std::string_view planFault) const {
    std::optional<StockAnswer> best;
    std::optional<StockAnswer> first;
    for (std::size_t i = 0; i < stock_.size(); ++i) {
        const StockEntry& entry = stock_[i];
        StockAnswer answer{CalculateNumbers(entry.Sheet, inputs), {}, sheetTexts_[i]};
        if (const auto* values = std::get_if<CalcValues>(&answer.Outcome)) {
            if (!planFault.empty()) {
                answer.Plan.Message = planFault;
            } else {
                // Options and setup are copied for each sheet, so that one entry's grain, parent
                // or price does not carry over to the next.
                plan::PlanOptions own = options;
                if (entry.Grain)
                    own.Grain = *entry.Grain;
                plan::PressSetup setup = setup_;
                setup.Parent = entry.Parent;
                setup.Price = entry.Price;
                const LayoutPlan planned =
                    PlanLayout(entry.Sheet, values->Inputs, own, {std::nullopt, setup, limits_});
                answer.Plan = PlanCellsOf(planned.Plan);
                if (planned.Press)
                    AddFigures(answer.Plan, *planned.Press);
            }
        }
        // Set before the answer is copied below, so that the stock's name is there even when the
        // sheet gave only a message.
        answer.Plan.Stock = entry.Name;
        // Sheets without a cost cannot win. With costs of 5, 3 and 3 the second sheet is kept, as
        // an equal cost does not replace it.
        if (answer.Plan.Cost &&
            (!best || answer.Plan.Cost->Millionths < best->Plan.Cost->Millionths))
            best = answer;
        if (!first)
            first = answer;
    }
    return best ? *best : *first;
}

} // namespace vendaro::cli
