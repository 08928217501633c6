#include "XServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>

namespace startup {

RuntimeDir::RuntimeDir() {
    const char* tmp = std::getenv("TMPDIR");
    const std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/vendaro-startup-XXXXXX";
    std::string path = pattern;
    if (!mkdtemp(path.data()))
        Fail("cannot make a folder like " + pattern + ": " + std::strerror(errno));
    path_ = path;
    chmod(path_.c_str(), 0700);
}

RuntimeDir::~RuntimeDir() {
    if (std::uncaught_exceptions() == 0) {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
}

XServer::XServer(const std::string& xvfb, const std::string& screen, const std::string& logFile) {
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
        execlp(xvfb.c_str(), xvfb.c_str(), "-displayfd", fd.c_str(), "-noreset", "-nolisten", "tcp",
               "-screen", "0", screen.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    TrackChild(Child::XServer, pid_);
    close(fds[1]);
    // Xvfb writes the display number it took, then a newline, once it takes clients.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (number.find('\n') == std::string::npos) {
        pollfd p{fds[0], POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        char buffer[32];
        if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0)
            Fail("the X server did not start (see " + logFile + ")");
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            Fail("the X server did not start (see " + logFile + ")");
        number.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    display_ = std::string(1, ':').append(number, 0, number.find('\n'));
}

XServer::~XServer() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        TrackChild(Child::XServer, 0);
    }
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
    for (const std::string& entry : extra)
        env.Apply(entry);
    return env;
}

} // namespace startup
