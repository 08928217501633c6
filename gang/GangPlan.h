#pragma once

// The answer of a gang run: the layouts with their sheets, what each job gets, the sheets
// and the cost, and a proved lower bound on the sheets of any guillotine plan.

#include "GangInput.h"
#include "Layout.h"
#include "Plan.h"
#include "Shapes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace vendaro::gang {

// One layout of the plan and the sheets printed of it. Its tree is in the grown lengths of
// the plan's shapes, every block holding copies of one job of the request.
struct GangLayout {
    std::int64_t Sheets = 0;
    CostUnits SheetsToPrint = 0; // with its spoilage and make-ready (GangCost.h)
    std::vector<std::int64_t> Copies; // of each job of the request, on one sheet
    Layout Tree;
};

struct GangJobAnswer {
    std::optional<std::string_view> Fault; // why the job is not in the gang
    std::int64_t Printed = 0;
    std::int64_t Overs = 0;       // printed less the quantity
    std::int64_t OversBeyond = 0; // overs beyond what the customer takes
};

struct GangPlan {
    ShapeSet Shapes; // of the request's jobs; a job with a fault has none
    std::vector<GangLayout> Layouts;
    std::vector<GangJobAnswer> Jobs; // one a job of the request, in its order
    std::int64_t Sheets = 0;         // over the layouts
    CostUnits SheetsToPrint = 0;     // over the layouts
    CostUnits Cost = 0;              // each layout's RunCost, added up
    std::int64_t LowerBound = 0;     // no guillotine plan of the jobs takes fewer sheets
    // Where the run's work limits left the answer short of proved: the lower bound is the
    // best over every layout only where BoundSettled; the cost is the least of the layouts
    // found only where CostSettled.
    bool BoundSettled = false;
    bool CostSettled = false;
};

// (Sheets - LowerBound) / LowerBound in %, 0 for a plan of no sheets.
double GapPercent(const GangPlan& plan);

// The gang of the request's jobs that can go into one (the others keep their fault), or why
// there is none: the usable area or a gap given wrong, or more jobs than a gang takes.
std::variant<GangPlan, std::string_view> PlanGang(const GangRequest& request);

// One copy of a layout where it lies, in mm from the usable area's top-left corner: its trim
// box (a turned copy lies a quarter turn clockwise, its height across) and its bleed box.
struct PlacedCopy {
    std::size_t Job = 0;
    plan::Rect Trim;
    plan::Rect Bleed;
    bool Turned = false;
};

// Every copy of the layout, block by block in the order of its tree and row by row within a
// block.
std::vector<PlacedCopy> PlaceCopies(const GangRequest& request, const GangPlan& plan,
                                    const GangLayout& layout);

} // namespace vendaro::gang
