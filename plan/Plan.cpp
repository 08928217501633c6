#include "Plan.h"

#include "CopyPitch.h"

namespace vendaro::plan {

CopyPlace PlaceCopy(const CopyJob& job, const Block& block, std::int32_t column, std::int32_t row) {
    // A planned block's copies lie inside the usable area, so every result fits 32 bits.
    const PlanOptions& o = job.Options;
    const Lengths copy = Lying(job.Width, job.Height, block.Turned);
    const Lengths grown = WithBleed(copy, o.Bleed);
    const Lengths pitch = Pitch(copy, o.Bleed, o.GapAcross, o.GapDown);
    const std::int64_t x = block.X + column * pitch.Across;
    const std::int64_t y = block.Y + row * pitch.Down;
    const auto i32 = [](std::int64_t v) { return static_cast<std::int32_t>(v); };
    return {{i32(x), i32(y), i32(grown.Across), i32(grown.Down)},
            {i32(x + o.Bleed), i32(y + o.Bleed), i32(copy.Across), i32(copy.Down)}};
}

} // namespace vendaro::plan
