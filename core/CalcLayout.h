#pragma once

#include "PaperFormat.h"

#include <cstdint>
#include <variant>

namespace vendaro {

// The six integer inputs of one calculation. Any values are accepted except that
// Width and Height must not be 0 when CalcLayout runs; nothing is clamped.
struct LayoutInput {
    std::int32_t FormatIndex = 0;
    std::int32_t Width = 0;      // mm, lies horizontally when the layout is upright
    std::int32_t Height = 0;     // mm, lies vertically when the layout is upright
    std::int32_t HorizField = 0; // mm, taken once off the sheet's short side
    std::int32_t VertField = 0;  // mm, taken once off the sheet's long side
    std::int32_t Tiraj = 0;      // copies in the print run
};

// Copies per sheet in both orientations and the better of the two.
struct PerSheetCounts {
    std::int32_t NumForPrtret = 0;  // layout upright
    std::int32_t NumForLndscpe = 0; // layout turned a quarter
    std::int32_t NumPerSheet = 0;   // the larger; the divisor of the run

    friend bool operator==(const PerSheetCounts&, const PerSheetCounts&) = default;
};

struct LayoutResult {
    std::int32_t NumForPrtret = 0;
    std::int32_t NumForLndscpe = 0;
    std::int32_t NumPerSheet = 0;
    std::int32_t MakedPages = 0;    // full sheets
    std::int32_t PiecesOnPages = 0; // copies on the full sheets
    std::int32_t Ostatok = 0;       // copies left over, with the sign of the run

    friend bool operator==(const LayoutResult&, const LayoutResult&) = default;
};

// The outcome when no copy fits: the counts are kept, the run is not divided.
struct NoCopyPerSheet {
    PerSheetCounts Counts;

    friend bool operator==(const NoCopyPerSheet&, const NoCopyPerSheet&) = default;
};

using LayoutOutcome = std::variant<LayoutResult, NoCopyPerSheet>;

// Per-sheet counts of a plain grid of whole copies, all in one orientation, on the sheet of
// input.FormatIndex. Precondition: Width != 0 and Height != 0.
PerSheetCounts CountPerSheet(const LayoutInput& input);

// The same on a sheet given by its sides; input.FormatIndex is not read.
PerSheetCounts CountPerSheet(const SheetSize& sheet, const LayoutInput& input);

// The whole calculation on the sheet of input.FormatIndex.
// Precondition: Width != 0 and Height != 0.
LayoutOutcome CalcLayout(const LayoutInput& input);

// The whole calculation on a sheet given by its sides; input.FormatIndex is not read.
LayoutOutcome CalcLayout(const SheetSize& sheet, const LayoutInput& input);

} // namespace vendaro
