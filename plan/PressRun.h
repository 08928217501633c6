#pragma once

#include <cstdint>
#include <optional>

namespace vendaro::plan {

// A share in percent, exactly: Units / 10^Decimals percent (2,5 % is 25 with 1 decimal).
struct Percent {
    static constexpr std::int32_t MaxDecimals = 6;
    std::int64_t Units = 0;
    std::int32_t Decimals = 0;

    friend bool operator==(const Percent&, const Percent&) = default;
};

// What a press takes besides the sheets that carry the run.
struct PressLosses {
    Percent Spoilage;           // of the run's sheets, spoiled in printing and finishing
    std::int32_t Makeready = 0; // sheets to set the press up, whatever the run

    friend bool operator==(const PressLosses&, const PressLosses&) = default;
};

// The sheets to print for a run that takes sheetsForRun sheets: those, the spoilage of them
// rounded up to a whole sheet, and the makeready. None where that passes 64 bits. Both
// figures and the spoilage are 0 or more.
std::optional<std::int64_t> SheetsToPrint(std::int64_t sheetsForRun, const PressLosses& losses);

// The parent sheets that give so many press sheets, perParent from each (above 0): rounded up.
std::int64_t ParentSheets(std::int64_t pressSheets, std::int32_t perParent);

} // namespace vendaro::plan
