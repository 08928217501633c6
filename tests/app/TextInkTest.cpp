#include "TextInk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace vendaro::app;

// A mask drawn in text: '#' is ink.
InkMask Mask(const std::vector<std::string>& rows) {
    InkMask mask;
    mask.Height = static_cast<int>(rows.size());
    mask.Width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    for (const std::string& row : rows)
        for (const char c : row)
            mask.Ink.push_back(c == '#');
    return mask;
}

// The mask struck again `k` times a pixel further right, each time over what is there.
InkMask Struck(const InkMask& mask, int k) {
    InkMask struck = mask;
    for (int y = 0; y < mask.Height; ++y)
        for (int x = 0; x < mask.Width; ++x)
            for (int d = 1; d <= k; ++d)
                if (mask.At(x - d, y))
                    struck.Ink[static_cast<std::size_t>(y * mask.Width + x)] = true;
    return struck;
}

// "оо:" in 1-pixel strokes, with room to grow to the right.
const InkMask RegularLine = Mask({
    "..............",
    ".###..###.....",
    ".#.#..#.#..#..",
    ".#.#..#.#.....",
    ".#.#..#.#..#..",
    ".###..###.....",
    "..............",
});

TEST(TextInk, StemsCountersAndTheGapBeforeTheColon) {
    EXPECT_EQ(InkCount(RegularLine), 26);
    EXPECT_EQ(StemWidth(RegularLine), 1);
    EXPECT_EQ(Counters(RegularLine), 2);
    EXPECT_EQ(GapBeforeLastMark(RegularLine), 2);

    const InkMask heavier = Mask({
        "...............",
        ".####...####...",
        ".##.##..##.##..",
        ".##.##..##.##..",
        ".##.##..##.##..",
        ".####...####...",
        "...............",
    });
    EXPECT_EQ(StemWidth(heavier), 2);
    EXPECT_EQ(Counters(heavier), 2);

    // A counter struck shut is none; white reaching the edge is none either.
    EXPECT_EQ(Counters(Struck(RegularLine, 1)), 0);
    EXPECT_EQ(Counters(Mask({"#.#", "#.#", "###"})), 0);
    // A single mark has nothing before it; no ink at all neither.
    EXPECT_EQ(GapBeforeLastMark(Mask({"..#.."})), -1);
    EXPECT_EQ(GapBeforeLastMark(Mask({"....."})), -1);
    EXPECT_EQ(StemWidth(Mask({"....."})), 0);
}

TEST(TextInk, ATrueBoldHasHeavierStemsItsCountersAndNoWiderGap) {
    const InkMask bold = Mask({
        "...............",
        ".####..####....",
        ".##.##.##.##.##",
        ".##.##.##.##...",
        ".##.##.##.##.##",
        ".####..####....",
        "...............",
    });
    EXPECT_TRUE(IsTrueBold(RegularLine, bold, true));
    // No heavier than the regular.
    EXPECT_FALSE(IsTrueBold(RegularLine, RegularLine, true));
    // Counters filled in.
    EXPECT_FALSE(IsTrueBold(RegularLine, Struck(RegularLine, 1), true));
    // The colon set further off than the regular sets it.
    const InkMask spaced = Mask({
        "..................",
        ".####..####.......",
        ".##.##.##.##....##",
        ".##.##.##.##......",
        ".##.##.##.##....##",
        ".####..####.......",
        "..................",
    });
    EXPECT_FALSE(IsTrueBold(RegularLine, spaced, true));
    EXPECT_TRUE(IsTrueBold(RegularLine, spaced, false)); // no colon to look at
}

TEST(TextInk, DarknessIsInkPerLetterAgainstTheEm) {
    EXPECT_DOUBLE_EQ(Darkness(RegularLine, 5, 3), 26.0 / (25 * 3));
    EXPECT_DOUBLE_EQ(Darkness(RegularLine, 0, 3), 0);
}

// A sample of vertical bars `stem` pixels wide, one a letter, 8 rows high, and a closed box
// `box` pixels wide (0 for none) whose counter strokes too heavy fill.
InkMask Bars(int letters, int stem, int box = 11) {
    std::vector<std::string> rows(
        8, std::string(static_cast<std::size_t>(letters * 8 + box + 6), '.'));
    for (int l = 0; l < letters; ++l)
        for (int y = 1; y < 7; ++y)
            for (int x = 0; x < stem; ++x)
                rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(1 + l * 8 + x)] = '#';
    if (box > 0) {
        const auto left = static_cast<std::size_t>(letters * 8 + 2);
        const auto right = left + static_cast<std::size_t>(box) - 1;
        for (std::size_t x = left; x <= right; ++x)
            rows[1][x] = rows[6][x] = '#';
        for (std::size_t y = 1; y < 7; ++y)
            for (std::size_t x = 0; x < static_cast<std::size_t>(stem); ++x)
                rows[y][left + x] = rows[y][right - x] = '#';
    }
    return Mask(rows);
}

BoldSample Sample(int faceStem) {
    BoldSample sample;
    sample.Letters = 4;
    sample.Regular = Bars(3, 1);
    sample.FaceBold = Bars(3, faceStem);
    for (int k = 1; k <= 3; ++k)
        sample.Struck.push_back(Bars(3, 1 + k));
    return sample;
}

TEST(TextInk, TheFacesOwnBoldWhereItIsATrueBold) {
    const BoldProbe probe{8, {Sample(2), Sample(2)}};
    EXPECT_FALSE(NeedsDesignProbe(probe));
    EXPECT_EQ(ChooseBold(probe, std::nullopt), BoldChoice{0});
}

TEST(TextInk, AStruckBoldAsDarkAsTheFacesBoldGlyphsAtThisSize) {
    // One sample has bold glyphs (stems of 3), the other only the regular's: the face's bold
    // is no bold of every sample, and the struck bold matches its bold glyphs.
    BoldProbe probe{8, {Sample(3), Sample(1)}};
    EXPECT_FALSE(NeedsDesignProbe(probe));
    EXPECT_EQ(ChooseBold(probe, std::nullopt), BoldChoice{2});
}

TEST(TextInk, WithNoBoldGlyphsHereAStruckBoldAsDarkAsTheFacesBoldAtTheLayoutsSize) {
    const BoldProbe here{8, {Sample(1), Sample(1)}};
    ASSERT_TRUE(NeedsDesignProbe(here));
    // At the layout's size (an em of 4 against 8 here) the face's bold has stems of 1 + 1:
    // as dark for its size as stems of 3 are here, near enough.
    BoldProbe design{4, {}};
    for (int i = 0; i < 2; ++i) {
        BoldSample sample;
        sample.Letters = 4;
        sample.Regular = Bars(3, 1, 0);
        sample.FaceBold = Bars(3, 2, 0);
        sample.Struck = {Bars(3, 2, 0)};
        design.Samples.push_back(sample);
    }
    const BoldChoice choice = ChooseBold(here, design);
    EXPECT_GE(choice.Strike, 1);
    // Each struck bold's darkness against the wanted one decides: the nearest wins.
    const double wanted = Darkness(design.Samples[0].FaceBold, 4, 4);
    double best = 1e9;
    int nearest = 0;
    for (int k = 1; k <= 3; ++k) {
        const InkMask& struck = here.Samples[0].Struck[static_cast<std::size_t>(k - 1)];
        const double d = std::abs(Darkness(struck, 8, 4) - wanted);
        if (IsTrueBold(here.Samples[0].Regular, struck, false) && d < best) {
            best = d;
            nearest = k;
        }
    }
    EXPECT_EQ(choice.Strike, nearest);
}

TEST(TextInk, NoStruckBoldThatFillsACounter) {
    // Struck 2 and 3 pixels the box's counter closes: only one pixel is left.
    BoldSample sample;
    sample.Letters = 4;
    sample.Regular = Bars(3, 1, 5);
    sample.FaceBold = Bars(3, 1, 5);
    sample.Struck = {Bars(3, 2, 5), Bars(3, 3, 5), Bars(3, 4, 5)};
    ASSERT_EQ(Counters(sample.Struck[1]), 0);
    BoldProbe probe{8, {sample}};
    BoldProbe heavyDesign{2, {sample}}; // wants something very dark
    EXPECT_EQ(ChooseBold(probe, heavyDesign), BoldChoice{1});
}

} // namespace
