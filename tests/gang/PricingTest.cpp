// The pricing search against the textbook recursion: every cut of every rectangle at every
// whole millimetre, written here on its own; its layouts hold what they are worth, inside
// the area and cut by guillotine strokes.

#include "GangCheck.h"
#include "PricingKnapsack.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace vendaro::gang;

long Textbook(const ShapeSet& shapes, const std::vector<std::int32_t>& values) {
    const long across = shapes.Across, down = shapes.Down;
    std::vector<long> best(static_cast<std::size_t>((across + 1) * (down + 1)), 0);
    const auto at = [&](long x, long y) -> long& {
        return best[static_cast<std::size_t>(x * (down + 1) + y)];
    };
    for (long x = 0; x <= across; ++x)
        for (long y = 0; y <= down; ++y) {
            long v = 0;
            for (std::size_t s = 0; s < shapes.Shapes.size(); ++s)
                if (shapes.Shapes[s].Across <= x && shapes.Shapes[s].Down <= y)
                    v = std::max<long>(v, values[s]);
            for (long x1 = 1; x1 < x; ++x1)
                v = std::max(v, at(x1, y) + at(x - x1, y));
            for (long y1 = 1; y1 < y; ++y1)
                v = std::max(v, at(x, y1) + at(x, y - y1));
            at(x, y) = v;
        }
    return at(across, down);
}

// The layout holds what it is worth, inside the area, and a guillotine cuts it.
void ExpectSound(const ShapeSet& shapes, const std::vector<std::int32_t>& values,
                 const PricedLayout& found) {
    long worth = 0;
    std::vector<gangtest::Box> boxes;
    for (const LayoutNode& node : found.Geometry.Nodes) {
        if (node.What != LayoutNode::Kind::Block)
            continue;
        const Shape& shape = shapes.Shapes[node.Shape];
        EXPECT_LE(node.Columns * shape.Across, node.Across);
        EXPECT_LE(node.Rows * shape.Down, node.Down);
        worth += node.Copies() * values[node.Shape];
        for (long r = 0; r < node.Rows; ++r)
            for (long c = 0; c < node.Columns; ++c)
                boxes.push_back(
                    {node.X + c * shape.Across, node.Y + r * shape.Down, shape.Across, shape.Down});
    }
    EXPECT_EQ(worth, found.Value);
    for (const gangtest::Box& b : boxes) {
        EXPECT_GE(b.x, 0);
        EXPECT_GE(b.y, 0);
        EXPECT_LE(b.x + b.width, shapes.Across);
        EXPECT_LE(b.y + b.height, shapes.Down);
    }
    EXPECT_TRUE(gangtest::Guillotine(boxes, 0, 0));
}

// Random shapes of a few millimetres on areas up to 70 by 60, with random values, some 0;
// besides the best, the best layouts of other first cuts, each sound and no better.
TEST(Pricing, BestLayoutIsTheTextbookOptimum) {
    std::mt19937 random(20240527);
    for (int round = 0; round < 60; ++round) {
        ShapeSet shapes;
        shapes.Across = 10 + static_cast<long>(random() % 61);
        shapes.Down = 10 + static_cast<long>(random() % 51);
        const int count = 1 + static_cast<int>(random() % 4);
        std::vector<std::int32_t> values;
        for (int s = 0; s < count; ++s) {
            shapes.Shapes.push_back(
                {3 + static_cast<long>(random() % 15), 3 + static_cast<long>(random() % 15), {}});
            values.push_back(random() % 5 == 0 ? 0
                                               : 1 + static_cast<std::int32_t>(random() % 1000));
        }
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(PricingWork(shapes, values).has_value());
        const PricedLayout found = BestLayout(shapes, values);
        EXPECT_EQ(found.Value, Textbook(shapes, values));

        ExpectSound(shapes, values, found);
        const std::vector<PricedLayout> several = BestLayouts(shapes, values, 4, 1);
        EXPECT_EQ(several.front().Value, found.Value);
        for (const PricedLayout& other : several) {
            EXPECT_LE(other.Value, found.Value);
            ExpectSound(shapes, values, other);
        }
    }
}

} // namespace
