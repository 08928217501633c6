/*
 * Turns a layout's tree into the rectangles of its separate copies. The nodes are read in the
 * order they are stored, and each block is spread out from its corner at the pitch of its shape,
 * with the copy's size taken from the request's job.
 */
#include "GangPlan.h"

#include "CopyPitch.h"

namespace vendaro::gang {

std::vector<PlacedCopy> PlaceCopies(const GangRequest& request, const GangPlan& plan,
                                    const GangLayout& layout) {
    std::vector<PlacedCopy> copies;
    const auto i32 = [](std::int64_t v) { return static_cast<std::int32_t>(v); };
    for (const LayoutNode& node : layout.Tree.Nodes) {
        // This also keeps NoJob from being used as an index below.
        if (node.What != LayoutNode::Kind::Block || node.Job == NoJob)
            continue;
        const GangJob& job = request.Jobs[node.Job];
        const Shape& shape = plan.Shapes.Shapes[node.Shape];
        // The block's shape must have a use for this job, as the answer is dereferenced at once.
        const bool turned = UseOf(shape, node.Job)->Turned;
        const plan::Lengths copy = plan::Lying(job.Width, job.Height, turned);
        const plan::Lengths grown = plan::WithBleed(copy, job.Bleed);
        const std::int64_t bleed = job.Bleed;
        for (std::int64_t row = 0; row < node.Rows; ++row)
            for (std::int64_t column = 0; column < node.Columns; ++column) {
                // The step is the shape's length, not the grown copy's: from X 10 with Across 104,
                // column 2 starts at 218, and with a bleed of 3 its trim starts at 221.
                const std::int64_t x = node.X + column * shape.Across;
                const std::int64_t y = node.Y + row * shape.Down;
                copies.push_back(
                    {node.Job,
                     {i32(x + bleed), i32(y + bleed), i32(copy.Across), i32(copy.Down)},
                     {i32(x), i32(y), i32(grown.Across), i32(grown.Down)},
                     turned});
            }
    }
    return copies;
}

} // namespace vendaro::gang
