/*
 * Checks one job against the sheet and answers with the first fault it meets, so a job with
 * several faults gets one message.
 */
#include "GangInput.h"

#include "CopyPitch.h"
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
    const plan::Lengths grown = plan::WithBleed({job.Width, job.Height}, job.Bleed);
    // The bound is that of 32 bits because PlaceCopies narrows the grown lengths to that size.
    if (grown.Across > std::numeric_limits<std::int32_t>::max() ||
        grown.Down > std::numeric_limits<std::int32_t>::max())
        return planner::GrownCopyOutOfRange;
    // Gaps play no part, as a single copy is tried. A grown copy of 306 by 206 on 210 by 320 fits
    // only turned, so GrainRule::Upright would refuse it.
    const bool upright = job.Grain != plan::GrainRule::Turned && grown.Across <= sheet.Across &&
                         grown.Down <= sheet.Down;
    const bool turned = job.Grain != plan::GrainRule::Upright && grown.Down <= sheet.Across &&
                        grown.Across <= sheet.Down;
    if (!upright && !turned)
        return texts::DoesNotFit;
    return std::nullopt;
}

} // namespace vendaro::gang
