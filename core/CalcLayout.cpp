/*
 * Counts the whole copies that fit a sheet in each orientation, then divides the print run by the
 * larger count. The index overloads look up the sheet and pass on to the sheet overloads. All
 * arithmetic goes through int32, so extreme inputs wrap instead of overflowing.
 */
#include "CalcLayout.h"

#include "Int32.h"
#include "PaperFormat.h"

namespace vendaro {

PerSheetCounts CountPerSheet(const LayoutInput& input) {
    return CountPerSheet(SetSheetSize(input.FormatIndex), input);
}

PerSheetCounts CountPerSheet(const SheetSize& sheet, const LayoutInput& input) {
    // Each margin comes off once, not once per edge, and stays with its side of the
    // sheet whichever way the layout is turned.
    const std::int32_t usableHoriz = int32::Sub(sheet.ShortSide, input.HorizField);
    const std::int32_t usableVert = int32::Sub(sheet.LongSide, input.VertField);

    // A 90 by 50 copy on A3 with margins of 4 has 293 by 416 usable: upright 3 * 8 = 24, turned 4
    // * 5 = 20, so NumPerSheet is 24.
    PerSheetCounts counts;
    counts.NumForPrtret =
        int32::Mul(int32::Div(usableHoriz, input.Width), int32::Div(usableVert, input.Height));
    counts.NumForLndscpe =
        int32::Mul(int32::Div(usableVert, input.Width), int32::Div(usableHoriz, input.Height));
    counts.NumPerSheet =
        counts.NumForLndscpe >= counts.NumForPrtret ? counts.NumForLndscpe : counts.NumForPrtret;
    return counts;
}

LayoutOutcome CalcLayout(const LayoutInput& input) {
    return CalcLayout(SetSheetSize(input.FormatIndex), input);
}

LayoutOutcome CalcLayout(const SheetSize& sheet, const LayoutInput& input) {
    const PerSheetCounts counts = CountPerSheet(sheet, input);
    // Only 0 stops here, as it cannot divide the run; a negative count goes on.
    if (counts.NumPerSheet == 0)
        return NoCopyPerSheet{counts};

    LayoutResult result;
    result.NumForPrtret = counts.NumForPrtret;
    result.NumForLndscpe = counts.NumForLndscpe;
    result.NumPerSheet = counts.NumPerSheet;
    result.MakedPages = int32::Div(input.Tiraj, counts.NumPerSheet);
    result.PiecesOnPages = int32::Mul(result.MakedPages, counts.NumPerSheet);
    // Div truncates toward zero, so a run of -100 at 24 per sheet leaves -4.
    result.Ostatok = int32::Sub(input.Tiraj, result.PiecesOnPages);
    return result;
}

} // namespace vendaro
