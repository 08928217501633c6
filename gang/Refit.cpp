/*
 * Hands a layout's slots to jobs in two passes: first each needy job takes its per-sheet quota in
 * order of need, then whatever remains of a shape goes whole to one job. Both passes walk the same
 * order, and a job with nothing left to print gets no slots in either.
 */
#include "Refit.h"

#include <algorithm>
#include <numeric>

namespace vendaro::gang {

Shares Refit(const ShapeSet& shapes, const std::vector<std::int64_t>& slots,
             const std::vector<std::int64_t>& need, std::int64_t sheets) {
    std::vector<std::size_t> order(need.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return need[a] > need[b]; });
    std::vector<std::int64_t> left = slots;
    Shares shares(shapes.Shapes.size());
    for (const std::size_t job : order) {
        if (need[job] <= 0)
            continue;
        // Rounded up, so that the run covers the need if the slots suffice: 5 copies over 2 sheets
        // want 3 slots. Sheets must be above 0.
        std::int64_t wanted = (need[job] + sheets - 1) / sheets;
        for (const std::size_t s : shapes.OfJob[job]) {
            const std::int64_t taken = std::min(wanted, left[s]);
            if (taken <= 0)
                continue;
            shares[s].push_back({job, taken});
            left[s] -= taken;
            wanted -= taken;
        }
    }
    // The slots left go to the job with the largest need that takes them: overs, which the
    // plan trims at its end beyond what each customer takes.
    for (std::size_t s = 0; s < left.size(); ++s) {
        if (left[s] == 0)
            continue;
        for (const std::size_t job : order) {
            if (need[job] <= 0 || UseOf(shapes.Shapes[s], job) == nullptr)
                continue;
            // A job that already has slots of this shape gets a longer share, not a second one.
            const auto own = std::find_if(shares[s].begin(), shares[s].end(),
                                          [&](const Share& share) { return share.Job == job; });
            if (own != shares[s].end())
                own->Slots += left[s];
            else
                shares[s].push_back({job, left[s]});
            break;
        }
    }
    return shares;
}

} // namespace vendaro::gang
