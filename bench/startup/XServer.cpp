/*
 * Sets up and takes down the surroundings of a benchmark run: a private folder, an X server whose
 * files live in it, and an environment pointing programs at both. The server is started and
 * stopped by a launcher script run through bash, which leaves the display and the server's pid in
 * files in that folder. The folder must therefore exist before the server and outlive it, and the
 * environment can be built only once the display is known.
 */
#include "XServer.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>

namespace bench {

RuntimeDir::RuntimeDir() {
    const char* tmp = std::getenv("TMPDIR");
    const std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vendaro-startup-XXXXXX";
    std::string path = pattern;
    // mkdtemp writes the final name over the X's in place, so it works on a copy and `pattern`
    // stays intact for the message.
    if (!mkdtemp(path.data()))
        Fail("cannot make a folder like " + pattern + ": " + std::strerror(errno));
    path_ = path;
    chmod(path_.c_str(), 0700);
}

RuntimeDir::~RuntimeDir() {
    // Nonzero while an exception unwinds the stack, which is how a failed run keeps its folder. A
    // measured command that merely returns an error code does not count.
    if (std::uncaught_exceptions() == 0) {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
}

XServer::XServer(const std::string& xvfb, const std::string& screen, const std::string& dir)
    : dir_(dir) {
    // The launcher that the tests and the Wine environment use too (scripts/xvfb.sh).
    Environment env;
    env.Apply("VENDARO_XVFB=" + xvfb);
    // Gone with the benchmark even when a signal it cannot catch ends it.
    env.Apply("VENDARO_XVFB_OWNER=" + std::to_string(getpid()));
    const std::string startLog = dir + "/xvfb-start.log";
    const pid_t launcher =
        Spawn({"bash", VENDARO_XVFB_SCRIPT, "start", dir, "-noreset", "-screen", "0", screen},
              env.Entries(), Output{startLog});
    if (WaitFor(launcher).status != 0)
        Fail("the X server did not start (see " + startLog + ")");
    std::ifstream displayFile(dir + "/display");
    std::ifstream pidFile(dir + "/xvfb.pid");
    if (!std::getline(displayFile, display_) || !(pidFile >> pid_))
        Fail("the X server left no display in " + dir);
    TrackChild(Child::XServer, pid_);
}

XServer::~XServer() {
    // A destructor must not let an exception out, least of all during unwinding, so a failed
    // launch is handled here.
    try {
        WaitFor(
            Spawn({"bash", VENDARO_XVFB_SCRIPT, "stop", dir_}, Environment().Entries(), Output{}));
    } catch (const std::exception&) {
        kill(pid_, SIGKILL); // the launcher could not be run: no server outlives the benchmark
    }
    TrackChild(Child::XServer, 0);
}

Environment BaseEnvironment(const XServer& x, const std::string& runtimeDir,
                            const std::vector<std::string>& extra) {
    Environment env;
    for (const char* name : {"WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "DESKTOP_SESSION",
                             "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "DBUS_SYSTEM_BUS_ADDRESS",
                             "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"})
        env.Apply(name);
    env.Apply("DISPLAY=" + x.Display());
    env.Apply("DBUS_SESSION_BUS_ADDRESS=unix:path=" + runtimeDir + "/no-such-bus");
    env.Apply("XDG_RUNTIME_DIR=" + runtimeDir);
    env.Apply("QT_QPA_PLATFORM=xcb");
    // Applied last, so an extra entry can override any setting above, QT_QPA_PLATFORM included.
    for (const std::string& entry : extra)
        env.Apply(entry);
    return env;
}

} // namespace bench
