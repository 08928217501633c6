/*
 * Compares the sheets of a list for one run in a single pass. The best index so far is kept apart
 * for paper area, sheet count and cost, so the three answers may name different sheets.
 */
#include "SheetChoice.h"

namespace vendaro::plan {

namespace {
__extension__ typedef unsigned __int128 Wide; // sheets × mm² can pass 64 bits
}

std::int64_t SheetsForRun(std::int32_t perSheet, std::int32_t run) {
    if (run <= 0)
        return 0;
    // Adding perSheet - 1 rounds up: 10 copies at 4 a sheet give 13 / 4 = 3. The sum is 64-bit
    // because it can pass 32.
    return (std::int64_t{run} + perSheet - 1) / perSheet;
}

SheetChoice ChooseSheets(std::span<const SheetCandidate> sheets, std::int32_t run) {
    SheetChoice choice;
    Wide leastPaper = 0;
    std::int64_t fewestSheets = 0;
    Money cheapest;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const SheetCandidate& candidate = sheets[i];
        if (!candidate.PerSheet || *candidate.PerSheet <= 0 || candidate.Sheet.ShortSide <= 0 ||
            candidate.Sheet.LongSide <= 0)
            continue;
        const std::int64_t count = SheetsForRun(*candidate.PerSheet, run);
        const Wide paper =
            static_cast<Wide>(count) *
            static_cast<Wide>(std::int64_t{candidate.Sheet.ShortSide} * candidate.Sheet.LongSide);
        // The unset index, not the starting 0, marks the first candidate; the strict < leaves a
        // tie with the earlier sheet.
        if (!choice.LeastPaper || paper < leastPaper) {
            choice.LeastPaper = i;
            leastPaper = paper;
        }
        if (!choice.FewestSheets || count < fewestSheets) {
            choice.FewestSheets = i;
            fewestSheets = count;
        }
        if (candidate.Cost &&
            (!choice.Cheapest || candidate.Cost->Millionths < cheapest.Millionths)) {
            choice.Cheapest = i;
            cheapest = *candidate.Cost;
        }
    }
    return choice;
}

} // namespace vendaro::plan
