/*
 * Builds the sorted list of lengths at which the pricing search keeps its values, and finds places
 * in it by binary search. A sieve marks the lengths that sums of sides can reach, and mirroring
 * those marks about the full length thins them to the raster.
 */
#include "Raster.h"

#include <algorithm>

namespace vendaro::gang {

std::size_t Axis::Floor(std::int64_t length) const {
    // The first point is 0, so a length of 0 or more never takes the index below zero.
    const auto above = std::upper_bound(points_.begin(), points_.end(), length);
    return static_cast<std::size_t>(above - points_.begin()) - 1;
}

std::size_t Axis::Ceiling(std::int64_t length) const {
    return static_cast<std::size_t>(std::lower_bound(points_.begin(), points_.end(), length) -
                                    points_.begin());
}

Axis RasterAxis(std::int64_t length, const std::vector<std::int64_t>& sides) {
    std::vector<std::int64_t> distinct = sides;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    const auto size = static_cast<std::size_t>(length) + 1;
    std::vector<char> normal(size, 0);
    normal[0] = 1;
    for (std::size_t z = 1; z < size; ++z)
        for (const std::int64_t side : distinct) {
            const auto s = static_cast<std::size_t>(side);
            if (s > z)
                break;
            if (normal[z - s] != 0) {
                normal[z] = 1;
                break;
            }
        }
    // [z]: the largest normal length <= z, for every z.
    std::vector<std::int64_t> floorOf(size);
    std::int64_t last = 0;
    for (std::size_t z = 0; z < size; ++z) {
        if (normal[z] != 0)
            last = static_cast<std::int64_t>(z);
        floorOf[z] = last;
    }
    std::vector<std::int64_t> raster;
    // Falling r gives the points in rising order, equal ones together. Length 10 with sides 4 and
    // 7 has normals 0, 4, 7, 8 and raster 0, 4, 8.
    for (std::size_t r = size; r-- > 0;)
        if (normal[r] != 0)
            raster.push_back(floorOf[size - 1 - r]);
    raster.erase(std::unique(raster.begin(), raster.end()), raster.end());
    return Axis(std::move(raster));
}

} // namespace vendaro::gang
