#pragma once

// Starting and tracking the benchmarks' child processes: an environment built entry by
// entry, posix_spawn with the output sent where asked, waiting with the child's own resource
// use, and the children that must not outlive the benchmark.

#include <sys/types.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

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

// Where a child's standard streams go, when not to the benchmark's own.
struct Output {
    std::string file;           // its standard output ("" for /dev/null)
    bool append = true;         // false: the file is replaced
    bool errorsAndInput = true; // its errors into the same file, its input from /dev/null
};

// Starts argv[0] (looked up in PATH) with `env`; without an `output` it shares the
// benchmark's standard streams.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const std::optional<Output>& output);

// The benchmark's own environment, as it is now.
std::vector<std::string> OwnEnvironment();

// How a child ended, with what it used by itself.
struct Ended {
    int status = -1;  // its exit status; -1 when a signal ended it
    long peakKiB = 0; // its peak resident set
};
Ended WaitFor(pid_t pid);

// A file descriptor that becomes readable when the process ends.
int PidFd(pid_t pid);

// The X server and the program being measured: killed when the benchmark is interrupted
// or fails.
enum class Child { XServer, Program };
void TrackChild(Child which, pid_t pid); // 0 when it has ended
void KillChildren();
void KillChildrenOnSignals();

} // namespace bench
