#pragma once

namespace vendaro::cli {

// The calculator's exit statuses.
enum ExitStatus : int {
    ExitResults = 0,     // results (for a job list: every job had results)
    ExitMessage = 1,     // a message (for a job list: at least one job had one)
    ExitUsage = 2,       // a usage error, or a job list that cannot be read or is malformed
    ExitWriteFailed = 3, // writing the answer to standard output failed
};

} // namespace vendaro::cli
