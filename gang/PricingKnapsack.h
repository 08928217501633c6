#pragma once

// The pricing step's search: the guillotine layout of greatest value over the usable area,
// each copy worth its shape's value. It is the planner's exact search (plan/GuillotineSearch.h)
// with values in place of counts and any number of shapes: F(x, y), the greatest value in an
// x by y rectangle, is the largest of the best single copy that fits, F(x - 1, y), F(x, y - 1)
// and every cut into two parts; it is kept at raster sizes only (Raster.h), and each cut is
// tried at every millimetre up to half the side, one straight pass over F of a raster row
// and that row back to front.
//
// Values are whole numbers, so that the search gives the same layout on every machine; the
// caller scales its prices to them (ValueCeiling).

#include "Layout.h"
#include "Shapes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vendaro::gang {

struct PricedLayout {
    std::int64_t Value = 0; // over the layout's copies, each its shape's value
    Layout Geometry;        // blocks of shapes, their slots not given to jobs
};

// The largest value a shape may have so that no layout's value passes 32 bits: the area over
// the smallest shape's area is the most copies any layout holds.
std::int32_t ValueCeiling(const ShapeSet& shapes);

// The steps a search for these values takes (one cut of one rectangle tried is one step), or
// nothing where its tables would take more memory than a run allows.
std::optional<std::uint64_t> PricingWork(const ShapeSet& shapes,
                                         const std::vector<std::int32_t>& values);

// The layout of greatest value, shapes of value 0 left out; values are at most ValueCeiling.
// An empty layout of value 0 where no shape has a value.
PricedLayout BestLayout(const ShapeSet& shapes, const std::vector<std::int32_t>& values);

// The same search, giving besides its best layout up to count - 1 others from the same tables:
// for each first cut of the whole area, the most valuable first, down to a value of atLeast,
// the best layout with that first cut (no layout twice).
std::vector<PricedLayout> BestLayouts(const ShapeSet& shapes,
                                      const std::vector<std::int32_t>& values, std::size_t count,
                                      std::int64_t atLeast);

} // namespace vendaro::gang
