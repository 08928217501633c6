#pragma once

// A layout's slots given anew, to the jobs that still need copies: for a run of so many
// sheets each job wants its need over the sheets, rounded up, of the slots it can take.

#include "Shapes.h"
#include "SlotAssignment.h"

#include <cstdint>
#include <vector>

namespace vendaro::gang {

// The slots of each shape (as SlotsByShape counts a geometry's) given to the jobs with a need
// above 0, the largest need first (the earlier job on a tie), each as many as it wants while
// its shapes have slots left; the slots nobody wants go to the job of the largest need that
// takes them, and stay empty where no job with a need does.
Shares Refit(const ShapeSet& shapes, const std::vector<std::int64_t>& slots,
             const std::vector<std::int64_t>& need, std::int64_t sheets);

} // namespace vendaro::gang
