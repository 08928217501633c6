/*
 * Turns the blocks of a plan into the rectangles of single copies, taking each from whole
 * millimetres in the usable area to tenths on the sheet.
 */
#include "SheetCopies.h"

namespace vendaro::plan {

SheetRect OnSheet(const SheetPlan& planned, const Rect& usable) {
    // The origin is already in tenths, so only the rectangle is scaled: X = 7 with an origin of 25
    // gives 25 + 70 = 95.
    return {planned.Origin.X + usable.X * TenthsPerMm, planned.Origin.Y + usable.Y * TenthsPerMm,
            usable.Width * TenthsPerMm, usable.Height * TenthsPerMm};
}

std::vector<SheetCopy> CopiesOnSheet(const SheetPlan& planned) {
    std::vector<SheetCopy> copies;
    copies.reserve(static_cast<std::size_t>(planned.Layout.Count));
    for (const Block& block : planned.Layout.Blocks)
        for (std::int32_t row = 0; row < block.Rows; ++row)
            for (std::int32_t column = 0; column < block.Columns; ++column) {
                const CopyPlace place = PlaceCopy(planned.Job, block, column, row);
                copies.push_back(
                    {OnSheet(planned, place.Copy), OnSheet(planned, place.Bleed), block.Turned});
            }
    return copies;
}

} // namespace vendaro::plan
