#pragma once

#include <cstdint>
#include <optional>

namespace vendaro::plan {

// A print run split over sheets of so many copies each, exactly as the calculation splits it
// by its best count: 32-bit arithmetic, the division truncating toward zero.
struct RunSplit {
    std::int32_t FullSheets = 0;   // the run divided by the copies a sheet
    std::int32_t OnFullSheets = 0; // FullSheets times the copies a sheet
    std::int32_t LeftOver = 0;     // the run less OnFullSheets, with the run's sign

    friend bool operator==(const RunSplit&, const RunSplit&) = default;
};

// Nothing for 0 copies a sheet: as in the calculation, such a run is not divided.
std::optional<RunSplit> SplitRun(std::int32_t perSheet, std::int32_t run);

} // namespace vendaro::plan
