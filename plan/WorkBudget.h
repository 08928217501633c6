#pragma once

// How much work the planner's searches may still do, counted in their own steps rather than
// in time: a step is one cut tried, one length summed, one layout compared. The searches spend
// their steps at points fixed by the job alone, so a job stops at the same step, with the same
// plan, on any machine and under any load.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vendaro::plan {

class WorkBudget {
public:
    explicit WorkBudget(std::int64_t steps) : left_(std::max<std::int64_t>(0, steps)) {}

    // Takes `steps` (0 or more) from what is left. False once they are more than that: the
    // budget is then spent, and every later call is false too.
    bool Spend(std::int64_t steps) {
        if (exhausted_ || steps > left_) {
            spent_ += left_;
            left_ = 0;
            exhausted_ = true;
            return false;
        }
        left_ -= steps;
        spent_ += steps;
        return true;
    }

    std::int64_t Left() const { return left_; }
    std::int64_t Spent() const { return spent_; }
    bool Exhausted() const { return exhausted_; }

private:
    std::int64_t left_;
    std::int64_t spent_ = 0;
    bool exhausted_ = false;
};

// No bound worth the name: for a caller that bounds the work some other way.
inline constexpr std::int64_t UnboundedWork = std::numeric_limits<std::int64_t>::max() / 4;

} // namespace vendaro::plan
