#pragma once

// The room a copy takes. Its bleed is its own, on every side: two copies' bleeds never
// overlap, the gap lies between them. So copies side by side lie a pitch apart, the copy, two
// bleeds and the gap across, and the same down. The search packs pitches, boxes grown by the
// gap to the right and below, into the usable area grown the same way: a copy fits where its
// pitch does, the last pitch's gap falls outside the area, a cut between two pitches runs
// through the gap between two copies, and no gap is needed between a copy and the margin.
// In mm and 64 bits: a copy with its bleeds may pass 32.

#include <cstdint>

namespace vendaro::plan {

struct Lengths {
    std::int64_t Across = 0;
    std::int64_t Down = 0;
};

// The copy as it lies: upright its width across, turned (a quarter turn clockwise) its height.
constexpr Lengths Lying(std::int32_t width, std::int32_t height, bool turned) {
    return turned ? Lengths{height, width} : Lengths{width, height};
}

constexpr Lengths WithBleed(const Lengths& copy, std::int32_t bleed) {
    return {copy.Across + 2 * std::int64_t{bleed}, copy.Down + 2 * std::int64_t{bleed}};
}

constexpr Lengths Pitch(const Lengths& copy, std::int32_t bleed, std::int32_t gapAcross,
                        std::int32_t gapDown) {
    const Lengths grown = WithBleed(copy, bleed);
    return {grown.Across + gapAcross, grown.Down + gapDown};
}

// The usable area as the search fills it with pitches.
constexpr Lengths PackedArea(std::int32_t across, std::int32_t down, std::int32_t gapAcross,
                             std::int32_t gapDown) {
    return {std::int64_t{across} + gapAcross, std::int64_t{down} + gapDown};
}

} // namespace vendaro::plan
