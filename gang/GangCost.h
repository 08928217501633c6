#pragma once

// What a gang's plan costs, exactly: so many units (millionths of a sheet, or of money) for
// every sheet printed, and so many for every layout besides its sheets. Each layout is a
// make-ready: its sheets to print are its run's sheets, the spoilage of them rounded up and
// the make-ready sheets. Plans are compared by this cost in whole numbers, so that two plans
// that cost the same are a tie on every machine; the steps that weigh a layout against sheets
// in floating point (the integer programme, the rounding) take its weight from here.

#include "PressRun.h"

#include <cstdint>

namespace vendaro::gang {

struct GangCost {
    std::int64_t Sheet = 1;   // one sheet printed, 0 or more
    std::int64_t Layout = 0;  // one more layout, 0 or more
    plan::PressLosses Losses; // of each layout's run

    friend bool operator==(const GangCost&, const GangCost&) = default;
};

// A cost in those units. Sums and products that would pass it stop at CostLimit.
__extension__ typedef __int128 CostUnits;
__extension__ typedef unsigned __int128 CostBits;
inline constexpr CostUnits CostLimit = static_cast<CostUnits>(~CostBits{0} >> 2);

// The sheets to print for a layout's run of `sheets` (0 or more); CostLimit-bound.
CostUnits SheetsToPrint(const GangCost& cost, std::int64_t sheets);

// A layout printed on `sheets` sheets: its sheets to print at the sheet's cost, and the
// layout's own.
CostUnits RunCost(const GangCost& cost, std::int64_t sheets);

// a + b, or CostLimit where that passes it (both 0 or more).
CostUnits AddCost(CostUnits a, CostUnits b);

// What one more layout weighs in sheets of the run, for the steps that weigh in floating
// point: its own cost and its make-ready sheets over a sheet with its spoilage. A cost whose
// sheets are free and whose layouts are not gives a weight that outweighs any plan's sheets.
double LayoutWeight(const GangCost& cost);

// Whether layouts cost anything beyond their sheets, so that fewer of them may pay.
bool LayoutsCost(const GangCost& cost);

} // namespace vendaro::gang
