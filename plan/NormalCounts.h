#pragma once

// F, the most copies (see GuillotineSearch.h), at any pair of normal lengths, worked out only
// where it is asked for. The search's table gives F exactly at raster sizes only; a normal
// size lies between the raster sizes below and above it, and F, which only grows with each
// side, lies between their values (and under the area bound). Where those two meet, that is
// F; else F is worked out by the recursion of the search's argument, step 1: a cut at every
// normal length up to half the side, the other part read at the normal length below what is
// left. A cut whose two parts' upper values cannot beat what is found is not tried.

#include "GuillotineSearch.h"
#include "WorkBudget.h"
#include "ZeroedArray.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vendaro::plan::search {

// Thrown by the searches of the cut program when their budget is spent or their recursion
// would go too deep; caught where they are started.
struct OutOfWork {};

class NormalCounts {
public:
    // The normal lengths of both sides are `across` and `down`, ascending from 0. Memory for a
    // count at every pair of them must be allowed; the caller checks.
    NormalCounts(const Problem& problem, const Solution& table, std::vector<std::int64_t> across,
                 std::vector<std::int64_t> down, WorkBudget& budget);

    const std::vector<std::int64_t>& Across() const { return across_; }
    const std::vector<std::int64_t>& Down() const { return down_; }

    // F at Across()[i] by Down()[j]; throws OutOfWork.
    std::int32_t At(std::size_t i, std::size_t j);
    // F where it is worked out already; -1 where not.
    std::int32_t Known(std::size_t i, std::size_t j) const {
        return known_[i * down_.size() + j] - 1;
    }
    // What F is known to be at least, and at most, without working it out.
    std::int32_t Lower(std::size_t i, std::size_t j);
    std::int32_t Upper(std::size_t i, std::size_t j);
    // Whether F of a size that holds at most k (one within a size of k) is k, working out only
    // the cuts whose parts could reach it.
    bool Holds(std::size_t i, std::size_t j, std::int32_t k);
    // Whether F of the two parts of a cut of a size whose F is `sum` adds up to it (they can
    // hold no more), working out only what the bounds leave open.
    bool AddUpTo(std::size_t i1, std::size_t j1, std::size_t i2, std::size_t j2, std::int32_t sum);
    // Spends the steps taken since the budget was last looked at.
    void SpendPending();

    // The index of the largest normal length <= length (>= 0) of each side.
    std::size_t FloorAcross(std::int64_t length) const;
    std::size_t FloorDown(std::int64_t length) const;

private:
    std::int32_t Work(std::size_t i, std::size_t j, std::size_t depth);
    bool Reach(std::size_t i, std::size_t j, std::int32_t t, std::size_t depth);
    // Whether F of two sizes adds up to t or more.
    bool PairReach(std::size_t i1, std::size_t j1, std::size_t i2, std::size_t j2, std::int32_t t,
                   std::size_t depth);
    // The most of v and what a cut into the two sizes holds, worked out only where their
    // upper bounds could beat v.
    std::int32_t Part(std::size_t i1, std::size_t j1, std::size_t i2, std::size_t j2,
                      std::int32_t v, std::size_t depth);
    void Step(); // one split looked at

    const Problem& problem_;
    const Solution& table_;
    std::vector<std::int64_t> across_, down_;
    std::vector<std::size_t> floorAcross_, ceilAcross_, floorDown_, ceilDown_; // raster indices
    // Each size's F once worked out, and its bounds once first asked for, plus 1: 0 is none.
    ZeroedArray<std::int32_t> known_, lower_, upper_;
    std::int64_t minAcross_ = 0, minDown_ = 0;
    std::uint64_t minArea_ = 0;
    WorkBudget& budget_;
    std::int64_t steps_ = 0; // not yet spent
};

} // namespace vendaro::plan::search
