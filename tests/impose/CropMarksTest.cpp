// Crop marks: at every trim corner, in the margins and in gaps wide enough, never over a bleed.

#include "CropMarks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vendaro::impose {
namespace {

PlacedCopy Copy(plan::Tenths x, plan::Tenths y, plan::Tenths w, plan::Tenths h,
                plan::Tenths bleed = 0) {
    return {{x, y, w, h}, {x - bleed, y - bleed, w + 2 * bleed, h + 2 * bleed}, 0};
}

bool Has(const std::vector<Mark>& marks, const Mark& mark) {
    return std::find(marks.begin(), marks.end(), mark) != marks.end();
}

TEST(CropMarksTest, ACopyWithRoomAllRoundHasTwoMarksAtEachCorner) {
    // 90 x 50 mm at 20 mm from the corner of a 200 x 200 sheet: 3 mm out, 5 mm long.
    const auto marks = PlaceCropMarks({Copy(200, 200, 900, 500)}, {200, 200}, MarkStyle{});
    ASSERT_EQ(marks.size(), 8u);
    EXPECT_TRUE(Has(marks, {120, 200, 170, 200}));   // top left, along the top edge
    EXPECT_TRUE(Has(marks, {200, 120, 200, 170}));   // top left, along the left edge
    EXPECT_TRUE(Has(marks, {1130, 700, 1180, 700})); // bottom right, along the bottom edge
    EXPECT_TRUE(Has(marks, {1100, 730, 1100, 780})); // bottom right, along the right edge
}

TEST(CropMarksTest, TheOffsetIsAtLeastTheBleed) {
    EXPECT_EQ(MarkStyleFor(0).Offset, MarkOffset);
    EXPECT_EQ(MarkStyleFor(20).Offset, MarkOffset);
    EXPECT_EQ(MarkStyleFor(50).Offset, 50);
    // With 5 mm of bleed the marks start at the bleed box and stay off it.
    const auto marks = PlaceCropMarks({Copy(200, 200, 900, 500, 50)}, {200, 200}, MarkStyleFor(50));
    ASSERT_EQ(marks.size(), 8u);
    EXPECT_TRUE(Has(marks, {100, 200, 150, 200}));
}

struct RoomCase {
    const char* Name;
    std::vector<PlacedCopy> Copies;
    std::size_t Marks;
};

class CropMarksRoomTest : public testing::TestWithParam<RoomCase> {};

TEST_P(CropMarksRoomTest, LeavesOutWhatHasNoRoom) {
    const auto marks = PlaceCropMarks(GetParam().Copies, {300, 300}, MarkStyle{});
    EXPECT_EQ(marks.size(), GetParam().Marks);
}

INSTANTIATE_TEST_SUITE_P(
    Room, CropMarksRoomTest,
    testing::Values(
        // Side by side with no gap: the shared edge has no room; the outer corners keep theirs,
        // and the lines that both copies would draw at the shared corners are drawn once.
        RoomCase{"NoGap", {Copy(200, 200, 900, 500), Copy(1100, 200, 900, 500)}, 10},
        // A 10 mm gap holds the marks of both copies (3 + 5 mm from each side).
        RoomCase{"WideGap", {Copy(200, 200, 900, 500), Copy(1200, 200, 900, 500)}, 16},
        // A 6 mm gap holds no 8 mm mark, and the marks along the shared line run over the
        // other copy: both copies keep their outer six.
        RoomCase{"NarrowGap", {Copy(200, 200, 900, 500), Copy(1160, 200, 900, 500)}, 12},
        // The same gap with 2 mm of bleed each side leaves even less room.
        RoomCase{"NarrowGapWithBleed",
                 {Copy(200, 200, 900, 500, 20), Copy(1160, 200, 900, 500, 20)}, 12},
        // A copy 5 mm from the sheet's left and top edges: its marks there would run off it.
        RoomCase{"AtTheEdge", {Copy(50, 50, 900, 500)}, 4},
        RoomCase{"NoCopies", {}, 0}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST(CropMarksTest, NoMarkTouchesAnyBleedBoxOnASheetOfThousands) {
    // 60 x 40 labels with 2 mm bleed in a grid with 7 mm gaps, on a sheet large enough.
    std::vector<PlacedCopy> copies;
    for (plan::Tenths row = 0; row < 50; ++row)
        for (plan::Tenths column = 0; column < 60; ++column)
            copies.push_back(Copy(100 + column * 670, 100 + row * 470, 600, 400, 20));
    const auto marks = PlaceCropMarks(copies, {4100, 2500}, MarkStyleFor(20));
    ASSERT_FALSE(marks.empty());
    const double hw = MarkStyle{}.HalfWidth;
    for (const Mark& mark : {marks.front(), marks[marks.size() / 2], marks.back()}) {
        for (const PlacedCopy& copy : copies) {
            const auto& b = copy.Bleed;
            const bool horizontal = mark.Y1 == mark.Y2;
            const double left = static_cast<double>(std::min(mark.X1, mark.X2)) - (horizontal ? 0 : hw);
            const double right = static_cast<double>(std::max(mark.X1, mark.X2)) + (horizontal ? 0 : hw);
            const double top = static_cast<double>(std::min(mark.Y1, mark.Y2)) - (horizontal ? hw : 0);
            const double bottom = static_cast<double>(std::max(mark.Y1, mark.Y2)) + (horizontal ? hw : 0);
            EXPECT_FALSE(left < static_cast<double>(b.X + b.Width) && right > static_cast<double>(b.X) &&
                         top < static_cast<double>(b.Y + b.Height) && bottom > static_cast<double>(b.Y));
        }
    }
    // The 7 mm gaps hold no mark of 3 + 5 mm: only the grid's outer edges have them.
    EXPECT_EQ(marks.size(), 2u * (60 + 50) * 2);
}

} // namespace
} // namespace vendaro::impose
