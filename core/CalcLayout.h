#pragma once

#include "PaperFormat.h"

#include <cstdint>
#include <optional>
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

    friend bool operator==(const LayoutInput&, const LayoutInput&) = default;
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

// One usable extent: a side of the sheet less its margin, in 32-bit arithmetic.
struct UsableExtent {
    std::int32_t Length = 0;
    bool Wraps = false; // the subtraction wrapped round: Length is not the true difference

    friend bool operator==(const UsableExtent&, const UsableExtent&) = default;
};

// The sheet less its margins. Each margin comes off once, not once per edge, and stays with
// its side of the sheet whichever way the layout is turned.
struct UsableArea {
    UsableExtent Horiz; // the short side less HorizField: across the sheet
    UsableExtent Vert;  // the long side less VertField: down the sheet

    friend bool operator==(const UsableArea&, const UsableArea&) = default;
};

// input's FormatIndex, Width, Height and Tiraj are not read.
UsableArea UsableAreaOf(const SheetSize& sheet, const LayoutInput& input);

// A plain grid of whole copies, all one way round: so many across the usable area by so
// many down. A count of the window is the product of the two.
struct CopyGrid {
    std::int32_t Across = 0;
    std::int32_t Down = 0;

    friend bool operator==(const CopyGrid&, const CopyGrid&) = default;
};

struct PerSheetGrids {
    CopyGrid Prtret;  // the layout's width along the short side
    CopyGrid Lndscpe; // its width along the long side
};

// Precondition: input.Width != 0 and input.Height != 0.
PerSheetGrids GridsPerSheet(const UsableArea& area, const LayoutInput& input);

// The run split over sheets of so many copies: the full sheets, the copies on them, and the
// copies left over, with the sign of the run.
struct TirajSplit {
    std::int32_t MakedPages = 0;
    std::int32_t PiecesOnPages = 0;
    std::int32_t Ostatok = 0;

    friend bool operator==(const TirajSplit&, const TirajSplit&) = default;
};

// Nothing for 0 copies a sheet: such a run is not divided.
std::optional<TirajSplit> SplitTiraj(std::int32_t tiraj, std::int32_t numPerSheet);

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
