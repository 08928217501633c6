#pragma once

// The lengths at which the pricing search keeps its values (the planner's argument, see
// plan/GuillotineSearch.h, holds for any number of shapes): the normal lengths are the sums
// of the shapes' sides, any number of each; the raster lengths of a side L are the largest
// normal lengths below L - r for every normal r. Every best layout of a rectangle has a first
// cut at a raster length, with the other part's length a raster length too.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vendaro::gang {

class Axis {
public:
    Axis() = default;
    explicit Axis(std::vector<std::int64_t> points) : points_(std::move(points)) {}
    const std::vector<std::int64_t>& Points() const { return points_; }
    std::size_t Size() const { return points_.size(); }
    std::int64_t operator[](std::size_t i) const { return points_[i]; }
    // The index of the largest raster length <= length (which must be >= 0).
    std::size_t Floor(std::int64_t length) const;
    // The index of the smallest raster length >= length, or Size() where there is none.
    std::size_t Ceiling(std::int64_t length) const;

private:
    std::vector<std::int64_t> points_;
};

// The raster lengths of a side `length` long for shapes of these sides (all above 0), by a
// sieve over every millimetre: length + 1 flags and one pass a side.
Axis RasterAxis(std::int64_t length, const std::vector<std::int64_t>& sides);

} // namespace vendaro::gang
