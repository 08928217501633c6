/*
 * Counts the copies that fit a sheet upright and turned, then splits the print run by the larger
 * count. Each step feeds the next: usable area, grids, counts, split. The arithmetic goes through
 * the int32 helpers, and no state is kept. Overloads without a sheet look it up by FormatIndex and
 * call their twin.
 */
#include "CalcLayout.h"

#include "Int32.h"
#include "PaperFormat.h"

namespace vendaro {

namespace {
UsableExtent Less(std::int32_t side, std::int32_t margin) {
    // The flag only reports a wrap; GridsPerSheet goes on with Length either way.
    return {int32::Sub(side, margin), int32::SubWraps(side, margin)};
}
} // namespace

UsableArea UsableAreaOf(const SheetSize& sheet, const LayoutInput& input) {
    return {Less(sheet.ShortSide, input.HorizField), Less(sheet.LongSide, input.VertField)};
}

PerSheetGrids GridsPerSheet(const UsableArea& area, const LayoutInput& input) {
    const std::int32_t horiz = area.Horiz.Length;
    const std::int32_t vert = area.Vert.Length;
    // Turning swaps the extents, not the copy's sides. With 287 by 410 usable and copies of 90 by
    // 50, upright gives 3 by 8 and turned 4 by 5, so 24 against 20.
    return {{int32::Div(horiz, input.Width), int32::Div(vert, input.Height)},
            {int32::Div(vert, input.Width), int32::Div(horiz, input.Height)}};
}

std::optional<TirajSplit> SplitTiraj(std::int32_t tiraj, std::int32_t numPerSheet) {
    // Must come before the division below.
    if (numPerSheet == 0)
        return std::nullopt;
    TirajSplit split;
    split.MakedPages = int32::Div(tiraj, numPerSheet);
    split.PiecesOnPages = int32::Mul(split.MakedPages, numPerSheet);
    // Taken by subtraction, so both parts add up to the run: 1000 copies at 24 a sheet make 41
    // sheets, 984 copies on them and 16 left over.
    split.Ostatok = int32::Sub(tiraj, split.PiecesOnPages);
    return split;
}

PerSheetCounts CountPerSheet(const LayoutInput& input) {
    return CountPerSheet(SetSheetSize(input.FormatIndex), input);
}

PerSheetCounts CountPerSheet(const SheetSize& sheet, const LayoutInput& input) {
    const PerSheetGrids grids = GridsPerSheet(UsableAreaOf(sheet, input), input);
    PerSheetCounts counts;
    counts.NumForPrtret = int32::Mul(grids.Prtret.Across, grids.Prtret.Down);
    counts.NumForLndscpe = int32::Mul(grids.Lndscpe.Across, grids.Lndscpe.Down);
    counts.NumPerSheet =
        counts.NumForLndscpe >= counts.NumForPrtret ? counts.NumForLndscpe : counts.NumForPrtret;
    return counts;
}

LayoutOutcome CalcLayout(const LayoutInput& input) {
    return CalcLayout(SetSheetSize(input.FormatIndex), input);
}

LayoutOutcome CalcLayout(const SheetSize& sheet, const LayoutInput& input) {
    const PerSheetCounts counts = CountPerSheet(sheet, input);
    const std::optional<TirajSplit> split = SplitTiraj(input.Tiraj, counts.NumPerSheet);
    if (!split)
        return NoCopyPerSheet{counts};
    return LayoutResult{counts.NumForPrtret, counts.NumForLndscpe, counts.NumPerSheet,
                        split->MakedPages,   split->PiecesOnPages, split->Ostatok};
}

} // namespace vendaro
