/*
 * Checks the whole-pixel arithmetic that places windows and labels: fitting a label to its text,
 * centring, scaling by the text height, and turning points into a character height. The expected
 * numbers fix the direction of rounding as well as the formula.
 */
#include "LayoutGeometry.h"

#include <gtest/gtest.h>

namespace {

using namespace vendaro;
using namespace vendaro::app;

struct AutoSizeCase {
    const char* name;
    Rect stored;
    int textWidth;
    int textHeight;
    AutoSizeAnchor anchor;
    Rect expected;
};

class LabelAutoSize : public ::testing::TestWithParam<AutoSizeCase> {};

TEST_P(LabelAutoSize, KeepsTheAnchoredEdge) {
    const AutoSizeCase& c = GetParam();
    EXPECT_EQ(AutoSizedLabel(c.stored, c.textWidth, c.textHeight, c.anchor), c.expected);
}

// The anchor decides which part of the difference in width moves the left side. RightWider takes
// 131 - 119 = 12, and Center adds (192 - 180) / 2 = 6 to 9 and gets 15. The height follows the
// text, but without an anchor the text size is ignored altogether.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelAutoSize,
    ::testing::Values(
        // A value label grows to the right from x = 136.
        AutoSizeCase{
            "LeftGrows", {136, 56, 0, 13}, 41, 13, AutoSizeAnchor::Left, {136, 56, 41, 13}},
        // A caption keeps its right edge at 131 in any face.
        AutoSizeCase{
            "RightWider", {28, 56, 103, 13}, 119, 13, AutoSizeAnchor::Right, {12, 56, 119, 13}},
        AutoSizeCase{
            "RightNarrower", {17, 72, 114, 13}, 100, 13, AutoSizeAnchor::Right, {31, 72, 100, 13}},
        // The About window's three lines stay centred on x = 105 of the frame.
        AutoSizeCase{
            "Center", {9, 17, 192, 13}, 180, 13, AutoSizeAnchor::Center, {15, 17, 180, 13}},
        AutoSizeCase{"EmptyText", {136, 40, 50, 13}, 0, 13, AutoSizeAnchor::Left, {136, 40, 0, 13}},
        AutoSizeCase{"TallerText", {88, 8, 52, 13}, 40, 16, AutoSizeAnchor::Left, {88, 8, 40, 16}},
        AutoSizeCase{"NoAnchor", {5, 5, 10, 13}, 99, 20, AutoSizeAnchor::None, {5, 5, 10, 13}}),
    [](const auto& row) { return std::string(row.param.name); });

// Half of 1280 - 645 is 317.5 and gives 317. A window of 800 by 600 on a screen of 640 by 480
// would start at -80, -60 and is held at 0, 0.
TEST(CentredPosition, DropsTheRemainderAndNeverGoesNegative) {
    EXPECT_EQ(CentredPosition(1280, 1024, 645, 305), (Point{317, 359}));
    EXPECT_EQ(CentredPosition(1280, 1024, 214, 215), (Point{533, 404}));
    EXPECT_EQ(CentredPosition(640, 480, 800, 600), (Point{0, 0}));
}

struct ScaleCase {
    int dotsPerInch;
    int textHeight; // of "MS Sans Serif" 8 pt at that resolution
};

class Scaling : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(Scaling, FollowsTheTextHeightAgainst13) {
    const int h = GetParam().textHeight;
    // The edges are scaled and the size is their difference, so rectangles that touch still touch
    // after rounding. At height 20 the left edge 368 becomes 566 and the right edge 497 becomes
    // 765, a width of 199; scaling the width 129 by itself would give 198.
    const Rect scaled = ScaledToTextHeight(Rect{368, 184, 129, 41}, h);
    const int left = (368 * h + 6) / 13;
    const int top = (184 * h + 6) / 13;
    EXPECT_EQ(scaled, (Rect{left, top, (497 * h + 6) / 13 - left, (225 * h + 6) / 13 - top}));
}

INSTANTIATE_TEST_SUITE_P(Resolutions, Scaling,
                         ::testing::Values(ScaleCase{96, 13}, ScaleCase{144, 20},
                                           ScaleCase{192, 26}),
                         [](const auto& row) { return std::to_string(row.param.dotsPerInch); });

TEST(Scaling, DesignHeightChangesNothingAndRoundsToTheNearestPixel) {
    EXPECT_EQ(ScaledToTextHeight(Rect{5, 5, 356, 268}, 13), (Rect{5, 5, 356, 268}));
    EXPECT_EQ(ScaledToTextHeight(7, 20), 11); // 10.77
    EXPECT_EQ(ScaledToTextHeight(13, 20), 20);
    // Negative values round to the nearest pixel as well. Adding 6 and dividing, as for positive
    // ones, would give -134 / 13 = -10.
    EXPECT_EQ(ScaledToTextHeight(-7, 20), -11);
}

TEST(CharacterHeight, EightPointsAtTheThreeResolutions) {
    // A point is 1/72 inch, so the height is points * resolution / 72, rounded to nearest: 8 * 96
    // / 72 = 10.67 gives 11, and 8 * 192 / 72 = 21.33 gives 21.
    EXPECT_EQ(CharacterHeight(8, 96), 11);
    EXPECT_EQ(CharacterHeight(8, 144), 16);
    EXPECT_EQ(CharacterHeight(8, 192), 21);
    EXPECT_EQ(CharacterHeight(7, 96), 9);
}

} // namespace
