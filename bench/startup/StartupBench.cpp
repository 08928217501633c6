// Start-up benchmark of the desktop program against a bare Qt window.
//
// Starts its own X server (Xvfb), then runs the two programs in turn, many times, and for
// each run measures, by watching the X server:
//   map         from the exec until the program's first top-level window is mapped
//               (SubstructureNotify on the root window);
//   first frame from the exec until the first drawing into that window after its map
//               (a DAMAGE object on the root window, which also reports the drawing into
//               every window below it, so that no drawing can slip past before a
//               per-window object exists);
//   peak RSS    ru_maxrss of the process, from wait4, after the window has been asked to
//               close (WM_DELETE_WINDOW) once it has shown its first frame for a settle
//               time, so that the memory of the first frames counts.
// It prints medians and quartiles and the ratios of the medians, ours / baseline.
//
//   vendaro_startup_bench [--runs N] [--ours PATH] [--baseline PATH] [options]
//   vendaro_startup_bench --with-x -- COMMAND [ARGS...]   (runs COMMAND under a fresh Xvfb)

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what);
}

// --- options -------------------------------------------------------------------------

struct Program {
    std::string label;
    std::string path;
    std::vector<std::string> args;
    std::vector<std::string> env; // "NAME=VALUE" sets, "NAME" removes
};

struct Options {
    Program ours{"ours", {}, {}, {}};
    Program baseline{"baseline", {}, {}, {}};
    std::vector<std::string> env; // for both
    int runs = 30;
    int warmup = 2;
    int settleMs = 300;
    int timeoutMs = 15000;
    std::string xvfb = "Xvfb";
    std::string screen = "1280x1024x24";
    std::string csv;
    std::string logDir;
    std::string snapshotDir;
    bool verbose = false;
    std::vector<std::string> withX; // command for --with-x
};

void Usage(FILE* to) {
    std::fprintf(
        to, "usage: vendaro_startup_bench [options]\n"
            "       vendaro_startup_bench [--env NAME=VALUE]... --with-x -- COMMAND [ARGS...]\n"
            "  --runs N               measured runs of each program (default 30)\n"
            "  --warmup N             runs of each before measuring, not counted (default 2)\n"
            "  --settle-ms N          time the window stays up after its first frame (300)\n"
            "  --timeout-ms N         give up on a run after this long (15000)\n"
            "  --ours PATH            the program (default: ../../ui/vendaro beside this one)\n"
            "  --baseline PATH        the yardstick (default: vendaro_startup_baseline beside this "
            "one;\n"
            "                         none: measure the program alone)\n"
            "  --ours-arg A, --baseline-arg A      an argument for one side (repeatable)\n"
            "  --ours-label L, --baseline-label L  names in the report\n"
            "  --env NAME=VALUE       environment for both (NAME alone removes it; repeatable)\n"
            "  --ours-env NAME=VALUE, --baseline-env NAME=VALUE   for one side only\n"
            "  --xvfb PATH            the X server (default Xvfb)\n"
            "  --screen WxHxD         its screen (default 1280x1024x24)\n"
            "  --csv FILE             every measured run, one line each\n"
            "  --log-dir DIR          keep each side's standard output and error there\n"
            "  --snapshot DIR         keep what each window showed at its first frame (PPM)\n"
            "  --verbose              every run and the first drawing into each window\n");
}

std::string SelfDir() {
    std::vector<char> buffer(4096);
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0)
        return ".";
    std::string path(buffer.data(), static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

int ToInt(const std::string& text, const char* option) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0' || value < 0 || value > 1000000)
        Fail(std::string("bad number for ") + option + ": " + text);
    return static_cast<int>(value);
}

Options ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                Fail("missing value after " + arg);
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            Usage(stdout);
            std::exit(0);
        } else if (arg == "--runs") {
            o.runs = ToInt(value(), "--runs");
        } else if (arg == "--warmup") {
            o.warmup = ToInt(value(), "--warmup");
        } else if (arg == "--settle-ms") {
            o.settleMs = ToInt(value(), "--settle-ms");
        } else if (arg == "--timeout-ms") {
            o.timeoutMs = ToInt(value(), "--timeout-ms");
        } else if (arg == "--ours") {
            o.ours.path = value();
        } else if (arg == "--baseline") {
            o.baseline.path = value();
        } else if (arg == "--ours-arg") {
            o.ours.args.push_back(value());
        } else if (arg == "--baseline-arg") {
            o.baseline.args.push_back(value());
        } else if (arg == "--ours-label") {
            o.ours.label = value();
        } else if (arg == "--baseline-label") {
            o.baseline.label = value();
        } else if (arg == "--env") {
            o.env.push_back(value());
        } else if (arg == "--ours-env") {
            o.ours.env.push_back(value());
        } else if (arg == "--baseline-env") {
            o.baseline.env.push_back(value());
        } else if (arg == "--xvfb") {
            o.xvfb = value();
        } else if (arg == "--screen") {
            o.screen = value();
        } else if (arg == "--csv") {
            o.csv = value();
        } else if (arg == "--log-dir") {
            o.logDir = value();
        } else if (arg == "--snapshot") {
            o.snapshotDir = value();
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--with-x") {
            if (i + 1 < argc && std::string(argv[i + 1]) == "--")
                ++i;
            for (++i; i < argc; ++i)
                o.withX.emplace_back(argv[i]);
            if (o.withX.empty())
                Fail("--with-x needs a command");
        } else {
            Usage(stderr);
            Fail("unknown option " + arg);
        }
    }
    if (o.runs < 1)
        Fail("--runs must be at least 1");
    const std::string dir = SelfDir();
    if (o.ours.path.empty())
        o.ours.path = dir + "/../../ui/vendaro";
    if (o.baseline.path.empty())
        o.baseline.path = dir + "/vendaro_startup_baseline";
    return o;
}

// --- environment ---------------------------------------------------------------------

class Environment {
public:
    Environment() {
        for (char** e = environ; *e; ++e)
            Apply(*e);
    }

    // "NAME=VALUE" sets NAME, "NAME" removes it.
    void Apply(const std::string& entry) {
        const size_t eq = entry.find('=');
        if (eq == std::string::npos)
            vars_.erase(entry);
        else
            vars_[entry.substr(0, eq)] = entry.substr(eq + 1);
    }

    std::vector<std::string> Entries() const {
        std::vector<std::string> out;
        for (const auto& [name, value] : vars_)
            out.push_back(name + "=" + value);
        return out;
    }

private:
    std::map<std::string, std::string> vars_;
};

std::vector<char*> CStrings(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// Children that must not outlive the benchmark, even when it is interrupted.
volatile pid_t gChildren[2] = {0, 0}; // the X server, the program being measured

void KillChildrenAndExit(int signal) {
    for (const pid_t pid : {gChildren[1], gChildren[0]})
        if (pid > 0)
            kill(pid, SIGKILL);
    _exit(128 + signal);
}

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const std::string& outputFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const std::string out = outputFile.empty() ? "/dev/null" : outputFile;
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<std::string> a = argv;
    std::vector<std::string> e = env;
    std::vector<char*> cargv = CStrings(a);
    std::vector<char*> cenv = CStrings(e);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        Fail("cannot start " + argv[0] + ": " + std::strerror(rc));
    return pid;
}

int PidFd(pid_t pid) {
    const long fd = syscall(SYS_pidfd_open, pid, 0);
    if (fd < 0)
        Fail(std::string("pidfd_open: ") + std::strerror(errno));
    return static_cast<int>(fd);
}

// --- the X server ----------------------------------------------------------------------

class XServer {
public:
    XServer(const Options& o, const std::string& logFile) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            Fail("pipe2 failed");
        pid_ = fork();
        if (pid_ < 0)
            Fail("fork failed");
        if (pid_ == 0) {
            // The write end must reach Xvfb; everything else stays closed on exec.
            fcntl(fds[1], F_SETFD, 0);
            const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (log >= 0) {
                dup2(log, 1);
                dup2(log, 2);
            }
            const std::string fd = std::to_string(fds[1]);
            execlp(o.xvfb.c_str(), o.xvfb.c_str(), "-displayfd", fd.c_str(), "-noreset",
                   "-nolisten", "tcp", "-screen", "0", o.screen.c_str(),
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        gChildren[0] = pid_;
        close(fds[1]);
        std::string number;
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (number.find('\n') == std::string::npos) {
            pollfd p{fds[0], POLLIN, 0};
            const int left = static_cast<int>(MsBetween(Clock::now(), deadline));
            if (left <= 0 || poll(&p, 1, left) <= 0)
                Fail("the X server did not start (see " + logFile + ")");
            char buffer[32];
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0)
                Fail("the X server did not start (see " + logFile + ")");
            number.append(buffer, static_cast<size_t>(n));
        }
        close(fds[0]);
        display_ = ":" + number.substr(0, number.find('\n'));
    }

    ~XServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
            gChildren[0] = 0;
        }
    }

    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// --- one run ---------------------------------------------------------------------------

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

class Watcher {
public:
    explicit Watcher(const std::string& display) {
        conn_ = xcb_connect(display.c_str(), nullptr);
        if (!conn_ || xcb_connection_has_error(conn_))
            Fail("cannot connect to the X server " + display);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;

        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(conn_, &xcb_damage_id);
        if (!damage || !damage->present)
            Fail("the X server has no DAMAGE extension");
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        xcb_damage_query_version_reply_t* version = xcb_damage_query_version_reply(
            conn_,
            xcb_damage_query_version(conn_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr);
        if (!version)
            Fail("DAMAGE version query failed");
        std::free(version);

        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &mask);
        const xcb_damage_damage_t rootDamage = xcb_generate_id(conn_);
        xcb_damage_create(conn_, rootDamage, root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);

        wmProtocols_ = Atom("WM_PROTOCOLS");
        wmDelete_ = Atom("WM_DELETE_WINDOW");
        Sync();
    }

    ~Watcher() { xcb_disconnect(conn_); }
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    // Waits until the server has handled everything sent so far and drops every event
    // that came before (the repainting of the root after the last run's window).
    void Sync() {
        std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
        while (xcb_generic_event_t* e = xcb_poll_for_event(conn_))
            std::free(e);
        if (xcb_connection_has_error(conn_))
            Fail("lost the X server");
    }

    Sample Run(const Program& program, const std::vector<std::string>& env, const Options& o,
               const std::string& outputFile, const std::string& snapshotFile) {
        Sync();
        windows_.clear();
        std::vector<std::string> argv{program.path};
        argv.insert(argv.end(), program.args.begin(), program.args.end());

        const Clock::time_point start = Clock::now();
        const pid_t pid = Spawn(argv, env, outputFile);
        gChildren[1] = pid;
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
                const uint8_t type = e->response_type & 0x7f;
                if (type == XCB_CREATE_NOTIFY) {
                    const auto* c = reinterpret_cast<xcb_create_notify_event_t*>(e);
                    if (c->parent == root_)
                        windows_[c->window] = {{c->x, c->y, c->width, c->height},
                                               c->override_redirect != 0};
                } else if (type == XCB_CONFIGURE_NOTIFY) {
                    const auto* c = reinterpret_cast<xcb_configure_notify_event_t*>(e);
                    if (auto it = windows_.find(c->window); it != windows_.end())
                        it->second.rect = {c->x, c->y, c->width, c->height};
                } else if (type == XCB_MAP_NOTIFY) {
                    const auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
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
                            std::printf(
                                "    first drawing %dx%d at %d,%d into window %dx%d at %d,%d\n",
                                d->area.width, d->area.height, d->area.x, d->area.y,
                                windows_[target].rect.w, windows_[target].rect.h,
                                windows_[target].rect.x, windows_[target].rect.y);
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
            if ((termSent && MsBetween(*termSent, now) >= 3000) ||
                (!drawn && MsBetween(start, now) >= o.timeoutMs))
                kill(pid, SIGKILL);

            int wait = 50;
            if (drawn && !closeSent)
                wait = std::max(1, o.settleMs - static_cast<int>(MsBetween(*drawn, now)));
            pollfd fds[2] = {{xcb_get_file_descriptor(conn_), POLLIN, 0}, {pidfd, POLLIN, 0}};
            poll(fds, 2, wait);
            if (fds[1].revents & POLLIN) {
                if (wait4(pid, &status, 0, &usage) == pid)
                    exited = true;
            }
        }
        const Clock::time_point end = Clock::now();
        close(pidfd);
        gChildren[1] = 0;

        if (!mapped)
            Fail(program.label + " ended or timed out before mapping a window (status " +
                 std::to_string(status) + ")");
        if (!drawn)
            Fail(program.label + " mapped a window but drew nothing in it");
        sample.mapMs = MsBetween(start, *mapped);
        sample.frameMs = MsBetween(start, *drawn);
        sample.exitMs = closeSent ? MsBetween(*closeSent, end) : 0;
        sample.peakRssKiB = usage.ru_maxrss;
        sample.cpuMs = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        sample.minorFaults = usage.ru_minflt;
        sample.closedByRequest = !termSent && WIFEXITED(status);
        return sample;
    }

private:
    struct Window {
        Rect rect;
        bool overrideRedirect = false;
    };

    xcb_atom_t Atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            conn_, xcb_intern_atom(conn_, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        if (!reply)
            Fail(std::string("cannot intern ") + name);
        const xcb_atom_t atom = reply->atom;
        std::free(reply);
        return atom;
    }

    // Writes what the window shows now as a PPM picture (24-bit screens only).
    void Snapshot(xcb_window_t window, const std::string& file) {
        const Rect& r = windows_[window].rect;
        xcb_get_image_reply_t* image = xcb_get_image_reply(
            conn_,
            xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                          static_cast<uint16_t>(r.w), static_cast<uint16_t>(r.h), ~0u),
            nullptr);
        if (!image)
            return;
        const uint8_t* data = xcb_get_image_data(image);
        const auto length = static_cast<size_t>(xcb_get_image_data_length(image));
        std::ofstream out(file, std::ios::binary);
        out << "P6\n" << r.w << " " << r.h << "\n255\n";
        for (size_t i = 0; i + 3 < length && i / 4 < static_cast<size_t>(r.w * r.h); i += 4)
            out.put(static_cast<char>(data[i + 2]))
                .put(static_cast<char>(data[i + 1]))
                .put(static_cast<char>(data[i]));
        std::free(image);
    }

    // What a window manager sends when the user closes the window.
    void Close(xcb_window_t window) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = wmProtocols_;
        message.data.data32[0] = wmDelete_;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(conn_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(conn_);
    }

    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    uint8_t damageEvent_ = 0;
    xcb_atom_t wmProtocols_ = XCB_NONE;
    xcb_atom_t wmDelete_ = XCB_NONE;
    std::map<xcb_window_t, Window> windows_;
};

// --- statistics ----------------------------------------------------------------------

double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const double position = q * static_cast<double>(values.size() - 1);
    const size_t below = static_cast<size_t>(std::floor(position));
    const size_t above = std::min(below + 1, values.size() - 1);
    const double part = position - static_cast<double>(below);
    return values[below] + (values[above] - values[below]) * part;
}

struct Summary {
    double q1, median, q3;
};

Summary Summarise(const std::vector<double>& values) {
    return {Quantile(values, 0.25), Quantile(values, 0.5), Quantile(values, 0.75)};
}

template <class Get> std::vector<double> Column(const std::vector<Sample>& samples, Get get) {
    std::vector<double> out;
    for (const Sample& s : samples)
        out.push_back(get(s));
    return out;
}

// --- the two modes ---------------------------------------------------------------------

// A private folder for the X server's log and the programs' runtime files; removed at the
// end unless the run failed (its log tells why).
class RuntimeDir {
public:
    RuntimeDir() {
        char pattern[] = "/tmp/vendaro-startup-XXXXXX";
        const char* dir = mkdtemp(pattern);
        if (!dir)
            Fail("mkdtemp failed");
        path_ = dir;
        chmod(path_.c_str(), 0700);
    }
    ~RuntimeDir() {
        if (std::uncaught_exceptions() == 0) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    RuntimeDir(const RuntimeDir&) = delete;
    RuntimeDir& operator=(const RuntimeDir&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// What every program under the benchmark's X server gets: that display, no session bus
// (a path that does not exist), its own runtime folder, and nothing of a desktop session.
Environment BaseEnvironment(const XServer& x, const std::string& runtimeDir, const Options& o) {
    Environment env;
    for (const char* name : {"WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "DESKTOP_SESSION",
                             "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "DBUS_SYSTEM_BUS_ADDRESS",
                             "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"})
        env.Apply(name);
    env.Apply("DISPLAY=" + x.Display());
    env.Apply("DBUS_SESSION_BUS_ADDRESS=unix:path=" + runtimeDir + "/no-such-bus");
    env.Apply("XDG_RUNTIME_DIR=" + runtimeDir);
    env.Apply("QT_QPA_PLATFORM=xcb");
    for (const std::string& entry : o.env)
        env.Apply(entry);
    return env;
}

int RunWithX(const Options& o) {
    const RuntimeDir runtime;
    const std::string& runtimeDir = runtime.Path();
    XServer x(o, runtimeDir + "/xvfb.log");
    Environment env = BaseEnvironment(x, runtimeDir, o);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::vector<std::string> argv = o.withX;
    std::vector<std::string> envp = env.Entries();
    std::vector<char*> cargv = CStrings(argv);
    std::vector<char*> cenv = CStrings(envp);
    pid_t pid = 0;
    if (const int rc = posix_spawnp(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data());
        rc != 0)
        Fail("cannot start " + o.withX[0] + ": " + std::strerror(rc));
    posix_spawn_file_actions_destroy(&actions);
    gChildren[1] = pid;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    gChildren[1] = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void PrintRow(const char* what, const char* unit, const Summary& s, double scale) {
    std::printf("  %-15s %9.2f %9.2f %9.2f  %s\n", what, s.median / scale, s.q1 / scale,
                s.q3 / scale, unit);
}

int Compare(const Options& o) {
    const RuntimeDir runtime;
    const std::string& runtimeDir = runtime.Path();
    XServer x(o, runtimeDir + "/xvfb.log");
    Watcher watcher(x.Display());
    const Environment common = BaseEnvironment(x, runtimeDir, o);

    const Program* programs[2] = {&o.ours, &o.baseline};
    const int sides = o.baseline.path == "none" ? 1 : 2; // "none": the program alone
    std::vector<std::string> envs[2];
    std::string logs[2];
    for (int side = 0; side < sides; ++side) {
        Environment env = common;
        for (const std::string& entry : programs[side]->env)
            env.Apply(entry);
        envs[side] = env.Entries();
        if (!o.logDir.empty())
            logs[side] = o.logDir + "/" + programs[side]->label + ".log";
        if (access(programs[side]->path.c_str(), X_OK) != 0)
            Fail("no program at " + programs[side]->path);
    }

    std::printf("Start-up benchmark under Xvfb %s (%s), %d runs of each, interleaved, after %d "
                "warm-up runs of each; settle %d ms\n",
                x.Display().c_str(), o.screen.c_str(), o.runs, o.warmup, o.settleMs);
    std::printf("  %s: %s\n  %s: %s\n", o.ours.label.c_str(), o.ours.path.c_str(),
                o.baseline.label.c_str(), o.baseline.path.c_str());
    std::fflush(stdout);

    std::FILE* csv = nullptr;
    if (!o.csv.empty()) {
        csv = std::fopen(o.csv.c_str(), "w");
        if (!csv)
            Fail("cannot write " + o.csv);
        std::fprintf(csv, "run,program,map_ms,first_frame_ms,peak_rss_kib,cpu_ms,minor_faults,exit_"
                          "ms,width,height\n");
    }

    std::vector<Sample> samples[2];
    for (int run = -o.warmup; run < o.runs; ++run) {
        // ABBA order, so that neither side always runs right after the other.
        const int first = (run & 1) ? 1 : 0;
        for (int k = 0; k < sides; ++k) {
            const int side = sides == 1 ? 0 : k == 0 ? first : 1 - first;
            std::string snapshot;
            if (!o.snapshotDir.empty())
                snapshot = o.snapshotDir + "/" + programs[side]->label + "-" + std::to_string(run) +
                           ".ppm";
            const Sample s = watcher.Run(*programs[side], envs[side], o, logs[side], snapshot);
            if (run < 0)
                continue;
            samples[side].push_back(s);
            if (o.verbose)
                std::printf("  run %2d %-9s map %7.2f ms  first frame %7.2f ms  peak RSS %6ld KiB"
                            "  window %dx%d%s\n",
                            run, programs[side]->label.c_str(), s.mapMs, s.frameMs, s.peakRssKiB,
                            s.width, s.height, s.closedByRequest ? "" : "  (had to be killed)");
            if (csv)
                std::fprintf(csv, "%d,%s,%.3f,%.3f,%ld,%.3f,%ld,%.3f,%d,%d\n", run,
                             programs[side]->label.c_str(), s.mapMs, s.frameMs, s.peakRssKiB,
                             s.cpuMs, s.minorFaults, s.exitMs, s.width, s.height);
        }
    }
    if (csv)
        std::fclose(csv);

    Summary frame[2], map[2], rss[2], cpu[2], faults[2];
    for (int side = 0; side < sides; ++side) {
        frame[side] = Summarise(Column(samples[side], [](const Sample& s) { return s.frameMs; }));
        map[side] = Summarise(Column(samples[side], [](const Sample& s) { return s.mapMs; }));
        rss[side] = Summarise(Column(
            samples[side], [](const Sample& s) { return static_cast<double>(s.peakRssKiB); }));
        cpu[side] = Summarise(Column(samples[side], [](const Sample& s) { return s.cpuMs; }));
        faults[side] = Summarise(Column(
            samples[side], [](const Sample& s) { return static_cast<double>(s.minorFaults); }));
        const Sample& last = samples[side].back();
        const auto killed = std::count_if(samples[side].begin(), samples[side].end(),
                                          [](const Sample& s) { return !s.closedByRequest; });
        std::printf("\n%s, window %dx%d%s\n                     median        Q1        Q3\n",
                    programs[side]->label.c_str(), last.width, last.height,
                    killed
                        ? (", " + std::to_string(killed) + " runs did not close on request").c_str()
                        : "");
        PrintRow("map", "ms", map[side], 1);
        PrintRow("first frame", "ms", frame[side], 1);
        PrintRow("peak RSS", "MiB", rss[side], 1024);
        PrintRow("CPU, whole run", "ms", cpu[side], 1);
        PrintRow("minor faults", "", faults[side], 1);
    }
    if (sides == 1)
        return 0;
    const double frameRatio = frame[0].median / frame[1].median;
    const double mapRatio = map[0].median / map[1].median;
    const double rssRatio = rss[0].median / rss[1].median;
    const double cpuRatio = cpu[0].median / cpu[1].median;
    std::printf("\nratio %s / %s (medians): first frame %.3f, map %.3f, peak RSS %.3f, CPU %.3f\n",
                o.ours.label.c_str(), o.baseline.label.c_str(), frameRatio, mapRatio, rssRatio,
                cpuRatio);
    std::printf("targets: first frame <= 1.00 x: %s; peak RSS <= 1.05 x: %s\n",
                frameRatio <= 1.0 ? "met" : "NOT met", rssRatio <= 1.05 ? "met" : "NOT met");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    signal(SIGINT, KillChildrenAndExit);
    signal(SIGTERM, KillChildrenAndExit);
    signal(SIGHUP, KillChildrenAndExit);
    try {
        const Options o = ParseOptions(argc, argv);
        return o.withX.empty() ? Compare(o) : RunWithX(o);
    } catch (const std::exception& error) {
        for (const pid_t pid : {gChildren[1], gChildren[0]})
            if (pid > 0)
                kill(pid, SIGKILL);
        std::fprintf(stderr, "vendaro_startup_bench: %s\n", error.what());
        return 1;
    }
}
