#pragma once

// Whether a plan is one a guillotine can cut: it holds the copies it counts, each the right
// way round and inside the usable area, no two closer than the gaps, in a tree of cuts whose
// every cut runs straight across its node through a gap. Works the copies' places out on its
// own, not with the planner's helpers.

#include "ExhaustiveSearch.h"
#include "Plan.h"
#include "PlanInput.h"
#include "Planner.h"

#include <string>

namespace plantest {

// The planner's own limits: a count of work, so that the answers do not turn on how fast the
// machine (or a sanitizer build) is. The limits themselves are tested apart.
inline const vendaro::plan::SearchLimits Unhurried{};

// Copies are compared in pairs up to this many in a plan; beyond, the blocks are.
inline constexpr long MaxPairedCopies = 3000;

// The planner's job in the exhaustive search's terms.
SmallJob AsSmallJob(const vendaro::plan::CopyJob& job);

// What is wrong with the plan, or nothing.
std::string PlanFaults(const vendaro::plan::CopyJob& job, const vendaro::plan::Plan& plan);

} // namespace plantest
