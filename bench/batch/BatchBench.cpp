// Job-list throughput of vendaro-calc: generated lists of 10^3 to 10^6 jobs, each answered
// by `vendaro-calc --batch FILE` into /dev/null, against mawk computing the same answer with
// reference.awk (beside this file; its answer is first compared with the calculator's byte for
// byte) and against `wc -l FILE`, all on the same file in the same run (interleaved, so all see
// the same machine load). Prints the medians of the wall times, rows per second, how many
// times mawk's time the calculator's is, the ratio against wc, and the peak memory of the
// calculator, whose flatness across the sizes is the point of reading the list as a stream.
// The same list is also answered with --plan (every job planned on its sheet), in the same
// interleaved runs: its rows per second, its time against the batch without the plan, its peak
// memory, and how many plans the search could not prove the best within its work limit.
// With --baseline, another build of the calculator (an earlier one, say) answers the same
// lists in the same interleaved runs, without and with --plan, and each line ends with the
// times against it.
//
//   build/release/bench/batch/vendaro_batch_bench [--runs N] [--max-rows N] [--json]
//       [--baseline OTHER_VENDARO_CALC]

#include "Process.h"
#include "Statistics.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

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

namespace {

using bench::Median;

struct ChildRun {
    double seconds = 0;
    long peakKiB = 0;
    int status = -1;
};

// Starts argv[0] with standard output on /dev/null (or the file output) and waits for it; the
// child's own peak resident set comes from wait4.
ChildRun Spawn(const std::vector<std::string>& args, const std::string& output = "/dev/null") {
    static const std::vector<std::string> environment = bench::OwnEnvironment();
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = bench::Spawn(
        args, environment, bench::Output{output, /*append=*/false, /*errorsAndInput=*/false});
    const bench::Ended ended = bench::WaitFor(pid);
    ChildRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKiB = ended.peakKiB;
    run.status = ended.status;
    return run;
}

// How often text stands in the file, read a block at a time.
std::size_t CountIn(const std::filesystem::path& path, const std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::string window;
    static std::vector<char> block(1 << 20); // once: the same for every list measured
    std::size_t count = 0;
    while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
        window.append(block.data(), static_cast<std::size_t>(in.gcount()));
        std::size_t at = 0;
        for (; (at = window.find(text, at)) != std::string::npos; at += text.size())
            ++count;
        // What could be the start of the text stays for the next block.
        window.erase(0, window.size() > text.size() ? window.size() - text.size() + 1 : 0);
    }
    return count;
}

// A job list of `rows` jobs like a print shop's: both formats and two press sheets, layouts
// from business cards to posters, runs up to 10^5; 1.3 % of the jobs get a message (a layout
// that fits no sheet).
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
    std::string mawk = "/usr/bin/mawk";
    std::string script = VENDARO_REFERENCE_AWK;
    std::string baseline;
    CLI::App app{"Job-list throughput and peak memory of vendaro-calc against mawk and wc -l, "
                 "without and with --plan"};
    app.add_option("--runs", runs, "Runs of each program per size (median reported)")
        ->check(CLI::PositiveNumber);
    app.add_option("--max-rows", maxRows, "Largest list; sizes go up from 10^3 by tens")
        ->check(CLI::Range(std::uint64_t{1000}, std::uint64_t{100000000}));
    app.add_flag("--json", json, "Answer as JSON Lines instead of CSV");
    app.add_option("--calc", calc, "The vendaro-calc to measure");
    app.add_option("--mawk", mawk, "The mawk to measure it against");
    app.add_option("--baseline", baseline,
                   "Another vendaro-calc to measure in the same runs (time against it)");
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
        if (access(mawk.c_str(), X_OK) != 0)
            throw std::runtime_error(mawk + " is missing (Debian package mawk)");
        std::printf("%10s %10s %10s %10s %12s %10s %9s %9s %10s | %10s %12s %10s %9s %9s", "rows",
                    "calc s", "mawk s", "wc -l s", "rows/s", "x mawk", "calc/wc", "peak KiB",
                    "messages", "plan s", "plan rows/s", "plan/calc", "peak KiB", "unproved");
        if (!baseline.empty())
            std::printf(" | %10s %10s %10s %10s", "base s", "calc/base", "base plan", "plan/base");
        std::printf("\n");
        for (std::uint64_t rows = 1000; rows <= maxRows; rows *= 10) {
            const std::filesystem::path list = folder / ("jobs-" + std::to_string(rows) + ".csv");
            WriteJobs(list, rows);
            std::vector<double> calcSeconds, mawkSeconds, wcSeconds, peaks, planSeconds, planPeaks;
            std::vector<double> baseSeconds, basePlanSeconds;
            std::vector<std::string> calcArgs = {calc, "--batch", list.string()};
            if (json)
                calcArgs.push_back("--json");
            std::vector<std::string> planArgs = calcArgs;
            planArgs.push_back("--plan");
            const std::vector<std::string> mawkArgs = {mawk, "-f", script, list.string()};
            std::vector<std::string> baseArgs = calcArgs;
            baseArgs[0] = baseline;
            std::vector<std::string> basePlanArgs = planArgs;
            basePlanArgs[0] = baseline;

            // The two answers first: the same bytes, or the comparison means nothing.
            const std::filesystem::path calcAnswer = folder / "calc.csv";
            const std::filesystem::path mawkAnswer = folder / "mawk.csv";
            Spawn(calcArgs, calcAnswer.string());
            Spawn(mawkArgs, mawkAnswer.string());
            // Compared and counted a block at a time: a child started from this process counts
            // the memory the process holds into its own peak.
            if (!json &&
                Spawn({"/usr/bin/cmp", "-s", calcAnswer.string(), mawkAnswer.string()}).status != 0)
                throw std::runtime_error("mawk's answer differs from vendaro-calc's: compare " +
                                         calcAnswer.string() + " with " + mawkAnswer.string());
            const std::size_t messages = CountIn(calcAnswer, "шт. на листе");
            std::filesystem::remove(calcAnswer);
            std::filesystem::remove(mawkAnswer);
            // The plans the search left unproved, counted in the JSON answer.
            const std::filesystem::path planAnswer = folder / "plan.jsonl";
            Spawn({calc, "--batch", list.string(), "--plan", "--json"}, planAnswer.string());
            const std::size_t unproved = CountIn(planAnswer, "\"plan_proved\":false");
            std::filesystem::remove(planAnswer);

            for (int run = 0; run < runs; ++run) {
                const ChildRun wc = Spawn({"/usr/bin/wc", "-l", list.string()});
                const ChildRun calcRun = Spawn(calcArgs);
                const ChildRun mawkRun = Spawn(mawkArgs);
                const ChildRun planRun = Spawn(planArgs);
                if (wc.status != 0 || calcRun.status > 1 || mawkRun.status != 0 ||
                    planRun.status > 1)
                    throw std::runtime_error("a run failed: wc " + std::to_string(wc.status) +
                                             ", vendaro-calc " + std::to_string(calcRun.status) +
                                             ", mawk " + std::to_string(mawkRun.status) +
                                             ", vendaro-calc --plan " +
                                             std::to_string(planRun.status));
                wcSeconds.push_back(wc.seconds);
                calcSeconds.push_back(calcRun.seconds);
                mawkSeconds.push_back(mawkRun.seconds);
                peaks.push_back(static_cast<double>(calcRun.peakKiB));
                planSeconds.push_back(planRun.seconds);
                planPeaks.push_back(static_cast<double>(planRun.peakKiB));
                if (baseline.empty())
                    continue;
                const ChildRun baseRun = Spawn(baseArgs);
                const ChildRun basePlanRun = Spawn(basePlanArgs);
                if (baseRun.status > 1 || basePlanRun.status > 1)
                    throw std::runtime_error("the baseline failed: " +
                                             std::to_string(baseRun.status) + ", with --plan " +
                                             std::to_string(basePlanRun.status));
                baseSeconds.push_back(baseRun.seconds);
                basePlanSeconds.push_back(basePlanRun.seconds);
            }
            const double calcMedian = Median(calcSeconds);
            const double mawkMedian = Median(mawkSeconds);
            const double wcMedian = Median(wcSeconds);
            const double planMedian = Median(planSeconds);
            std::printf("%10llu %10.4f %10.4f %10.4f %12.0f %10.1f %9.1f %9.0f %9.1f%% | %10.4f "
                        "%12.0f %10.1f %9.0f %9zu",
                        static_cast<unsigned long long>(rows), calcMedian, mawkMedian, wcMedian,
                        static_cast<double>(rows) / calcMedian, mawkMedian / calcMedian,
                        calcMedian / wcMedian, Median(peaks),
                        100.0 * static_cast<double>(messages) / static_cast<double>(rows),
                        planMedian, static_cast<double>(rows) / planMedian, planMedian / calcMedian,
                        Median(planPeaks), unproved);
            if (!baseline.empty())
                std::printf(" | %10.4f %10.3f %10.4f %10.3f", Median(baseSeconds),
                            calcMedian / Median(baseSeconds), Median(basePlanSeconds),
                            planMedian / Median(basePlanSeconds));
            std::printf("\n");
            std::fflush(stdout);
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
