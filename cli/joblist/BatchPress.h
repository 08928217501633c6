#pragma once

// What the press's figures and a stock add to the jobs of a planned job list: each job's plan
// with its sheets to print, parent sheets and cost, and with a stock each job answered on the
// stock's press sheet that costs least for it.

#include "BatchAnswer.h"
#include "CalcOptions.h"
#include "PlannedJob.h"

#include <string>
#include <vector>

namespace vendaro::cli {

// The plan's cells of an outcome: its numbers, or why it has none.
PlanCells PlanCellsOf(const PlanOutcome& outcome);

class BatchPress {
public:
    // The plans spend from `answer`, the whole list's bound of work, where one is given.
    explicit BatchPress(const std::optional<PlanRequest>& plan, plan::WorkBudget* answer = nullptr);

    bool Asked() const { return asked_; }
    bool Stocked() const { return !stock_.empty(); }

    // The plan of a job whose window's answer has results, on paper, with the press's figures
    // where they are asked for.
    PlanCells Plan(const PaperChoice& paper, const LayoutInput& layout,
                   const plan::PlanOptions& options) const;

    // A job answered on the stock: the window's answer and the plan on each press sheet, and
    // of them the cheapest (on a tie the first; where none has a cost, the first sheet's).
    // planFault: a plan option of the job that does not read, the plan's message on every
    // sheet. The sheet's text is "WxH", for the job's sheet column.
    struct StockAnswer {
        CalcNumbersOutcome Outcome;
        PlanCells Plan;
        std::string_view SheetText;
    };
    StockAnswer OnStock(const CalcInputTexts& inputs, const plan::PlanOptions& options,
                        std::string_view planFault) const;

private:
    bool asked_ = false;
    plan::SearchLimits limits_;
    plan::PressSetup setup_;
    std::vector<StockEntry> stock_;
    std::vector<std::string> sheetTexts_; // of the stock's entries
};

} // namespace vendaro::cli
