#pragma once

#include "Plan.h"
#include "PlanInput.h"
#include "WorkBudget.h"

#include <cstddef>
#include <cstdint>
#include <variant>

namespace vendaro::plan {

// The steps one plan's searches may take by default (see WorkBudget): enough for every job of
// a print shop's sizes, and about a second of work on a machine of today for the largest.
inline constexpr std::int64_t DefaultPlanWork = 600'000'000;
// Of those, the most that the search for the fewest strokes may take: some tens of
// milliseconds, so that a plan with its cut program stays quick where the strokes are hard to
// prove the fewest (then the plan is the fewest found so far).
inline constexpr std::int64_t DefaultCutWork = 2'000'000;
// The steps that all plans of one answer (a list of sheets, a job list) may take together: a
// few seconds of work at most, however many plans it holds; once they are spent, the plans
// left are the quick ones, not proved.
inline constexpr std::int64_t DefaultAnswerWork = 3 * DefaultPlanWork;

// How much work the exact search may do and how much memory its tables may take. A job the
// search cannot finish within them gets the best plan found, not proved the best. Where the
// plans of one answer share a bound (Answer), each plan takes at most what is left of it and
// spends from it what it took.
struct SearchLimits {
    std::int64_t Work = DefaultPlanWork;
    std::size_t MemoryBytes = std::size_t{256} << 20;
    WorkBudget* Answer = nullptr;
    std::int64_t CutWork = DefaultCutWork;
};

// Where the usable area lies on its sheet, in tenths of a millimetre: the sheet's sides and
// the area's top left corner on it.
struct SheetFrame {
    std::int64_t Width = 0;
    std::int64_t Height = 0;
    std::int64_t Left = 0;
    std::int64_t Top = 0;
};

// The most copies that any guillotine layout puts into the job's usable area, with its cut
// tree, or why there is no plan: a usable extent or a copy side of 0 or below, a gap or a
// bleed below 0, a copy with its bleed beyond 32 bits, or more copies than 32 bits count.
// A usable area that takes no copy is a plan of 0 copies. Given the sheet (`cutOn`), of the
// layouts with the most copies one whose cut program on that sheet takes the fewest strokes
// (FewestStrokes.h), within the same limits.
std::variant<Plan, NoPlan> PlanCopies(const CopyJob& job, const SearchLimits& limits = {},
                                      const SheetFrame* cutOn = nullptr);

} // namespace vendaro::plan
