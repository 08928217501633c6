/*
 * Starts a program under an X server and times it from outside, through X events and the exit
 * status of its process. The constructor subscribes to window events and to DAMAGE reports on the
 * root window, and needs both before a program starts. Run then spawns the program, follows one
 * window from mapping to first drawing, asks it to close after a settling time and reaps the
 * process for its resource use. The connection and the table of top-level windows are shared by
 * the methods, so runs on one object must follow one another.
 */
#include "DamageWatcher.h"

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>

namespace bench {

DamageWatcher::DamageWatcher(const std::string& display) {
    conn_ = xcb_connect(display.c_str(), nullptr);
    // xcb_connect reports failure through an error state on the object it returns, so the error
    // check is the one that catches a bad display.
    if (!conn_ || xcb_connection_has_error(conn_))
        Fail("cannot connect to the X server " + display);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(conn_, &xcb_damage_id);
    if (!damage || !damage->present)
        Fail("the X server has no DAMAGE extension");
    // The server assigns extension event numbers at run time, so the code to compare with is
    // computed here.
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    // DAMAGE requires a client to negotiate the version before its other requests.
    xcb_damage_query_version_reply_t* version = xcb_damage_query_version_reply(
        conn_, xcb_damage_query_version(conn_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr);
    if (!version)
        Fail("DAMAGE version query failed");
    std::free(version);

    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &mask);
    // Damage on the root covers drawing in its descendants, in root coordinates. Raw rectangles
    // bring an event for each drawing operation, with no need to subtract damage to get the next
    // one.
    const xcb_damage_damage_t rootDamage = xcb_generate_id(conn_);
    xcb_damage_create(conn_, rootDamage, root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);

    wmProtocols_ = Atom("WM_PROTOCOLS");
    wmDelete_ = Atom("WM_DELETE_WINDOW");
    Sync();
}

DamageWatcher::~DamageWatcher() {
    xcb_disconnect(conn_);
}

// Waiting for the reply to a cheap request proves the server has handled everything sent before
// it; the events queued by then are thrown away.
void DamageWatcher::Sync() {
    std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
    while (xcb_generic_event_t* e = xcb_poll_for_event(conn_))
        std::free(e);
    if (xcb_connection_has_error(conn_))
        Fail("lost the X server");
}

Sample DamageWatcher::Run(const Program& program, const std::vector<std::string>& env,
                          const RunLimits& o, const std::string& outputFile,
                          const std::string& snapshotFile) {
    // Leftover events of an earlier run must go before the table is cleared, or they could be
    // taken for this program's windows.
    Sync();
    windows_.clear();
    std::vector<std::string> argv{program.path};
    argv.insert(argv.end(), program.args.begin(), program.args.end());

    // Taken before Spawn, so the cost of creating the process counts in every figure measured from
    // the start.
    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn(argv, env, Output{outputFile});
    TrackChild(Child::Program, pid);
    const int pidfd = PidFd(pid);

    Sample sample;
    xcb_window_t target = XCB_NONE;
    std::optional<Clock::time_point> mapped, drawn, closeSent, termSent;
    bool exited = false;
    int status = 0;
    rusage usage{};

    while (!exited) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) {
            const Clock::time_point now = Clock::now();
            // The top bit only marks events sent by another client; the type is in the lower
            // seven.
            const uint8_t type = e->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* c = reinterpret_cast<xcb_create_notify_event_t*>(e);
                if (c->parent == root_)
                    windows_[c->window] = {{c->x, c->y, c->width, c->height},
                                           c->override_redirect != 0};
            } else if (type == XCB_CONFIGURE_NOTIFY) {
                const auto* c = reinterpret_cast<xcb_configure_notify_event_t*>(e);
                // Keeps the rectangle current after a move or resize, since the damage test below
                // compares against it.
                if (auto it = windows_.find(c->window); it != windows_.end())
                    it->second.rect = {c->x, c->y, c->width, c->height};
            } else if (type == XCB_MAP_NOTIFY) {
                const auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
                // The target is the first window mapped that was created under the root during
                // this run. Override-redirect windows, such as menus and tooltips, are passed
                // over.
                if (target == XCB_NONE && !m->override_redirect && windows_.count(m->window)) {
                    target = m->window;
                    mapped = now;
                    sample.width = windows_[target].rect.w;
                    sample.height = windows_[target].rect.h;
                }
            } else if (type == damageEvent_) {
                const auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
                if (target != XCB_NONE && !drawn && windows_[target].rect.Intersects(d->area)) {
                    drawn = now;
                    if (o.verbose)
                        std::printf("    first drawing %dx%d at %d,%d into window %dx%d at %d,%d\n",
                                    d->area.width, d->area.height, d->area.x, d->area.y,
                                    windows_[target].rect.w, windows_[target].rect.h,
                                    windows_[target].rect.x, windows_[target].rect.y);
                    // Comes after the time is stamped, so fetching the image does not lengthen the
                    // first-frame figure.
                    if (!snapshotFile.empty())
                        Snapshot(target, snapshotFile);
                }
            }
            std::free(e);
        }
        if (xcb_connection_has_error(conn_))
            Fail("lost the X server");

        const Clock::time_point now = Clock::now();
        if (drawn && !closeSent && MsBetween(*drawn, now) >= o.settleMs) {
            Close(target);
            closeSent = now;
        }
        if (closeSent && !termSent && MsBetween(*closeSent, now) >= 3000) {
            kill(pid, SIGTERM); // the window did not close on request
            termSent = now;
        }
        // The loop ends only when the child is reaped, so a kill may be repeated on later passes.
        // With settleMs 500 and a first drawing at 120 ms, a program that ignores everything gets
        // the close request near 620 ms, SIGTERM near 3620 and SIGKILL near 6620.
        if ((termSent && MsBetween(*termSent, now) >= 3000) ||
            (!drawn && MsBetween(start, now) >= o.timeoutMs))
            kill(pid, SIGKILL);

        // Waking at least every 50 ms keeps the deadlines checked without events. While settling,
        // the wait is what remains: settleMs 200 with 30 ms gone gives 170.
        int wait = 50;
        if (drawn && !closeSent)
            wait = std::max(1, o.settleMs - static_cast<int>(MsBetween(*drawn, now)));
        pollfd fds[2] = {{xcb_get_file_descriptor(conn_), POLLIN, 0}, {pidfd, POLLIN, 0}};
        poll(fds, 2, wait);
        // The pidfd turns readable when the process ends; wait4 then reaps it and returns the
        // usage of this child alone, not a total over earlier runs.
        if (fds[1].revents & POLLIN) {
            if (wait4(pid, &status, 0, &usage) == pid)
                exited = true;
        }
    }
    const Clock::time_point end = Clock::now();
    close(pidfd);
    // Once reaped, the pid may be reused by the system, so it must not stay tracked.
    TrackChild(Child::Program, 0);

    if (!mapped)
        Fail(program.label + " ended or timed out before mapping a window (status " +
             std::to_string(status) + ")");
    if (!drawn)
        Fail(program.label + " mapped a window but drew nothing in it");
    sample.mapMs = MsBetween(start, *mapped);
    sample.frameMs = MsBetween(start, *drawn);
    // Zero when the program ended by itself before a close request was sent.
    sample.exitMs = closeSent ? MsBetween(*closeSent, end) : 0;
    sample.peakRssKiB = usage.ru_maxrss;
    // User plus system time: 120000 us and 30000 us give 150 ms.
    sample.cpuMs = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    sample.minorFaults = usage.ru_minflt;
    sample.closedByRequest = !termSent && WIFEXITED(status);
    return sample;
}

xcb_atom_t DamageWatcher::Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        conn_, xcb_intern_atom(conn_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    if (!reply)
        Fail(std::string("cannot intern ") + name);
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

void DamageWatcher::Snapshot(xcb_window_t window, const std::string& file) {
    const Rect& r = windows_[window].rect;
    // The server refuses the image if, for example, the window is no longer viewable; the snapshot
    // is then skipped and the run goes on.
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        conn_,
        xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, static_cast<uint16_t>(r.w),
                      static_cast<uint16_t>(r.h), ~0u),
        nullptr);
    if (!image)
        return;
    const uint8_t* data = xcb_get_image_data(image);
    const auto length = static_cast<size_t>(xcb_get_image_data_length(image));
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << r.w << " " << r.h << "\n255\n";
    // Takes four bytes a pixel in the order blue, green, red, unused, and writes red, green, blue:
    // 10 20 30 0 becomes 30 20 10. Stops at the shorter of the data and the window's area.
    for (size_t i = 0; i + 3 < length && i / 4 < static_cast<size_t>(r.w * r.h); i += 4)
        out.put(static_cast<char>(data[i + 2]))
            .put(static_cast<char>(data[i + 1]))
            .put(static_cast<char>(data[i]));
    std::free(image);
}

void DamageWatcher::Close(xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = wmProtocols_;
    message.data.data32[0] = wmDelete_;
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the message goes to the client that created the window, so no
    // window manager is needed.
    xcb_send_event(conn_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    // Requests are buffered, and poll in Run does not send them; without the flush the close
    // request could sit unsent.
    xcb_flush(conn_);
}

} // namespace bench
