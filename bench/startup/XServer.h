#pragma once

// The start-up benchmark's own X server: a private Xvfb (scripts/xvfb.sh), a private folder
// for its log and the programs' runtime files, and the environment every program under it
// gets.

#include "Process.h"

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

// A folder of its own under TMPDIR (else /tmp); removed at the end unless the run failed
// (its log tells why).
class RuntimeDir {
public:
    RuntimeDir();
    ~RuntimeDir();
    RuntimeDir(const RuntimeDir&) = delete;
    RuntimeDir& operator=(const RuntimeDir&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

class XServer {
public:
    // Starts `xvfb` with one screen of `screen` (WxHxD) and waits until it takes clients;
    // its output goes to xvfb.log in `dir`.
    XServer(const std::string& xvfb, const std::string& screen, const std::string& dir);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& Display() const { return display_; }

private:
    std::string dir_;
    pid_t pid_ = -1;
    std::string display_;
};

// What every program under the benchmark's X server gets: that display, no session bus
// (a path that does not exist), its own runtime folder, and nothing of a desktop session;
// then the `extra` entries ("NAME=VALUE" sets, "NAME" removes).
Environment BaseEnvironment(const XServer& x, const std::string& runtimeDir,
                            const std::vector<std::string>& extra);

} // namespace bench
