/*
 * Watches one window over an XCB connection and copies what the screen shows at its place. The
 * constructor sets a damage object on the root window; Follow finds the window by title, waits for
 * its map, then answers damage reports with reads until none has come for the settle time. Because
 * the damage is that of the root, drawing by other windows also causes reads and puts off
 * settling.
 */
#include "XFrames.h"

#include <poll.h>
#include <xcb/damage.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace frames {

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// XCB hands over replies and events as malloc'd memory that the caller frees. A null reply stays
// null here, so callers can test for it.
template <class T> std::unique_ptr<T, decltype(&std::free)> Owned(T* reply) {
    return {reply, &std::free};
}

} // namespace

Screen::Screen() {
    conn_ = xcb_connect(nullptr, nullptr);
    if (!conn_ || xcb_connection_has_error(conn_))
        throw std::runtime_error("cannot connect to the X server of DISPLAY");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(conn_, &xcb_damage_id);
    if (!damage || !damage->present)
        throw std::runtime_error("the X server has no DAMAGE extension");
    // The server assigns extension event numbers at run time, so the notify code is an offset from
    // the base it reports.
    damageEvent_ = static_cast<std::uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
    // DAMAGE wants the version negotiated before its other requests; the reply's content is not
    // used.
    Owned(xcb_damage_query_version_reply(
        conn_, xcb_damage_query_version(conn_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    damage_ = xcb_generate_id(conn_);
    // Drawing into any window shows as damage to the root, which holds them all.
    xcb_damage_create(conn_, damage_, root_, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(conn_);
}

Screen::~Screen() {
    xcb_disconnect(conn_);
}

void Screen::PaintDesktop() {
    xcb_change_window_attributes(conn_, root_, XCB_CW_BACK_PIXEL, &desktop_);
    // A new background pixel repaints nothing by itself. Width and height 0 stretch the cleared
    // area to the root's far edges.
    xcb_clear_area(conn_, 0, root_, 0, 0, 0, 0);
    // The server handles a connection's requests in order, so this reply arrives only after the
    // clearing was processed.
    Owned(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
}

std::string Screen::NameOf(xcb_window_t window) {
    // The length 256 counts 32-bit units, so up to 1024 bytes of the name are read.
    auto reply = Owned(xcb_get_property_reply(
        conn_, xcb_get_property(conn_, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
        nullptr));
    if (!reply)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// Compares all children of a level before descending into them. Depth 0 still checks the direct
// children, so the depth of 3 passed by Follow reaches four levels below the root. That finds a
// window which a manager has put inside its own frame.
xcb_window_t Screen::FindByName(xcb_window_t under, const std::string& title, int depth) {
    auto tree = Owned(xcb_query_tree_reply(conn_, xcb_query_tree(conn_, under), nullptr));
    if (!tree)
        return XCB_NONE;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    for (int i = 0; i < count; ++i)
        if (NameOf(children[i]) == title)
            return children[i];
    if (depth > 0)
        for (int i = 0; i < count; ++i)
            if (const xcb_window_t found = FindByName(children[i], title, depth - 1))
                return found;
    return XCB_NONE;
}

bool Screen::Viewable(xcb_window_t window) {
    auto attributes = Owned(
        xcb_get_window_attributes_reply(conn_, xcb_get_window_attributes(conn_, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

xcb_window_t Screen::TopLevel(xcb_window_t window) {
    for (;;) {
        auto tree = Owned(xcb_query_tree_reply(conn_, xcb_query_tree(conn_, window), nullptr));
        // If the window vanishes during the climb, the last one reached is returned, and the null
        // replies in Read then report the loss.
        if (!tree || tree->parent == root_ || tree->parent == XCB_NONE)
            return window;
        window = tree->parent;
    }
}

Frame Screen::Read(xcb_window_t window) {
    const xcb_window_t top = TopLevel(window);
    auto geometry = Owned(xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, top), nullptr));
    auto own = Owned(xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, window), nullptr));
    auto at = Owned(xcb_translate_coordinates_reply(
        conn_, xcb_translate_coordinates(conn_, top, root_, 0, 0), nullptr));
    auto inside = Owned(xcb_translate_coordinates_reply(
        conn_, xcb_translate_coordinates(conn_, window, top, 0, 0), nullptr));
    if (!geometry || !own || !at || !inside)
        throw std::runtime_error("the window went away");
    Frame frame;
    frame.width = geometry->width;
    frame.height = geometry->height;
    frame.client = {inside->dst_x, inside->dst_y, own->width, own->height};
    // From the root: what the screen shows there, whatever window drew it.
    auto image = Owned(xcb_get_image_reply(
        conn_,
        xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, at->dst_x, at->dst_y,
                      geometry->width, geometry->height, ~0u),
        nullptr));
    if (!image)
        throw std::runtime_error("the screen cannot be read");
    const auto* words = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
    const auto count = static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height);
    // Guards the copy below against reading past the reply: 10 x 10 pixels need 400 bytes, while a
    // 16-bit screen would send about half.
    if (static_cast<std::size_t>(xcb_get_image_data_length(image.get())) < count * 4)
        throw std::runtime_error("the screen is not of 32 bits a pixel");
    frame.pixels.assign(words, words + count);
    // The top byte is no colour; clearing it lets pixels compare equal to the 0xRRGGBB desktop
    // value.
    for (std::uint32_t& pixel : frame.pixels)
        pixel &= 0xFFFFFFu;
    return frame;
}

Frame Screen::Follow(const Watch& watch, std::vector<Frame>& frames) {
    const Clock::time_point start = Clock::now();
    xcb_window_t window = XCB_NONE;
    bool mapped = false;
    Clock::time_point mapTime, lastDrawing;
    const auto read = [&] {
        Frame frame = Read(window);
        frame.msAfterMap = std::chrono::duration<double, std::milli>(Clock::now() - mapTime).count();
        frames.push_back(std::move(frame));
    };
    // lastDrawing has no meaning before the map, so mapped must be tested first.
    while (!mapped || MsSince(lastDrawing) < watch.settleMs) {
        if (MsSince(start) > watch.timeoutMs)
            throw std::runtime_error(mapped ? "the window did not settle"
                                            : "no window named \"" + watch.title + "\" came");
        if (window == XCB_NONE && (window = FindByName(root_, watch.title, 3)) != XCB_NONE) {
            const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            // Events are selected before Viewable is asked, so a map between the two is not
            // missed. If both tell of it, the mapped flag makes the event loop ignore the second.
            xcb_change_window_attributes(conn_, window, XCB_CW_EVENT_MASK, &mask);
            if (Viewable(window)) // mapped before it was found
                mapped = true, mapTime = lastDrawing = Clock::now(), read();
        }
        while (auto event = Owned(xcb_poll_for_event(conn_))) {
            // The top bit only marks events sent by another client. Errors arrive here with type 0
            // and match neither branch.
            const std::uint8_t type = event->response_type & 0x7F;
            if (type == XCB_MAP_NOTIFY && window != XCB_NONE && !mapped &&
                reinterpret_cast<xcb_map_notify_event_t*>(event.get())->window == window) {
                mapped = true;
                mapTime = lastDrawing = Clock::now();
                read();
            } else if (type == damageEvent_) {
                // The next drawing reports itself anew once this one is taken off.
                xcb_damage_subtract(conn_, damage_, XCB_NONE, XCB_NONE);
                // The damage was taken off before this read, so drawing during the read raises a
                // new report. Damage before the map is taken off too, or later reports would not
                // come.
                if (mapped) {
                    lastDrawing = Clock::now();
                    read();
                }
            }
        }
        if (xcb_connection_has_error(conn_))
            throw std::runtime_error("lost the X server");
        // Without the flush, a subtract could wait in the output buffer during the sleep and the
        // server would stay silent.
        xcb_flush(conn_);
        pollfd fd{xcb_get_file_descriptor(conn_), POLLIN, 0};
        // The wait is short because the search, the settle time and the timeout are checked by the
        // loop, not announced by events. It also bounds the delay for events XCB queued while
        // waiting for a reply.
        poll(&fd, 1, window == XCB_NONE ? 2 : 5);
    }
    // A last read after the quiet spell; it is returned and not added to frames.
    Frame settled = Read(window);
    settled.msAfterMap = std::chrono::duration<double, std::milli>(Clock::now() - mapTime).count();
    return settled;
}

void WritePpm(const Frame& frame, const std::string& file) {
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << frame.width << " " << frame.height << "\n255\n";
    // Writes red, green and blue as one byte each: 0x1C7F6E becomes 1C, 7F, 6E.
    for (const std::uint32_t pixel : frame.pixels)
        out.put(static_cast<char>(pixel >> 16))
            .put(static_cast<char>((pixel >> 8) & 0xFF))
            .put(static_cast<char>(pixel & 0xFF));
    if (!out)
        throw std::runtime_error("cannot write " + file);
}

} // namespace frames
