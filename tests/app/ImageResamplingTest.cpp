#include "ImageResampling.h"

#include <gtest/gtest.h>

namespace {

using namespace vendaro;
using namespace vendaro::app;

constexpr std::uint32_t White = 0xFFFFFFFFu;
constexpr std::uint32_t Black = 0xFF000000u;

// A glyph as the program draws them: a disc on white, white in the bottom-left corner.
Pixels Disc(int side) {
    Pixels glyph{side, side, {}};
    const double centre = (side - 1) / 2.0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double dx = x - centre;
            const double dy = y - centre;
            glyph.Argb.push_back(dx * dx + dy * dy <= centre * centre ? Black : White);
        }
    return glyph;
}

std::uint32_t Channel(std::uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFFu;
}

class GlyphAtScale : public ::testing::TestWithParam<int> {};

// The white around the disc stays transparent through the filter: laid on the button face,
// no pixel comes out lighter than the face in any channel, as one with white blended into
// the disc's edge would.
TEST_P(GlyphAtScale, TheTransparentColourNeverBlendsIntoTheDisc) {
    const int side = GetParam();
    constexpr std::uint32_t Face = 0x3060C0u;
    const Pixels shown =
        OnBackground(Resampled(WithBottomLeftTransparent(Disc(64)), side, side), Face);
    ASSERT_EQ(shown.Width, side);
    ASSERT_EQ(shown.Argb.size(), static_cast<std::size_t>(side * side));
    EXPECT_EQ(shown.At(0, side - 1), 0xFF000000u | Face);
    EXPECT_EQ(shown.At(side - 1, 0), 0xFF000000u | Face);
    EXPECT_EQ(shown.At(side / 2, side / 2), Black);
    for (std::uint32_t pixel : shown.Argb)
        for (int shift : {0, 8, 16})
            ASSERT_LE(Channel(pixel, shift), Channel(Face, shift)) << std::hex << pixel;
}

INSTANTIATE_TEST_SUITE_P(Sides, GlyphAtScale, ::testing::Values(40, 48, 56, 64, 24));

TEST(Resampling, AFilterNotNearestNeighbour) {
    // One-pixel stripes, black and white: a nearest-neighbour shrink keeps pure black and
    // white; a filter gives the greys between, about as light on average as the source.
    Pixels stripes{100, 4, {}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 100; ++x)
            stripes.Argb.push_back(x % 2 ? White : Black);
    const Pixels shown = Resampled(stripes, 77, 3);
    ASSERT_EQ(shown.Argb.size(), 77u * 3u);
    long sum = 0;
    for (std::uint32_t pixel : shown.Argb) {
        EXPECT_GT(Channel(pixel, 8), 40u);
        EXPECT_LT(Channel(pixel, 8), 215u);
        EXPECT_EQ(pixel >> 24, 0xFFu);
        sum += static_cast<long>(Channel(pixel, 8));
    }
    EXPECT_NEAR(static_cast<double>(sum) / 231.0, 127.5, 8.0);
}

TEST(Resampling, TheSameSizeIsTheSamePicture) {
    const Pixels disc = Disc(32);
    EXPECT_EQ(Resampled(disc, 32, 32).Argb, disc.Argb);
    EXPECT_TRUE(Resampled(Pixels{}, 10, 10).Argb.empty());
    EXPECT_TRUE(Resampled(disc, 0, 10).Argb.empty());
    EXPECT_TRUE(Resampled(Pixels{4, 4, {1, 2, 3}}, 8, 8).Argb.empty()); // short of pixels
}

} // namespace
