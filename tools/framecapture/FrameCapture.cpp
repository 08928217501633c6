// Watches a window come up on an X server, frame by frame, as fast as the server gives them:
// every drawing on the screen (a DAMAGE object on the root window reports the drawing into
// every window) is followed at once by a read of the window's rectangle from the screen.
// Each frame is then compared with the last one, taken when the window has settled:
//   nothing  the window's place shows no pixel of the window yet (the desktop, in a colour
//            of the capture's own, or what lay there before);
//   frame    a window manager's frame around a window that shows nothing yet: the manager
//            maps both at once, and a program can draw into its window only once it is
//            mapped (without a compositor the X server keeps nothing drawn before);
//   whole    the window as it ends up (but for a few pixels: a caret that blinks);
//   partial  anything else: blank rectangles, a black client area, a half-drawn window.
// One partial frame fails the run, as does a frame alone once the window has shown itself.
//
//   vendaro-frame-capture --name TITLE [--out DIR] [--settle MS] [--timeout MS]
//                         [--tolerance PIXELS] [--framed yes] -- COMMAND [ARG...]
// starts COMMAND (its output goes to standard error), follows the first window named TITLE
// from its map until nothing has been drawn for --settle ms (300), prints a line a frame and,
// with --out, writes the frames as PPM pictures (frame-NNN.ppm, the settled one final.ppm);
// then ends COMMAND. With --framed yes the settled window must also sit in a frame of a window
// manager's (a larger top-level window around it). Exit status 0 when no frame was partial
// (and the frame was there), 1 otherwise, 2 when the run could not be made.

#include "XFrames.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {

using namespace frames;

struct Options {
    std::string title;
    std::string out;
    int settleMs = 300;
    int timeoutMs = 20000;
    long tolerance = 64;
    bool framed = false;
    std::vector<char*> command;
};

Options Parse(int argc, char** argv) {
    Options o;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            throw std::runtime_error("missing value after " + arg);
        const char* value = argv[++i];
        if (arg == "--name")
            o.title = value;
        else if (arg == "--out")
            o.out = value;
        else if (arg == "--settle")
            o.settleMs = std::atoi(value);
        else if (arg == "--timeout")
            o.timeoutMs = std::atoi(value);
        else if (arg == "--tolerance")
            o.tolerance = std::atol(value);
        else if (arg == "--framed")
            o.framed = std::strcmp(value, "yes") == 0;
        else
            throw std::runtime_error("unknown option " + arg);
    }
    for (++i; i < argc; ++i)
        o.command.push_back(argv[i]);
    if (o.title.empty() || o.command.empty())
        throw std::runtime_error("usage: vendaro-frame-capture --name TITLE [--out DIR] "
                                 "[--settle MS] [--timeout MS] [--tolerance PIXELS] -- COMMAND");
    o.command.push_back(nullptr);
    return o;
}

pid_t Start(const Options& o) {
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("cannot start the command");
    if (pid == 0) {
        setpgid(0, 0);
        dup2(2, 1); // its output is not the capture's
        execvp(o.command[0], o.command.data());
        std::perror(o.command[0]);
        _exit(127);
    }
    setpgid(pid, pid);
    return pid;
}

void End(pid_t pid) {
    kill(-pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(20000);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

const char* Name(FrameKind kind) {
    switch (kind) {
    case FrameKind::Nothing:
        return "nothing";
    case FrameKind::FrameOnly:
        return "frame";
    case FrameKind::Whole:
        return "whole";
    default:
        return "partial";
    }
}

int Run(const Options& o) {
    Screen screen;
    screen.PaintDesktop();
    const pid_t pid = Start(o);
    std::vector<Frame> frames;
    Frame settled;
    try {
        const Watch watch{o.title, o.settleMs, o.timeoutMs};
        settled = screen.Follow(watch, frames);
    } catch (...) {
        End(pid);
        throw;
    }
    End(pid);

    int partial = 0;
    int frameOnly = 0;
    const std::vector<Comparison> run = CompareRun(frames, settled, screen.DesktopColour(), o.tolerance);
    std::printf("frame   ms  kind     pixels unlike the settled window\n");
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Comparison& c = run[i];
        partial += c.kind == FrameKind::Partial ? 1 : 0;
        frameOnly += c.kind == FrameKind::FrameOnly ? 1 : 0;
        std::printf("%5zu %5.1f  %-8s %ld\n", i, frames[i].msAfterMap, Name(c.kind), c.unlike);
        if (!o.out.empty())
            WritePpm(frames[i], o.out + "/frame-" + std::to_string(1000 + i).substr(1) + ".ppm");
    }
    if (!o.out.empty())
        WritePpm(settled, o.out + "/final.ppm");
    std::printf("%zu frames of %dx%d from the map, %d partial", frames.size(), settled.width,
                settled.height, partial);
    if (frameOnly > 0)
        std::printf(", %d of the window manager's frame alone", frameOnly);
    std::printf("\n");
    const bool inFrame = settled.width > settled.client.width || settled.height > settled.client.height;
    if (o.framed && !inFrame)
        std::printf("no window manager's frame around the window\n");
    return partial == 0 && (inFrame || !o.framed) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(Parse(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vendaro-frame-capture: %s\n", error.what());
        return 2;
    }
}
