/*
 * Judges how much of a settled window each captured frame shows. Compare counts unlike and
 * non-desktop pixels in one pass and turns the counts into a kind. It sees one frame alone, so
 * CompareRun takes the frames in capture order and corrects the verdict that depends on earlier
 * ones.
 */
#include "FrameComparison.h"

namespace frames {

Comparison Compare(const Frame& frame, const Frame& settled, std::uint32_t desktop,
                   long tolerance) {
    Comparison c;
    const auto& window = settled.client;
    if (frame.width != settled.width || frame.height != settled.height ||
        frame.client.x != window.x || frame.client.y != window.y ||
        frame.client.width != window.width || frame.client.height != window.height) {
        // The kind stays at its default, Partial: once the window has moved or changed size, an
        // index no longer means the same place in both pictures.
        c.unlike = static_cast<long>(settled.pixels.size());
        return c;
    }
    long notDesktop = 0;
    long ownNotDesktop = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) +
                                  static_cast<std::size_t>(x);
            notDesktop += frame.pixels[i] != desktop ? 1 : 0;
            const bool own = x >= window.x && x < window.x + window.width && y >= window.y &&
                             y < window.y + window.height;
            c.unlike += own && frame.pixels[i] != settled.pixels[i] ? 1 : 0;
            ownNotDesktop += own && frame.pixels[i] != desktop ? 1 : 0;
        }
    const bool framed = frame.width > window.width || frame.height > window.height;
    // Whole is tested first, so a settled window that itself has the desktop's colour counts as
    // shown, not as missing.
    c.kind = c.unlike <= tolerance                ? FrameKind::Whole
             : notDesktop <= tolerance             ? FrameKind::Nothing
             : framed && ownNotDesktop <= tolerance ? FrameKind::FrameOnly
                                                   : FrameKind::Partial;
    return c;
}

std::vector<Comparison> CompareRun(const std::vector<Frame>& frames, const Frame& settled,
                                   std::uint32_t desktop, long tolerance) {
    std::vector<Comparison> run;
    bool shown = false;
    for (const Frame& frame : frames) {
        Comparison c = Compare(frame, settled, desktop, tolerance);
        // FrameOnly, Whole, FrameOnly thus comes out as FrameOnly, Whole, Partial.
        if (c.kind == FrameKind::FrameOnly && shown)
            c.kind = FrameKind::Partial;
        shown = shown || c.kind == FrameKind::Whole;
        run.push_back(c);
    }
    return run;
}

} // namespace frames
