#pragma once

// A frame of the capture and what it shows of the window, against the window once settled.

#include <cstdint>
#include <vector>

namespace frames {

// What the screen showed of a window and the frame a window manager put around it (its
// top-level ancestor): 0xRRGGBB, row by row; the window itself at `client` inside.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    struct {
        int x = 0, y = 0, width = 0, height = 0;
    } client;
    double msAfterMap = 0;
};

enum class FrameKind { Nothing, FrameOnly, Whole, Partial };

struct Comparison {
    FrameKind kind = FrameKind::Partial;
    long unlike = 0; // pixels of the window unlike the settled ones
};

// A frame against the settled one: whole where the window's own pixels are the settled ones
// within `tolerance` pixels, nothing where the window and its frame show no more than that
// many pixels other than the desktop, frame only where a window manager's frame is drawn
// around a window that shows no more than that many (the manager maps its frame and the
// window together, and the program can draw into its window only once it is mapped; a black
// or half-drawn window inside the frame is partial).
Comparison Compare(const Frame& frame, const Frame& settled, std::uint32_t desktop,
                   long tolerance);

// Every frame of a run in order; a frame alone once the window has shown itself whole is the
// window lost again, so partial.
std::vector<Comparison> CompareRun(const std::vector<Frame>& frames, const Frame& settled,
                                   std::uint32_t desktop, long tolerance);

} // namespace frames
