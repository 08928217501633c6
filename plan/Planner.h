#pragma once

#include "Plan.h"
#include "PlanInput.h"

#include <chrono>
#include <cstddef>
#include <variant>

namespace vendaro::plan {

// How long the exact search may run and how much memory its tables may take. A job the
// search cannot finish within them gets the best plan found, not proved the best.
struct SearchLimits {
    std::chrono::nanoseconds Time = std::chrono::seconds(1);
    std::size_t MemoryBytes = std::size_t{256} << 20;
};

// The most copies that any guillotine layout puts into the job's usable area, with its cut
// tree, or why there is no plan: a usable extent or a copy side of 0 or below, a gap or a
// bleed below 0, a copy with its bleed beyond 32 bits, or more copies than 32 bits count.
// A usable area that takes no copy is a plan of 0 copies.
std::variant<Plan, NoPlan> PlanCopies(const CopyJob& job, const SearchLimits& limits = {});

} // namespace vendaro::plan
