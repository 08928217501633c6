#pragma once

// The shapes that a gang's copies take on the sheet: their pitches, packed into the usable
// area grown by the gap (plan/CopyPitch.h). Two jobs whose copies take the same box share
// its shape: a slot of that shape on a layout can hold a copy of either.

#include "GangInput.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vendaro::gang {

// A job that may take a shape, and whether its copies lie turned in it (a quarter turn
// clockwise, the copy's width down the sheet).
struct ShapeUse {
    std::size_t Job = 0;
    bool Turned = false;

    friend bool operator==(const ShapeUse&, const ShapeUse&) = default;
};

struct Shape {
    std::int64_t Across = 0;
    std::int64_t Down = 0;
    std::vector<ShapeUse> Uses; // by job, in the order of the jobs

    std::int64_t Area() const { return Across * Down; }
};

struct ShapeSet {
    std::int64_t Across = 0; // the usable area with the gap added, mm
    std::int64_t Down = 0;
    std::vector<Shape> Shapes;                   // in the order first met, job by job
    std::vector<std::vector<std::size_t>> OfJob; // each job's shapes: upright first
};

// The shapes of the jobs on the sheet. Every job is one that GangJobFault passes; a job whose
// copy fits only one way round (or whose grain allows only one) has one shape, as has a
// square copy, which stays upright unless its grain says turned.
ShapeSet MakeShapes(const GangSheet& sheet, const std::vector<GangJob>& jobs);

// The shape of `job` that it takes turned or not, if it has one.
const ShapeUse* UseOf(const Shape& shape, std::size_t job);

} // namespace vendaro::gang
