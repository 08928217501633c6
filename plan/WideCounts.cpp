#include "WideCounts.h"

#include <limits>

namespace vendaro::plan {

std::optional<WideCounts> CountsBeyond32Bits(const SheetSize& sheet, const LayoutInput& layout) {
    constexpr std::int64_t Most = std::numeric_limits<std::int32_t>::max();
    const std::int64_t across = std::int64_t{sheet.ShortSide} - layout.HorizField;
    const std::int64_t down = std::int64_t{sheet.LongSide} - layout.VertField;
    if (across <= 0 || down <= 0 || across > Most || down > Most || layout.Width <= 0 ||
        layout.Height <= 0)
        return std::nullopt;
    // Each quotient fits 32 bits, so each product fits 64.
    const WideCounts counts{(across / layout.Width) * (down / layout.Height),
                            (down / layout.Width) * (across / layout.Height)};
    if (counts.Portrait <= Most && counts.Landscape <= Most)
        return std::nullopt;
    return counts;
}

} // namespace vendaro::plan
