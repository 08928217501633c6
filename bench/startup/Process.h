#pragma once

// Starting and tracking the child processes of the start-up benchmark: an environment
// built entry by entry, posix_spawn with the output sent where asked, and the children
// that must not outlive the benchmark.

#include <sys/types.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace startup {

[[noreturn]] inline void Fail(const std::string& what) {
    throw std::runtime_error(what);
}

class Environment {
public:
    Environment(); // the benchmark's own

    // "NAME=VALUE" sets NAME, "NAME" removes it.
    void Apply(const std::string& entry);
    std::vector<std::string> Entries() const;

private:
    std::map<std::string, std::string> vars_;
};

// Starts argv[0] (looked up in PATH) with `env`. With an `outputFile` its output and errors
// go there (appended; /dev/null when empty) and its input comes from /dev/null; without
// one it shares the benchmark's standard streams.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const std::optional<std::string>& outputFile);

// A file descriptor that becomes readable when the process ends.
int PidFd(pid_t pid);

// The X server and the program being measured: killed when the benchmark is interrupted
// or fails.
enum class Child { XServer, Program };
void TrackChild(Child which, pid_t pid); // 0 when it has ended
void KillChildren();
void KillChildrenOnSignals();

} // namespace startup
