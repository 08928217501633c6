/*
 * Starts child processes through posix_spawnp, collects their exit status and peak memory through
 * wait4, and kills the tracked ones on an interrupting signal. An environment is held as a map,
 * flattened to NAME=VALUE strings and handed to the spawn as a null-terminated pointer array.
 * Spawn does not record the pid itself: the caller passes it to TrackChild, which fills the global
 * array that the signal handler reads.
 */
#include "Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace bench {

namespace {

// The pointers lead into the caller's strings, which must stay alive and unchanged until the spawn
// returns.
std::vector<char*> CStrings(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// The file actions of one spawn, released however the spawn ends.
class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* Get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

volatile pid_t gChildren[2] = {0, 0}; // indexed by Child

// Restricted to kill and _exit, which are allowed inside a signal handler; SIGINT (2) gives exit
// status 130.
void KillChildrenAndExit(int signal) {
    KillChildren();
    _exit(128 + signal);
}

} // namespace

Environment::Environment() {
    for (char** e = environ; *e; ++e)
        Apply(*e);
}

// Splits at the first '=' only, so "A=b=c" sets A to "b=c".
void Environment::Apply(const std::string& entry) {
    const size_t eq = entry.find('=');
    if (eq == std::string::npos)
        vars_.erase(entry);
    else
        vars_[entry.substr(0, eq)] = entry.substr(eq + 1);
}

std::vector<std::string> Environment::Entries() const {
    std::vector<std::string> out;
    for (const auto& [name, value] : vars_)
        out.push_back(name + "=" + value);
    return out;
}

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const std::optional<Output>& output) {
    FileActions actions;
    if (output) {
        if (output->errorsAndInput)
            posix_spawn_file_actions_addopen(actions.Get(), 0, "/dev/null", O_RDONLY, 0);
        const std::string file = output->file.empty() ? "/dev/null" : output->file;
        const int mode = O_WRONLY | O_CREAT | (output->append ? O_APPEND : O_TRUNC);
        posix_spawn_file_actions_addopen(actions.Get(), 1, file.c_str(), mode, 0644);
        // File actions run in the order added: descriptor 1 must already lead to the file when 2
        // is copied from it.
        if (output->errorsAndInput)
            posix_spawn_file_actions_adddup2(actions.Get(), 1, 2);
    }
    std::vector<std::string> a = argv;
    std::vector<std::string> e = env;
    std::vector<char*> cargv = CStrings(a);
    std::vector<char*> cenv = CStrings(e);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, cargv[0], actions.Get(), nullptr, cargv.data(), cenv.data());
    // posix_spawnp returns the error number instead of setting errno.
    if (rc != 0)
        Fail("cannot start " + argv[0] + ": " + std::strerror(rc));
    return pid;
}

std::vector<std::string> OwnEnvironment() {
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e)
        out.emplace_back(*e);
    return out;
}

Ended WaitFor(pid_t pid) {
    int status = 0;
    rusage usage{};
    pid_t waited = 0;
    // A signal handled during the wait interrupts it with EINTR, and the wait starts again.
    while ((waited = wait4(pid, &status, 0, &usage)) < 0 && errno == EINTR) {
    }
    if (waited != pid)
        Fail("wait4 failed: " + std::string(std::strerror(errno)));
    Ended ended;
    ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ended.peakKiB = usage.ru_maxrss; // KiB on Linux
    return ended;
}

int PidFd(pid_t pid) {
    const long fd = syscall(SYS_pidfd_open, pid, 0);
    if (fd < 0)
        Fail(std::string("pidfd_open: ") + std::strerror(errno));
    return static_cast<int>(fd);
}

void TrackChild(Child which, pid_t pid) {
    gChildren[static_cast<int>(which)] = pid;
}

// An empty slot must be skipped, because kill with pid 0 would hit the benchmark's whole process
// group.
void KillChildren() {
    // The program first: it would otherwise see its display go away.
    for (const pid_t pid : {gChildren[1], gChildren[0]})
        if (pid > 0)
            kill(pid, SIGKILL);
}

void KillChildrenOnSignals() {
    signal(SIGINT, KillChildrenAndExit);
    signal(SIGTERM, KillChildrenAndExit);
    signal(SIGHUP, KillChildrenAndExit);
}

} // namespace bench
