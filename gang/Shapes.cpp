#include "Shapes.h"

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
    set.Across = std::int64_t{sheet.Across} + sheet.GapAcross;
    set.Down = std::int64_t{sheet.Down} + sheet.GapDown;
    set.OfJob.resize(jobs.size());
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        const GangJob& job = jobs[j];
        const std::int64_t width = job.Width + 2 * std::int64_t{job.Bleed};
        const std::int64_t height = job.Height + 2 * std::int64_t{job.Bleed};
        const auto add = [&](std::int64_t across, std::int64_t down, bool turned) {
            if (across > set.Across || down > set.Down)
                return;
            const std::size_t s = ShapeFor(set, across, down);
            set.Shapes[s].Uses.push_back({j, turned});
            set.OfJob[j].push_back(s);
        };
        if (job.Grain != plan::GrainRule::Turned)
            add(width + sheet.GapAcross, height + sheet.GapDown, false);
        if (job.Grain == plan::GrainRule::Turned ||
            (job.Grain == plan::GrainRule::Any && job.Width != job.Height))
            add(height + sheet.GapAcross, width + sheet.GapDown, true);
    }
    return set;
}

const ShapeUse* UseOf(const Shape& shape, std::size_t job) {
    const auto found = std::find_if(shape.Uses.begin(), shape.Uses.end(),
                                    [&](const ShapeUse& use) { return use.Job == job; });
    return found == shape.Uses.end() ? nullptr : &*found;
}

} // namespace vendaro::gang
