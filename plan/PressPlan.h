#pragma once

// A job planned for the press: the plan of its press sheet, and what the print shop orders and
// pays for it (the sheets the run takes, the sheets to print with spoilage and makeready, the
// parent sheets they are cut from, the paper's cost).

#include "Money.h"
#include "ParentSheet.h"
#include "PressRun.h"
#include "SheetPlan.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace vendaro::plan {

// Where the press sheets come from and what they cost.
struct PressSetup {
    PressLosses Losses;
    std::optional<SheetSize> Parent; // the press sheets are cut from it
    std::optional<Money> Price;      // of one press sheet
};

// The figures of a plan for the press; each is none where it cannot be given, and Message
// says why where the plan itself does not (a parent that takes no press sheet, a figure that
// passes 64 bits). A plan of 0 copies has no sheets and no cost.
struct PressFigures {
    std::optional<std::int64_t> SheetsForRun;  // full sheets, and one for a part of a sheet
    std::optional<std::int64_t> SheetsToPrint; // with the spoilage and the makeready
    std::optional<ParentCut> Cut;              // with a parent: how press sheets come of it
    std::optional<std::int64_t> ParentSheets;  // the sheets to print from whole parents
    std::optional<Money> Cost;                 // the sheets to print at the price
    std::string_view Message;
};

struct PressPlan {
    SheetPlan Sheet;
    PressFigures Figures;
};

// The job of `layout` on `sheet` (with its own margin at each edge where margins are given,
// else as the window takes its two) planned with `options`, and its figures for the press.
// With a parent and the grain set, the job is planned for each cut of ParentCuts, with the
// rule it gives, and the one of the fewest parent sheets is taken (on a tie the first: press
// sheets as the parent stands). No plan for the reasons of PlanSheet and ParentCuts. The goal
// is the press sheet's plan's.
std::variant<PressPlan, NoPlan>
PlanForPress(const SheetSize& sheet, const std::optional<SheetMargins>& margins,
             const LayoutInput& layout, const PlanOptions& options, const PressSetup& setup,
             const SearchLimits& limits = {}, PlanGoal goal = PlanGoal::MostCopies);

} // namespace vendaro::plan
