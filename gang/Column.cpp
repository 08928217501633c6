/*
 * Builds columns whose Copies are derived from their slot shares, so the two agree; GridColumn
 * passes its single block through MakeColumn too.
 */
#include "Column.h"

namespace vendaro::gang {

Column MakeColumn(const ShapeSet& shapes, Layout geometry, Shares slots) {
    Column column{std::move(geometry), std::move(slots), {}};
    // Reads column.Slots because the parameter was already moved from.
    column.Copies = CopiesOfShares(column.Slots, shapes.OfJob.size());
    return column;
}

Column GridColumn(const ShapeSet& shapes, std::size_t shape, std::size_t job) {
    const Shape& s = shapes.Shapes[shape];
    LayoutNode block{0, 0, shapes.Across, shapes.Down};
    block.Shape = shape;
    block.Columns = shapes.Across / s.Across;
    block.Rows = shapes.Down / s.Down;
    Shares slots(shapes.Shapes.size());
    slots[shape].push_back({job, block.Copies()});
    return MakeColumn(shapes, Layout{{block}}, std::move(slots));
}

} // namespace vendaro::gang
