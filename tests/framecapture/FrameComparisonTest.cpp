/*
 * Checks how CompareRun sorts captured frames into nothing, frame only, partial or whole, against
 * the settled frame, the desktop colour and a tolerance. Make paints small synthetic frames with
 * or without a window manager's border, and WithPixels alters a few pixels of the window. The
 * first test judges frames one at a time through KindOf; the second passes whole runs, where an
 * earlier frame changes the verdict on a later one.
 */
#include "FrameComparison.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using frames::CompareRun;
using frames::Frame;
using frames::FrameKind;

constexpr std::uint32_t Desktop = 0x1C7F6E;
constexpr std::uint32_t Decoration = 0xDDDDDD; // the window manager's frame
constexpr std::uint32_t Face = 0xF0F0F0;       // the window's own face
constexpr std::uint32_t Black = 0x000000;
// The cases hold this from both sides: two pixels off still pass as a match, four do not.
constexpr long Tolerance = 2;

// A 10x8 frame; with `framed`, a window manager's 1-px border and 2-px caption around the
// 8x5 window, else the window alone. Every pixel of the window is `inside`.
Frame Make(bool framed, std::uint32_t inside) {
    Frame f;
    // Framed, the width is 1 + 8 + 1 and the height 2 + 5 + 1, which puts the window's corner at
    // (1, 2).
    f.width = framed ? 10 : 8;
    f.height = framed ? 8 : 5;
    f.client = {framed ? 1 : 0, framed ? 2 : 0, 8, 5};
    f.pixels.assign(static_cast<std::size_t>(f.width * f.height), framed ? Decoration : inside);
    // Pixels lie row by row, so the window's first pixel in a framed picture is at 2 * 10 + 1 =
    // 21. The decoration around it keeps the colour filled in above.
    for (int y = 0; y < f.client.height; ++y)
        for (int x = 0; x < f.client.width; ++x)
            f.pixels[static_cast<std::size_t>((f.client.y + y) * f.width + f.client.x + x)] = inside;
    return f;
}

// Recolours pixels from the left of the window's second row in its own copy of the frame. The
// count must stay within the window's width of 8, or the colour runs on into the border or the
// next row.
Frame WithPixels(Frame f, int count, std::uint32_t colour) {
    for (int i = 0; i < count; ++i)
        f.pixels[static_cast<std::size_t>((f.client.y + 1) * f.width + f.client.x + i)] = colour;
    return f;
}

// A run of one frame has nothing before it, so the kind rests on that frame alone.
FrameKind KindOf(const Frame& frame, const Frame& settled) {
    return CompareRun({frame}, settled, Desktop, Tolerance).front().kind;
}

TEST(FrameComparison, EachFrameByWhatItShowsOfTheWindow) {
    const Frame settledFramed = Make(true, Face);
    const Frame settledBare = Make(false, Face);
    Frame desktopOnly = Make(true, Desktop);
    // Painting over the decoration as well is what separates this from the frame-only case; the
    // size still matches the settled frame.
    std::fill(desktopOnly.pixels.begin(), desktopOnly.pixels.end(), Desktop);
    struct Case {
        const char* what;
        Frame frame;
        // Points at one of the two settled frames above, which outlive the table.
        const Frame* settled;
        FrameKind kind;
    } cases[] = {
        {"the desktop where the window goes", desktopOnly, &settledFramed, FrameKind::Nothing},
        {"the manager's frame around a window not yet drawn", Make(true, Desktop), &settledFramed,
         FrameKind::FrameOnly},
        {"the same with a caret's worth drawn", WithPixels(Make(true, Desktop), 2, Face),
         &settledFramed, FrameKind::FrameOnly},
        {"a black window inside the frame", Make(true, Black), &settledFramed, FrameKind::Partial},
        {"half the window drawn inside the frame", WithPixels(Make(true, Desktop), 4, Face),
         &settledFramed, FrameKind::Partial},
        {"the whole window in its frame", Make(true, Face), &settledFramed, FrameKind::Whole},
        {"the whole window but for a blinking caret", WithPixels(Make(true, Face), 2, Black),
         &settledFramed, FrameKind::Whole},
        {"a bare window of the desktop's colour is nothing", Make(false, Desktop), &settledBare,
         FrameKind::Nothing},
        {"a bare black window", Make(false, Black), &settledBare, FrameKind::Partial},
        {"a frame of another size", Make(false, Face), &settledFramed, FrameKind::Partial},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KindOf(c.frame, *c.settled), c.kind) << c.what;
}

TEST(FrameComparison, TheFrameAloneOnlyBeforeTheWindowIsShown) {
    const Frame settled = Make(true, Face);
    const Frame empty = Make(true, Desktop);
    const Frame whole = Make(true, Face);
    // The same empty frame is used in both runs, so only its place before or after the whole one
    // can change its kind.
    const auto before = CompareRun({empty, empty, whole}, settled, Desktop, Tolerance);
    EXPECT_EQ(before[0].kind, FrameKind::FrameOnly);
    EXPECT_EQ(before[1].kind, FrameKind::FrameOnly);
    EXPECT_EQ(before[2].kind, FrameKind::Whole);
    // Shown, then gone again: the window lost is a partial frame.
    const auto after = CompareRun({whole, empty, whole}, settled, Desktop, Tolerance);
    EXPECT_EQ(after[1].kind, FrameKind::Partial);
}

} // namespace
