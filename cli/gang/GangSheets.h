#pragma once

// The press sheets a gang is planned on: the request's sheet (cut from --parent, where given),
// or each press sheet of a priced stock, with its parent and its rule of grain. Each is
// planned on its own, with the request's margins, gap, spoilage and make-ready, and its cost:
// in sheets (the sheets to print and each layout at --layout-cost sheets), or with a price in
// money (the sheets to print at the price and each layout at --layout-cost).

#include "CalcOptions.h"
#include "GangOutcome.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vendaro::cli {

struct GangSheetSetup {
    SheetSize Sheet;
    std::optional<std::string> Stock; // the stock entry's name
    std::optional<plan::Money> Price;
    std::optional<SheetSize> Parent;
    std::optional<plan::GrainRule> Grain; // the stock's rule for the jobs that give none
};

// The request's sheet, or the stock's, in the stock's order.
std::vector<GangSheetSetup> GangSheets(const CalcRequest& request);

// The gang of the list on one sheet, or why there is none on it: margins that leave no usable
// area or do not read, a parent that does not take the sheet. A press sheet cut from a parent
// keeps its grain: where a job's grain is set, every press sheet lies one way round on the
// parent, and the jobs' rules turn with them where they lie turned; of the two, the one of the
// lower cost is taken (or the one that takes every job; on a tie, of fewer parent sheets, then
// as the parent stands).
std::variant<GangOutcome, std::string_view> PlanGangOn(const GangSheetSetup& setup,
                                                       const GangList& list,
                                                       const CalcRequest& request);

} // namespace vendaro::cli
