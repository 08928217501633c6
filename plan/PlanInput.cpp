#include "PlanInput.h"

#include "Int32.h"
#include "PlanTexts.h"

namespace vendaro::plan {

namespace {

// side − margin as the calculation works it out, or why that is no usable extent.
std::variant<std::int32_t, NoPlan> UsableExtent(std::int32_t side, std::int32_t margin,
                                                std::string_view outOfRange,
                                                std::string_view notPositive) {
    const std::int32_t extent = int32::Sub(side, margin);
    if (std::int64_t{side} - margin != extent)
        return NoPlan{outOfRange};
    if (extent <= 0)
        return NoPlan{notPositive};
    return extent;
}

} // namespace

std::variant<CopyJob, NoPlan> CopyJobOnSheet(const SheetSize& sheet, const LayoutInput& layout,
                                             const PlanOptions& options) {
    if (sheet.ShortSide <= 0 || sheet.LongSide <= 0)
        return NoPlan{texts::BadSheet};
    if (layout.HorizField < 0)
        return NoPlan{texts::NegativeHorizField};
    if (layout.VertField < 0)
        return NoPlan{texts::NegativeVertField};
    const auto across = UsableExtent(sheet.ShortSide, layout.HorizField, texts::AcrossOutOfRange,
                                     texts::AcrossNotPositive);
    if (const auto* no = std::get_if<NoPlan>(&across))
        return *no;
    const auto down = UsableExtent(sheet.LongSide, layout.VertField, texts::DownOutOfRange,
                                   texts::DownNotPositive);
    if (const auto* no = std::get_if<NoPlan>(&down))
        return *no;
    return CopyJob{std::get<std::int32_t>(across), std::get<std::int32_t>(down), layout.Width,
                   layout.Height, options};
}

} // namespace vendaro::plan
