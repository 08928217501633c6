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
    // Spends the steps taken since the budget was last looked at.
    void SpendPending();
    // What F is known to be at most without working it out.
    std::int32_t Upper(std::size_t i, std::size_t j) const;

    // The index of the largest normal length <= length (>= 0) of each side.
    std::size_t FloorAcross(std::int64_t length) const;
    std::size_t FloorDown(std::int64_t length) const;

private:
    std::int32_t Lower(std::size_t i, std::size_t j) const;
    std::int32_t Work(std::size_t i, std::size_t j, std::size_t depth);

    const Problem& problem_;
    const Solution& table_;
    std::vector<std::int64_t> across_, down_;
    std::vector<std::size_t> floorAcross_, ceilAcross_, floorDown_, ceilDown_; // raster indices
    std::vector<std::int32_t> known_; // -1 until worked out
    std::int64_t minAcross_ = 0, minDown_ = 0;
    __extension__ unsigned __int128 minArea_ = 0;
    WorkBudget& budget_;
    std::int64_t steps_ = 0; // not yet spent
};

} // namespace vendaro::plan::search
