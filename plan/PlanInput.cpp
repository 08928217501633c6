/*
 * Turns a sheet and a layout into a job for the planner by a chain of checks that ends at the
 * first fault, so a caller gets one message even where several inputs are bad.
 */
#include "PlanInput.h"

#include "PlanTexts.h"

namespace vendaro::plan {

namespace {

std::variant<std::int32_t, NoPlan> Usable(const UsableExtent& extent, std::string_view wraps,
                                          std::string_view notPositive) {
    // Wraps goes first: a Length that wrapped round may still look positive and would pass the
    // next check.
    if (extent.Wraps)
        return NoPlan{wraps};
    if (extent.Length <= 0)
        return NoPlan{notPositive};
    return extent.Length;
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
    const UsableArea area = UsableAreaOf(sheet, layout);
    const auto across = Usable(area.Horiz, texts::AcrossOutOfRange, texts::AcrossNotPositive);
    if (const auto* no = std::get_if<NoPlan>(&across))
        return *no;
    const auto down = Usable(area.Vert, texts::DownOutOfRange, texts::DownNotPositive);
    if (const auto* no = std::get_if<NoPlan>(&down))
        return *no;
    // Width and Height go in unchecked here; ShapesOf in Planner.cpp refuses those of 0 or below.
    return CopyJob{std::get<std::int32_t>(across), std::get<std::int32_t>(down), layout.Width,
                   layout.Height, options};
}

} // namespace vendaro::plan
