#pragma once

// Runs one program under the benchmark's X server and watches the server while it starts:
//   map         from the exec until the program's first top-level window is mapped
//               (SubstructureNotify on the root window);
//   first frame from the exec until the first drawing into that window after its map
//               (a DAMAGE object on the root window, which also reports the drawing into
//               every window below it, so that no drawing can slip past before a
//               per-window object exists);
//   peak RSS    ru_maxrss of the process, from wait4, after the window has been asked to
//               close (WM_DELETE_WINDOW) once it has shown its first frame for a settle
//               time, so that the memory of the first frames counts.

#include "Process.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double MsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// A program to measure: what the report calls it, where it is, its arguments and its
// own environment entries ("NAME=VALUE" sets, "NAME" removes).
struct Program {
    std::string label;
    std::string path;
    std::vector<std::string> args;
    std::vector<std::string> env;
};

struct RunLimits {
    int settleMs = 300;    // the window stays up this long after its first frame
    int timeoutMs = 15000; // a run that has drawn nothing by then is ended
    bool verbose = false;  // print the first drawing into each window
};

struct Sample {
    double mapMs = 0;
    double frameMs = 0;
    double exitMs = 0; // from the close request to the end of the process
    long peakRssKiB = 0;
    double cpuMs = 0; // user and system time over the whole run, start to end
    long minorFaults = 0;
    int width = 0, height = 0;
    bool closedByRequest = false;
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Intersects(const xcb_rectangle_t& r) const {
        return r.x < x + w && x < r.x + r.width && r.y < y + h && y < r.y + r.height;
    }
};

class DamageWatcher {
public:
    explicit DamageWatcher(const std::string& display);
    ~DamageWatcher();
    DamageWatcher(const DamageWatcher&) = delete;
    DamageWatcher& operator=(const DamageWatcher&) = delete;

    // Waits until the server has handled everything sent so far and drops every event
    // that came before (the repainting of the root after the last run's window).
    void Sync();

    Sample Run(const Program& program, const std::vector<std::string>& env, const RunLimits& o,
               const std::string& outputFile, const std::string& snapshotFile);

private:
    struct Window {
        Rect rect;
        bool overrideRedirect = false;
    };

    xcb_atom_t Atom(const char* name);
    // Writes what the window shows now as a PPM picture (24-bit screens only).
    void Snapshot(xcb_window_t window, const std::string& file);
    // What a window manager sends when the user closes the window.
    void Close(xcb_window_t window);

    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    uint8_t damageEvent_ = 0;
    xcb_atom_t wmProtocols_ = XCB_NONE;
    xcb_atom_t wmDelete_ = XCB_NONE;
    std::map<xcb_window_t, Window> windows_;
};

} // namespace bench
