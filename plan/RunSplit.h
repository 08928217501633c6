#pragma once

#include <cstdint>
#include <optional>

namespace vendaro::plan {

// A print run split over sheets of so many copies each: the calculation's split (SplitTiraj)
// in the planner's words.
struct RunSplit {
    std::int32_t FullSheets = 0;   // MakedPages
    std::int32_t OnFullSheets = 0; // PiecesOnPages
    std::int32_t LeftOver = 0;     // Ostatok

    friend bool operator==(const RunSplit&, const RunSplit&) = default;
};

// Nothing for 0 copies a sheet: as in the calculation, such a run is not divided.
std::optional<RunSplit> SplitRun(std::int32_t perSheet, std::int32_t run);

} // namespace vendaro::plan
