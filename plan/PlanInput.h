#pragma once

#include "CalcLayout.h"
#include "PaperFormat.h"

#include <cstdint>
#include <string_view>
#include <variant>

namespace vendaro::plan {

// Which way round the copies may lie on paper with a grain.
enum class GrainRule {
    Any,     // upright or turned, block by block
    Upright, // the copy's width across the sheet only
    Turned,  // the copy's width down the sheet only (a quarter turn clockwise)
};

// What a print shop adds to the window's question.
struct PlanOptions {
    std::int32_t GapAcross = 0; // mm left between copies side by side
    std::int32_t GapDown = 0;   // mm left between copies one above the other
    std::int32_t Bleed = 0;     // mm each copy grows by on every side
    GrainRule Grain = GrainRule::Any;
};

// One job for the planner: the usable area (Across by Down, in mm from its top-left corner)
// and the copy (Width across when upright, Height down).
struct CopyJob {
    std::int32_t Across = 0;
    std::int32_t Down = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    PlanOptions Options;
};

// A job that has no plan, and why, in one message of the program's style.
struct NoPlan {
    std::string_view Message;

    friend bool operator==(const NoPlan&, const NoPlan&) = default;
};

// The calculation's usable area of `sheet` (UsableAreaOf: Across is its Horiz, Down its Vert)
// with the copy of `layout`, whose FormatIndex and Tiraj are not read. No plan where the sheet
// has a side of 0 or below, a margin is below 0 (the window widens the sheet by it; a press has
// no such sheet), or an extent is 0 or below or wraps round.
std::variant<CopyJob, NoPlan> CopyJobOnSheet(const SheetSize& sheet, const LayoutInput& layout,
                                             const PlanOptions& options);

} // namespace vendaro::plan
