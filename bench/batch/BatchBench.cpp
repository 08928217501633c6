// Job-list throughput of vendaro-calc: generated lists of 10^3 to 10^6 jobs, each answered
// by `vendaro-calc --batch FILE` into /dev/null, against `wc -l FILE` on the same file in the
// same run (interleaved, so both see the same machine load). Prints the medians of the wall
// times, rows per second, the ratio against wc, and the peak memory of the calculator, whose
// flatness across the sizes is the point of reading the list as a stream.
//
//   build/release/bench/batch/vendaro_batch_bench [--runs N] [--max-rows N] [--json]

#include <CLI/CLI.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ChildRun {
    double seconds = 0;
    long peakKiB = 0;
    int status = -1;
};

// Starts argv[0] with standard output on /dev/null and waits for it; the child's own peak
// resident set comes from wait4.
ChildRun Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::vector<std::string> copies = args;
    for (std::string& arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        throw std::runtime_error("posix_spawn_file_actions_init failed");
    struct ActionsGuard {
        posix_spawn_file_actions_t* actions;
        ~ActionsGuard() { posix_spawn_file_actions_destroy(actions); }
    } guard{&actions};
    if (posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0) != 0)
        throw std::runtime_error("posix_spawn_file_actions_addopen failed");

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ))
        throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(error));
    int wstatus = 0;
    rusage usage{};
    if (wait4(pid, &wstatus, 0, &usage) != pid)
        throw std::runtime_error("wait4 failed: " + std::string(std::strerror(errno)));
    ChildRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKiB = usage.ru_maxrss; // KiB on Linux
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A job list of `rows` jobs like a print shop's: both formats and two press sheets, layouts
// from business cards to posters, runs up to 10^5; about one job in ten gets a message.
void WriteJobs(const std::filesystem::path& path, std::uint64_t rows) {
    std::ofstream out(path, std::ios::binary);
    out << "format,sheet,width,height,hmargin,vmargin,run\n";
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    const auto next = [&state](std::uint64_t below) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return (state >> 33) % below;
    };
    const char* papers[] = {"A3,", "A4,", ",320x450", ",330x487"};
    for (std::uint64_t i = 0; i < rows; ++i)
        out << papers[next(4)] << ',' << 40 + next(260) << ',' << 20 + next(200) << ',' << next(12)
            << ',' << next(12) << ',' << 1 + next(100000) << '\n';
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

int main(int argc, char** argv) {
    int runs = 5;
    std::uint64_t maxRows = 1000000;
    bool json = false;
    std::string calc = VENDARO_CALC_PATH;
    CLI::App app{"Job-list throughput and peak memory of vendaro-calc against wc -l"};
    app.add_option("--runs", runs, "Runs of each program per size (median reported)")
        ->check(CLI::PositiveNumber);
    app.add_option("--max-rows", maxRows, "Largest list; sizes go up from 10^3 by tens")
        ->check(CLI::Range(std::uint64_t{1000}, std::uint64_t{100000000}));
    app.add_flag("--json", json, "Answer as JSON Lines instead of CSV");
    app.add_option("--calc", calc, "The vendaro-calc to measure");
    CLI11_PARSE(app, argc, argv);

    std::string pattern =
        (std::filesystem::temp_directory_path() / "vendaro-batch-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "mkdtemp in %s: %s\n", std::filesystem::temp_directory_path().c_str(),
                     std::strerror(errno));
        return 1;
    }
    const std::filesystem::path folder = pattern;
    int status = 0;
    try {
        std::printf("%10s %12s %12s %14s %10s %12s\n", "rows", "calc s", "wc -l s", "rows/s",
                    "calc/wc", "peak KiB");
        for (std::uint64_t rows = 1000; rows <= maxRows; rows *= 10) {
            const std::filesystem::path list = folder / ("jobs-" + std::to_string(rows) + ".csv");
            WriteJobs(list, rows);
            std::vector<double> calcSeconds, wcSeconds, peaks;
            std::vector<std::string> calcArgs = {calc, "--batch", list.string()};
            if (json)
                calcArgs.push_back("--json");
            for (int run = 0; run < runs; ++run) {
                const ChildRun wc = Spawn({"/usr/bin/wc", "-l", list.string()});
                const ChildRun answer = Spawn(calcArgs);
                if (wc.status != 0 || answer.status > 1)
                    throw std::runtime_error("a run failed: wc " + std::to_string(wc.status) +
                                             ", vendaro-calc " + std::to_string(answer.status));
                wcSeconds.push_back(wc.seconds);
                calcSeconds.push_back(answer.seconds);
                peaks.push_back(static_cast<double>(answer.peakKiB));
            }
            const double calcMedian = Median(calcSeconds);
            const double wcMedian = Median(wcSeconds);
            std::printf("%10llu %12.4f %12.4f %14.0f %10.1f %12.0f\n",
                        static_cast<unsigned long long>(rows), calcMedian, wcMedian,
                        static_cast<double>(rows) / calcMedian, calcMedian / wcMedian,
                        Median(peaks));
            std::filesystem::remove(list);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vendaro_batch_bench: %s\n", error.what());
        status = 1;
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return status;
}
