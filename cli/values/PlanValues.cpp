/*
 * Reads gaps, bleed and grain from text, and names a grain rule back. One table serves both
 * directions, so ParseGrain reads whatever name GrainName finds. Numbers go through TextToInt with
 * no range check here.
 */
#include "PlanValues.h"

#include "PaperChoice.h"
#include "TextToInt.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vendaro::cli {

namespace {

// Names must be lower case: SameLetters lowers only the typed text.
constexpr std::array<std::pair<std::string_view, plan::GrainRule>, 3> Grains = {{
    {"any", plan::GrainRule::Any},
    {"upright", plan::GrainRule::Upright},
    {"turned", plan::GrainRule::Turned},
}};

bool SameLetters(std::string_view text, std::string_view lowerName) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return std::equal(text.begin(), text.end(), lowerName.begin(), lowerName.end(),
                      [&](char a, char b) { return lower(a) == b; });
}

} // namespace

std::optional<Gaps> ParseGaps(std::string_view text) {
    // The pair is tried first, so "0x10" is 0 across and 10 down, not 16 for both; "$10" has no x
    // and gives 16 for both.
    if (const auto sides = ReadSides(text))
        return Gaps{sides->first, sides->second};
    if (const auto both = TextToInt(text))
        return Gaps{*both, *both};
    return std::nullopt;
}

std::optional<std::int32_t> ParseBleed(std::string_view text) {
    return TextToInt(text);
}

std::optional<plan::GrainRule> ParseGrain(std::string_view text) {
    for (const auto& [name, rule] : Grains)
        if (SameLetters(text, name))
            return rule;
    return std::nullopt;
}

std::string_view GrainName(plan::GrainRule grain) {
    for (const auto& [name, rule] : Grains)
        if (rule == grain)
            return name;
    // A rule outside the table has the empty name.
    return {};
}

} // namespace vendaro::cli
