#pragma once

// A gang run on one press sheet as the calculator answers it: the list, the planner's request
// of the jobs whose cells read (in the list's order), the plan, the sheet with its usable
// area's corner, and what the press and the paper add: the sheets to print, the parent sheets
// and the cost, in sheets or with a priced stock in money.

#include "GangList.h"
#include "GangPlan.h"
#include "Money.h"
#include "ParentSheet.h"
#include "SheetPlan.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vendaro::cli {

struct GangOutcome {
    const GangList* List = nullptr;
    gang::GangRequest Request;
    std::vector<std::optional<std::size_t>> InRequest; // each list job's index in Request.Jobs
    gang::GangPlan Plan;
    SheetSize Sheet;
    plan::SheetPoint Origin;

    // The press: whether spoilage or make-ready sheets were asked for (the sheets to print
    // are then shown), the stock entry's name and price, the layout cost (in sheets, or with
    // a price in money), the parent the press sheets are cut from, how, and how many of it.
    bool Losses = false;
    std::optional<std::string> Stock;
    std::optional<plan::Money> Price;
    plan::Money LayoutCost;
    std::optional<plan::ParentCut> Cut;
    std::optional<std::int64_t> ParentSheets;
    std::optional<std::int64_t> SheetsToPrint; // none where it passes 64 bits
    std::optional<plan::Money> Cost;           // with a price; none where it passes 64 bits
    std::string_view PressMessage;             // why a figure is not given
};

// The job's message: its cells', or the planner's; none for a job in the gang.
std::optional<std::string_view> JobMessage(const GangOutcome& outcome, std::size_t job);

// The list's number (from 0) of a job of the planner's request.
std::size_t ListJob(const GangOutcome& outcome, std::size_t requestJob);

// Whether every job whose cells read is in the gang: a sheet that leaves one out does not
// take the list.
bool TakesEveryJob(const GangOutcome& outcome);

// The cost in sheets: the engine's millionths of a sheet.
double CostInSheets(const GangOutcome& outcome);

} // namespace vendaro::cli
