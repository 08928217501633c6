#pragma once

#include "CalcLayout.h"
#include "PaperFormat.h"

#include <cstdint>
#include <optional>

namespace vendaro::plan {

// The window's two counts in 64 bits, the products of its grids (GridsPerSheet): where its
// 32-bit products wrap round, the counts that they stand for.
struct WideCounts {
    std::int64_t Portrait = 0;
    std::int64_t Landscape = 0;

    friend bool operator==(const WideCounts&, const WideCounts&) = default;
};

// The counts where either of them passes 32 bits; none where both fit, or where a usable
// extent or a side of the copy is 0 or below or an extent wraps round (the plan has its own
// message for those).
std::optional<WideCounts> CountsBeyond32Bits(const SheetSize& sheet, const LayoutInput& layout);

} // namespace vendaro::plan
