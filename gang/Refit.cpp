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
    return shares;
}

} // namespace vendaro::gang
