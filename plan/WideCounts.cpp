/*
 * Multiplies each orientation's grid out in 64 bits and hands both products back only when at
 * least one is above the 32-bit maximum.
 */
#include "WideCounts.h"

#include <limits>

namespace vendaro::plan {

std::optional<WideCounts> CountsBeyond32Bits(const SheetSize& sheet, const LayoutInput& layout) {
    constexpr std::int64_t Most = std::numeric_limits<std::int32_t>::max();
    const UsableArea area = UsableAreaOf(sheet, layout);
    const auto positive = [](const UsableExtent& extent) {
        return !extent.Wraps && extent.Length > 0;
    };
    if (!positive(area.Horiz) || !positive(area.Vert) || layout.Width <= 0 || layout.Height <= 0)
        return std::nullopt;
    // The grids are the window's own; only their products may pass 32 bits.
    const PerSheetGrids grids = GridsPerSheet(area, layout);
    // One factor is widened before the multiplication: 50,000 across by 50,000 down gives
    // 2,500,000,000, which a 32-bit product could not hold.
    const auto copies = [](const CopyGrid& grid) { return std::int64_t{grid.Across} * grid.Down; };
    const WideCounts counts{copies(grids.Prtret), copies(grids.Lndscpe)};
    if (counts.Portrait <= Most && counts.Landscape <= Most)
        return std::nullopt;
    return counts;
}

} // namespace vendaro::plan
