#pragma once

#include "CalcLayout.h"
#include "PaperFormat.h"
#include "Plan.h"
#include "PlanInput.h"
#include "Planner.h"
#include "RunSplit.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace vendaro::plan {

// A length on the sheet in tenths of a millimetre. A margin is taken once off its side and
// shared equally by the side's two edges, so the usable area can start half a millimetre in.
using Tenths = std::int64_t;
inline constexpr Tenths TenthsPerMm = 10;

// A point on the sheet, from its top-left corner.
struct SheetPoint {
    Tenths X = 0;
    Tenths Y = 0;

    friend bool operator==(const SheetPoint&, const SheetPoint&) = default;
};

// Where the usable area of a sheet with these margins starts: half of each margin in.
SheetPoint CentredOrigin(std::int32_t horizField, std::int32_t vertField);

// The edges of a press sheet that it cannot print, each in mm from its own edge of the sheet:
// the gripper's and the tail's, the side lay's and the other side's.
struct SheetMargins {
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    std::int32_t Left = 0;

    friend bool operator==(const SheetMargins&, const SheetMargins&) = default;
};

// One job planned on one sheet: what the calculator shows for it and draws of it.
struct SheetPlan {
    // The sheet's sides (ShortSide across, LongSide down) and its margins.
    SheetSize Sheet;
    std::int32_t HorizField = 0;
    std::int32_t VertField = 0;
    // The usable area's top-left corner on the sheet.
    SheetPoint Origin;
    // The usable area and the copy, with gap, bleed and grain, and the plan for them.
    CopyJob Job;
    Plan Layout;
    // The print run over Layout.Count copies a sheet; none for no copy.
    std::optional<RunSplit> Run;
};

// What the plan of a sheet is to be: the most copies, or of those the layout that the cut
// program (CutProgram.h) cuts with the fewest strokes.
enum class PlanGoal { MostCopies, FewestCuts };

// The job of `layout` (its sheet looked up by FormatIndex, as the calculation does) planned
// with `options`; the run is layout.Tiraj. No plan for a run below 0, nor for any of the
// reasons of CopyJobOnSheet and PlanCopies.
std::variant<SheetPlan, NoPlan> PlanSheet(const LayoutInput& layout, const PlanOptions& options,
                                          const SearchLimits& limits = {},
                                          PlanGoal goal = PlanGoal::MostCopies);

// The same on a sheet given by its sides; layout.FormatIndex is not read.
std::variant<SheetPlan, NoPlan> PlanSheet(const SheetSize& sheet, const LayoutInput& layout,
                                          const PlanOptions& options,
                                          const SearchLimits& limits = {},
                                          PlanGoal goal = PlanGoal::MostCopies);

// The same with a margin of its own at each edge: the usable area is the sheet less the left
// and right margins across and the top and bottom ones down, from (Left, Top); the layout's
// HorizField and VertField are not read (the plan's are Left + Right and Top + Bottom). No
// plan for a margin below 0 either.
std::variant<SheetPlan, NoPlan> PlanSheet(const SheetSize& sheet, const SheetMargins& margins,
                                          const LayoutInput& layout, const PlanOptions& options,
                                          const SearchLimits& limits = {},
                                          PlanGoal goal = PlanGoal::MostCopies);

// A sheet's margins as the usable area takes them: the layout with HorizField and VertField the
// sums of the margins across and down, and the usable area's top-left corner (Left, Top). No
// plan for a sheet without sides, a margin below 0, or two margins of a side that pass 32 bits
// together (as PlanSheet with margins says).
struct MarginSides {
    LayoutInput Layout;
    SheetPoint Origin;
};
std::variant<MarginSides, NoPlan> WithMargins(const SheetSize& sheet, const SheetMargins& margins,
                                              const LayoutInput& layout);

} // namespace vendaro::plan
