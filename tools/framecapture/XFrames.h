#pragma once

// The X side of the frame capture: the screen with a desktop of one colour, a window followed
// from its map with a read of its rectangle after every drawing, and the frames compared.

#include <xcb/xcb.h>

#include <cstdint>
#include <string>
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

struct Watch {
    std::string title;
    int settleMs = 300;  // the window has settled once nothing was drawn on it for so long
    int timeoutMs = 20000;
};

class Screen {
public:
    Screen(); // on DISPLAY
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // The desktop in a colour no window of the program shows, so that its place is known.
    void PaintDesktop();
    std::uint32_t DesktopColour() const { return desktop_; }

    // Waits for the window named `title` to map, reads its rectangle at the map and after
    // every drawing until it settles; gives the settled frame, the others in `frames`.
    Frame Follow(const Watch& watch, std::vector<Frame>& frames);

private:
    xcb_window_t FindByName(xcb_window_t under, const std::string& title, int depth);
    std::string NameOf(xcb_window_t window);
    bool Viewable(xcb_window_t window);
    xcb_window_t TopLevel(xcb_window_t window);
    Frame Read(xcb_window_t window);

    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    std::uint8_t damageEvent_ = 0;
    std::uint32_t damage_ = 0;
    std::uint32_t desktop_ = 0x1C7F6E;
};

enum class FrameKind { Nothing, Whole, Partial };

struct Comparison {
    FrameKind kind = FrameKind::Partial;
    long unlike = 0; // pixels of the window unlike the settled ones
};

// A frame against the settled one: whole where the window's own pixels are the settled ones
// within `tolerance` pixels, nothing where the window and its frame show no more than that
// many pixels other than the desktop (a frame drawn around an empty window is partial).
Comparison Compare(const Frame& frame, const Frame& settled, std::uint32_t desktop,
                   long tolerance);

void WritePpm(const Frame& frame, const std::string& file);

} // namespace frames
