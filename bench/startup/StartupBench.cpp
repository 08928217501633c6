// Start-up benchmark of the desktop program against a bare Qt window.
//
// Starts its own X server (Xvfb, XServer.h), then runs the two programs in turn, many
// times, and for each run measures the time to the map, to the first frame and the peak
// memory by watching the X server (DamageWatcher.h). It prints medians and quartiles and
// the ratios of the medians, ours / baseline.
//
//   vendaro_startup_bench [--runs N] [--ours PATH] [--baseline PATH] [options]
//   vendaro_startup_bench [--env NAME=VALUE]... --with-x -- COMMAND [ARGS...]
//
// --with-x runs one command under a fresh X server in exactly the surroundings the
// measured programs get (no session bus, a private runtime folder, nothing of the desktop
// session): scripts/bench-startup.sh runs the click benchmark on the xcb platform that way,
// so that its figures and the start-up figures come from the same kind of display.

#include "BenchOptions.h"
#include "DamageWatcher.h"
#include "Process.h"
#include "Statistics.h"
#include "XServer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

using namespace bench;

namespace {

// What the command line sets, with the defaults for whatever it leaves out. Both paths start empty
// and main fills them in from the benchmark's own folder; a baseline path of exactly "none" makes
// Compare run one side. The labels do more than head the report: they name the log and snapshot
// files and fill the program column of the CSV.
struct Options {
    Program ours{"ours", {}, {}, {}};
    Program baseline{"baseline", {}, {}, {}};
    std::vector<std::string> env; // for both
    int runs = 30;
    int warmup = 2;
    RunLimits limits;
    std::string xvfb = "Xvfb";
    std::string screen = "1280x1024x24";
    std::string csv;
    std::string logDir;
    std::string snapshotDir;
    bool withX = false;
    std::vector<std::string> command; // for --with-x
};

// Takes the folder from the kernel's link to the running executable, so the default paths hold
// whatever the working directory is. An executable in /build/bench/startup makes main's default
// for the program /build/bench/startup/../../ui/vendaro, which is /build/ui/vendaro.
std::string SelfDir() {
    std::vector<char> buffer(4096);
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    // readlink writes no terminating zero, so the string below is built from the returned length.
    // On failure the working directory stands in.
    if (n <= 0)
        return ".";
    std::string path(buffer.data(), static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Binds the options straight to fields of `o`, so `o` must still exist when the command line is
// parsed, and a field keeps its default when its option is not given.
void AddOptions(CLI::App& app, Options& o) {
    const auto count = CLI::Range(0, 1000000);
    // At least one measured run, because Compare reads the last sample of each side; the warm-up
    // count and the two times may be 0.
    app.add_option("--runs", o.runs, "Measured runs of each program")
        ->check(CLI::Range(1, 1000000))
        ->capture_default_str();
    app.add_option("--warmup", o.warmup, "Runs of each before measuring, not counted")
        ->check(count)
        ->capture_default_str();
    app.add_option("--settle-ms", o.limits.settleMs,
                   "Time the window stays up after its first frame")
        ->check(count)
        ->capture_default_str();
    app.add_option("--timeout-ms", o.limits.timeoutMs, "Give up on a run after this long")
        ->check(count)
        ->capture_default_str();
    app.add_option("--ours", o.ours.path,
                   "The program (default: ../../ui/vendaro beside this one)");
    app.add_option("--baseline", o.baseline.path,
                   "The yardstick (default: vendaro_startup_baseline beside this one; none: "
                   "measure the program alone)");
    // One value an occurrence; each option may be given again.
    auto repeatable = [&](const char* name, std::vector<std::string>& into, const char* what) {
        // A vector option of CLI11 goes on taking the values that follow it. Without extra
        // arguments it takes one, so `--env A=1 --env B=2` adds two entries.
        app.add_option(name, into, what)->allow_extra_args(false)->type_name("TEXT");
    };
    repeatable("--ours-arg", o.ours.args, "An argument for the program");
    repeatable("--baseline-arg", o.baseline.args, "An argument for the yardstick");
    app.add_option("--ours-label", o.ours.label, "The program's name in the report");
    app.add_option("--baseline-label", o.baseline.label, "The yardstick's name in the report");
    repeatable("--env", o.env, "NAME=VALUE for both (NAME alone removes it)");
    repeatable("--ours-env", o.ours.env, "NAME=VALUE for the program only");
    repeatable("--baseline-env", o.baseline.env, "NAME=VALUE for the yardstick only");
    app.add_option("--xvfb", o.xvfb, "The X server")->capture_default_str();
    app.add_option("--screen", o.screen, "Its screen, WxHxD")->capture_default_str();
    app.add_option("--csv", o.csv, "Every measured run, one line each");
    app.add_option("--log-dir", o.logDir, "Keep each side's standard output and error there");
    app.add_option("--snapshot", o.snapshotDir,
                   "Keep what each window showed at its first frame (PPM)");
    app.add_flag("--verbose", o.limits.verbose, "Every run and the first drawing into each window");
    // Positional and a vector, so it collects the command with all its arguments; the -- keeps the
    // command's own options from being read as the benchmark's.
    auto* command = app.add_option("command", o.command,
                                   "With --with-x: the command and its "
                                   "arguments, after --");
    // This refuses --with-x without a command; the reverse, a command without --with-x, is checked
    // in main.
    app.add_flag("--with-x", o.withX, "Run COMMAND under a fresh X server instead")->needs(command);
}

// Pulls one figure out of all the samples, in run order, as the doubles that Compare hands to
// Summarise.
template <class Get> std::vector<double> Column(const std::vector<Sample>& samples, Get get) {
    std::vector<double> out;
    for (const Sample& s : samples)
        out.push_back(get(s));
    return out;
}

// The server and the folder are torn down in the reverse order of their declarations, after the
// exit code has been worked out, so the server stops before its folder goes.
int RunWithX(const Options& o) {
    const RuntimeDir runtime;
    XServer x(o.xvfb, o.screen, runtime.Path());
    const Environment env = BaseEnvironment(x, runtime.Path(), o.env);
    const pid_t pid = Spawn(o.command, env.Entries(), std::nullopt);
    TrackChild(Child::Program, pid);
    int status = 0;
    // A signal handler can cut the wait short with EINTR while the command still runs, so the wait
    // is repeated.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Once reaped, the pid may be given to another process, so it must not stay on the list of
    // children to kill.
    TrackChild(Child::Program, 0);
    // The command's own exit code is passed on; an end by a signal follows the shell's convention,
    // so SIGKILL (9) gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Divides all three figures by `scale`: peak RSS comes in KiB and is printed in MiB with a scale
// of 1024, so 51200 prints as 50.00.
void PrintRow(const char* what, const char* unit, const Summary& s, double scale) {
    std::printf("  %-15s %9.2f %9.2f %9.2f  %s\n", what, s.median / scale, s.q1 / scale,
                s.q3 / scale, unit);
}

// Prepares both sides once, runs them in turn against one server and one watcher, then summarises
// each side. Index 0 is ours and 1 the baseline in the arrays here. The declaration order matters:
// the watcher is destroyed before the server it is connected to, and the server before the folder
// that holds its files.
int Compare(const Options& o) {
    const RuntimeDir runtime;
    const std::string& runtimeDir = runtime.Path();
    XServer x(o.xvfb, o.screen, runtimeDir);
    DamageWatcher watcher(x.Display());
    const Environment common = BaseEnvironment(x, runtimeDir, o.env);

    const Program* programs[2] = {&o.ours, &o.baseline};
    const int sides = o.baseline.path == "none" ? 1 : 2; // "none": the program alone
    std::vector<std::string> envs[2];
    std::string logs[2];
    for (int side = 0; side < sides; ++side) {
        // A fresh copy for each side, so that one side's own entries do not reach the other; they
        // are applied after the shared --env entries and win over them.
        Environment env = common;
        for (const std::string& entry : programs[side]->env)
            env.Apply(entry);
        envs[side] = env.Entries();
        if (!o.logDir.empty())
            logs[side] = o.logDir + "/" + programs[side]->label + ".log";
        // Checked for each side before the first run, so a wrong path ends the benchmark at once
        // and not halfway through a series.
        if (access(programs[side]->path.c_str(), X_OK) != 0)
            Fail("no program at " + programs[side]->path);
    }

    std::printf("Start-up benchmark under Xvfb %s (%s), %d runs of each, interleaved, after %d "
                "warm-up runs of each; settle %d ms\n",
                x.Display().c_str(), o.screen.c_str(), o.runs, o.warmup, o.limits.settleMs);
    std::printf("  %s: %s\n  %s: %s\n", o.ours.label.c_str(), o.ours.path.c_str(),
                o.baseline.label.c_str(), o.baseline.path.c_str());
    // Into a pipe or a file stdout is buffered in blocks; the flush shows the header before the
    // long series of runs begins.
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
    // Warm-up runs have negative numbers: with 2 warm-up and 30 measured runs, `run` goes from -2
    // to 29. The low bit alternates below zero as well, so -2 starts with ours, -1 with the
    // baseline and 0 with ours again.
    for (int run = -o.warmup; run < o.runs; ++run) {
        // ABBA order, so that neither side always runs right after the other.
        const int first = (run & 1) ? 1 : 0;
        for (int k = 0; k < sides; ++k) {
            // The second place goes to the side that did not go first; a program measured alone
            // stays side 0 whatever `first` says.
            const int side = sides == 1 ? 0 : k == 0 ? first : 1 - first;
            std::string snapshot;
            // The run number keeps the pictures of one side apart; run -2 of ours is named
            // ours--2.ppm.
            if (!o.snapshotDir.empty())
                snapshot = o.snapshotDir + "/" + programs[side]->label + "-" + std::to_string(run) +
                           ".ppm";
            const Sample s =
                watcher.Run(*programs[side], envs[side], o.limits, logs[side], snapshot);
            // A warm-up run gets the same limits, log and snapshot as a measured one; its figures
            // are dropped here, before the samples, the verbose line and the CSV.
            if (run < 0)
                continue;
            samples[side].push_back(s);
            if (o.limits.verbose)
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
        // The window size in the heading is that of the last run alone; the sizes of single runs
        // are in the CSV.
        const Sample& last = samples[side].back();
        // Runs that had to be killed are counted for the heading, but their figures stay in the
        // medians.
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
    // Below 1 means that ours needs less: medians of 84 ms and 80 ms give 1.05, which misses the
    // first-frame target of 1.00.
    const double frameRatio = frame[0].median / frame[1].median;
    const double mapRatio = map[0].median / map[1].median;
    const double rssRatio = rss[0].median / rss[1].median;
    const double cpuRatio = cpu[0].median / cpu[1].median;
    std::printf("\nratio %s / %s (medians): first frame %.3f, map %.3f, peak RSS %.3f, CPU %.3f\n",
                o.ours.label.c_str(), o.baseline.label.c_str(), frameRatio, mapRatio, rssRatio,
                cpuRatio);
    std::printf("targets: first frame <= 1.00 x: %s; peak RSS <= 1.05 x: %s\n",
                frameRatio <= 1.0 ? "met" : "NOT met", rssRatio <= 1.05 ? "met" : "NOT met");
    // The targets are only reported: the exit code is 0 even when one is not met, so a script has
    // to read the text.
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Comes before any child is started, so that an interrupt finds the handlers in place.
    KillChildrenOnSignals();
    Options o;
    CLI::App app{"Start-up benchmark of the desktop program against a bare Qt window, under a "
                 "private X server"};
    AddOptions(app, o);
    if (const auto status = bench::ParseOptions(app, argc, argv))
        return *status;
    if (!o.withX && !o.command.empty()) {
        std::fprintf(stderr, "vendaro_startup_bench: a command goes with --with-x only\n");
        return 2;
    }
    const std::string dir = SelfDir();
    // Filled in only after the parse, so that a path given on the command line is kept.
    if (o.ours.path.empty())
        o.ours.path = dir + "/../../ui/vendaro";
    if (o.baseline.path.empty())
        o.baseline.path = dir + "/vendaro_startup_baseline";
    try {
        return o.withX ? RunWithX(o) : Compare(o);
    } catch (const std::exception& error) {
        // Unwinding has already run the destructors of the server and the folder by now; this is
        // for a program still tracked when the error came.
        KillChildren();
        std::fprintf(stderr, "vendaro_startup_bench: %s\n", error.what());
        return 1;
    }
}
