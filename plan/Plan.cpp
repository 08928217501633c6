#include "Plan.h"

namespace vendaro::plan {

CopyPlace PlaceCopy(const CopyJob& job, const Block& block, std::int32_t column, std::int32_t row) {
    // A planned block's copies all lie inside the usable area, so every result fits 32 bits;
    // a pitch (copy, bleeds and gap) need not, and is worked out wider.
    const std::int64_t bleed = job.Options.Bleed;
    const std::int64_t across = block.Turned ? job.Height : job.Width;
    const std::int64_t down = block.Turned ? job.Width : job.Height;
    const std::int64_t grownAcross = across + 2 * bleed;
    const std::int64_t grownDown = down + 2 * bleed;
    const std::int64_t x = block.X + column * (grownAcross + job.Options.GapAcross);
    const std::int64_t y = block.Y + row * (grownDown + job.Options.GapDown);
    const auto i32 = [](std::int64_t v) { return static_cast<std::int32_t>(v); };
    return {{i32(x), i32(y), i32(grownAcross), i32(grownDown)},
            {i32(x + bleed), i32(y + bleed), i32(across), i32(down)}};
}

} // namespace vendaro::plan
