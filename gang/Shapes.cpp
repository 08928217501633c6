/*
 * Reduces the jobs to the distinct boxes their copies occupy, linking shapes and jobs both ways by
 * index. Each permitted lie of a job is measured with its bleed and gaps, dropped if it exceeds
 * the area, and otherwise joined to an equal box or added as a new one.
 */
#include "Shapes.h"

#include "CopyPitch.h"

#include <algorithm>

namespace vendaro::gang {

namespace {

std::size_t ShapeFor(ShapeSet& set, std::int64_t across, std::int64_t down) {
    for (std::size_t s = 0; s < set.Shapes.size(); ++s)
        if (set.Shapes[s].Across == across && set.Shapes[s].Down == down)
            return s;
    set.Shapes.push_back({across, down, {}});
    return set.Shapes.size() - 1;
}

} // namespace

ShapeSet MakeShapes(const GangSheet& sheet, const std::vector<GangJob>& jobs) {
    ShapeSet set;
    const plan::Lengths area =
        plan::PackedArea(sheet.Across, sheet.Down, sheet.GapAcross, sheet.GapDown);
    set.Across = area.Across;
    set.Down = area.Down;
    set.OfJob.resize(jobs.size());
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        const GangJob& job = jobs[j];
        const auto add = [&](bool turned) {
            const plan::Lengths pitch = plan::Pitch(plan::Lying(job.Width, job.Height, turned),
                                                    job.Bleed, sheet.GapAcross, sheet.GapDown);
            // A job that fits neither way keeps an empty list in OfJob, so the indices still match
            // the jobs.
            if (pitch.Across > set.Across || pitch.Down > set.Down)
                return;
            const std::size_t s = ShapeFor(set, pitch.Across, pitch.Down);
            set.Shapes[s].Uses.push_back({j, turned});
            set.OfJob[j].push_back(s);
        };
        if (job.Grain != plan::GrainRule::Turned)
            add(false);
        // A square copy turned would take the same box again, so under a free grain it is added
        // once.
        if (job.Grain == plan::GrainRule::Turned ||
            (job.Grain == plan::GrainRule::Any && job.Width != job.Height))
            add(true);
    }
    return set;
}

// The pointer reaches into the shape's own list and holds only while that list is unchanged.
const ShapeUse* UseOf(const Shape& shape, std::size_t job) {
    const auto found = std::find_if(shape.Uses.begin(), shape.Uses.end(),
                                    [&](const ShapeUse& use) { return use.Job == job; });
    return found == shape.Uses.end() ? nullptr : &*found;
}

} // namespace vendaro::gang
