#include "GangInput.h"

#include "GangTexts.h"
#include "PlanTexts.h"

#include <limits>

namespace vendaro::gang {

std::optional<std::string_view> GangJobFault(const GangSheet& sheet, const GangJob& job) {
    namespace planner = plan::texts;
    if (job.Width <= 0)
        return planner::WidthNotPositive;
    if (job.Height <= 0)
        return planner::HeightNotPositive;
    if (job.Quantity <= 0)
        return texts::QuantityNotPositive;
    if (job.Bleed < 0)
        return planner::NegativeBleed;
    if (job.OversAccepted < 0)
        return texts::NegativeOvers;
    const std::int64_t width = job.Width + 2 * std::int64_t{job.Bleed};
    const std::int64_t height = job.Height + 2 * std::int64_t{job.Bleed};
    if (width > std::numeric_limits<std::int32_t>::max() ||
        height > std::numeric_limits<std::int32_t>::max())
        return planner::GrownCopyOutOfRange;
    const bool upright =
        job.Grain != plan::GrainRule::Turned && width <= sheet.Across && height <= sheet.Down;
    const bool turned =
        job.Grain != plan::GrainRule::Upright && height <= sheet.Across && width <= sheet.Down;
    if (!upright && !turned)
        return texts::DoesNotFit;
    return std::nullopt;
}

} // namespace vendaro::gang
