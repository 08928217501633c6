#pragma once

// A column of the programmes: a layout's geometry, how its slots are given to the jobs, and
// the copies of each job that one sheet of it prints.

#include "Layout.h"
#include "SlotAssignment.h"

#include <cstdint>
#include <vector>

namespace vendaro::gang {

struct Column {
    Layout Geometry;
    Shares Slots;
    std::vector<std::int64_t> Copies; // one a job

    friend bool operator==(const Column&, const Column&) = default;
};

// The geometry with its slots given out as `slots` says.
Column MakeColumn(const ShapeSet& shapes, Layout geometry, Shares slots);

// One shape's plain grid over the whole usable area, its slots all to one job.
Column GridColumn(const ShapeSet& shapes, std::size_t shape, std::size_t job);

} // namespace vendaro::gang
