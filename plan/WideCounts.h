#pragma once

#include "CalcLayout.h"
#include "PaperFormat.h"

#include <cstdint>
#include <optional>

namespace vendaro::plan {

// The window's two counts of a plain grid of copies, worked out in 64 bits: where the
// calculation's 32-bit arithmetic wraps round, these are the counts that it stands for.
struct WideCounts {
    std::int64_t Portrait = 0;
    std::int64_t Landscape = 0;

    friend bool operator==(const WideCounts&, const WideCounts&) = default;
};

// The counts where either of them passes 32 bits; none where both fit (the window's figures
// are then the counts themselves), or where a usable extent or a side of the copy is 0 or
// below, or an extent passes 32 bits itself (the plan has its own message for those).
std::optional<WideCounts> CountsBeyond32Bits(const SheetSize& sheet, const LayoutInput& layout);

} // namespace vendaro::plan
