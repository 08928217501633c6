#pragma once

#include "PlanInput.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vendaro::cli {

// The gaps between copies: across (side by side) and down (one above the other), in mm.
struct Gaps {
    std::int32_t Across = 0;
    std::int32_t Down = 0;

    friend bool operator==(const Gaps&, const Gaps&) = default;
};

// "HxV" (or "HXV") where the text splits at an x into two sides that each read as an input box
// reads its text (so "0x3" is 0 across and 3 down, and "$10x$8" 16 by 8), else one text G for
// both. Any sign is taken; whether a gap may be below 0 is the caller's rule.
std::optional<Gaps> ParseGaps(std::string_view text);

// The bleed: one text read as an input box reads it.
std::optional<std::int32_t> ParseBleed(std::string_view text);

// "any", "upright" or "turned", in any case.
std::optional<plan::GrainRule> ParseGrain(std::string_view text);

// The name ParseGrain reads for a rule ("any").
std::string_view GrainName(plan::GrainRule grain);

} // namespace vendaro::cli
