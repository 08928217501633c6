#pragma once

#include "PressRun.h"
#include "StockList.h"

#include <optional>
#include <string>
#include <vector>

namespace vendaro::cli {

// What the press and the paper add to a plan: --spoilage, --makeready, --parent and --stock.
// Any of them asks for the plan, and for its figures for the press in the answer.
struct PressRequest {
    bool Asked = false;
    plan::PressLosses Losses;
    std::optional<SheetSize> Parent;      // --parent
    std::optional<std::string> StockPath; // --stock ("-" for standard input)
    std::vector<StockEntry> Stock;        // read from StockPath before the plan is made
};

} // namespace vendaro::cli
