#pragma once

// The X side of the frame capture: the screen with a desktop of one colour, and a window
// followed from its map with a read of its rectangle after every drawing.

#include "FrameComparison.h"

#include <xcb/xcb.h>

#include <string>
#include <vector>

namespace frames {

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

void WritePpm(const Frame& frame, const std::string& file);

} // namespace frames
