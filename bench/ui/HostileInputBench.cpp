// Hostile input against a short one, in the same run: for each hostile paste of the
// window tests (a megabyte in one input box), the time from the release of the click on
// "Считать макет" to the message box on screen, against the same with the short text that
// gives the same message; then five boxes filled to a megabyte with texts that read as the
// defaults, against the defaults themselves, from the release to the results. Prints the
// medians and their ratios, hostile / short.
//
//   vendaro_hostile_input_bench [--runs N]
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "BenchOptions.h"
#include "HostileCases.h"
#include "Statistics.h"
#include "UiTestSupport.h"
#include "WindowProgram.h"

#include <QElapsedTimer>
#include <QWindow>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vendaro::qt;

using namespace uitest;
using bench::Median;
using bench::WindowProgram;

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what);
}

// One click on "Считать макет" as a user gives it: the press takes the focus from the
// input box (the toolkit's work, not timed), the release calculates.
struct Click {
    double messageMs = -1; // release to the message box shown; -1 when none came
    double releaseMs = 0;  // release to the end of its handling, box answered included
};

Click ClickCalc() {
    QWindow* window = fmMain->windowHandle();
    const QPoint calc = fmMain->bbCalc->geometry().center();
    QTest::mousePress(window, Qt::LeftButton, {}, calc);
    Click click;
    QElapsedTimer clock;
    clock.start();
    const auto seen =
        BoxAnswerer().Run([&] { QTest::mouseRelease(window, Qt::LeftButton, {}, calc); });
    click.releaseMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (seen.size() > 1)
        Fail("one click opened " + std::to_string(seen.size()) + " message boxes");
    if (!seen.empty())
        click.messageMs = seen[0].shownAtMs;
    Settle();
    return click;
}

// The release-to-message times of `runs` clicks with `text` in box `box`.
std::vector<double> MessageTimes(const HostileCase& row, const QString& text, int runs) {
    QLineEdit* edit = InputBoxes()[static_cast<size_t>(row.box)];
    PasteOver(edit, text);
    if (edit->text() != text)
        Fail(std::string(row.name) + ": the box does not hold the whole paste");
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const Click click = ClickCalc();
        if (click.messageMs < 0)
            Fail(std::string(row.name) + ": no message");
        times.push_back(click.messageMs);
    }
    return times;
}

std::vector<double> ResultTimes(int runs) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const Click click = ClickCalc();
        if (click.messageMs >= 0 || ResultTexts() != WorkedA3)
            Fail("the defaults' results did not come");
        times.push_back(click.releaseMs);
    }
    return times;
}

void PrintRow(const char* what, const std::vector<double>& hostile,
              const std::vector<double>& baseline) {
    std::printf("  %-42s %10.3f %10.3f %9.1f\n", what, Median(hostile), Median(baseline),
                Median(hostile) / Median(baseline));
}

} // namespace

int main(int argc, char** argv) {
    int runs = 5;
    CLI::App options{"Hostile input against a short input of the same message, in one run"};
    options.add_option("--runs", runs, "Clicks with each text")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    if (const auto status = bench::ParseOptions(options, argc, argv))
        return *status;

    WindowProgram program(argv);
    SilenceOffscreenNoise();
    try {
        if (!program.Show() || !QTest::qWaitForWindowActive(fmMain))
            Fail("the main window never became active");

        std::printf("Hostile input on the %s platform, %d clicks with each text; medians\n",
                    qPrintable(QGuiApplication::platformName()), runs);
        std::printf("  %-42s %10s %10s %9s\n", "release to message shown", "megabyte", "short",
                    "ratio");
        for (const HostileCase& row : HostileCases()) {
            const auto hostile = MessageTimes(row, row.huge, runs);
            const auto baseline = MessageTimes(row, row.small, runs);
            PrintRow(row.name, hostile, baseline);
            PasteOver(InputBoxes()[static_cast<size_t>(row.box)], DefaultInputs[row.box]);
        }

        std::printf("  %-42s %10s %10s %9s\n", "release to results", "full", "defaults", "ratio");
        const QStringList full = FullBoxesOfDefaults();
        for (int i = 0; i < 5; ++i)
            PasteOver(InputBoxes()[static_cast<size_t>(i)], full[i]);
        const auto fullTimes = ResultTimes(runs);
        for (int i = 0; i < 5; ++i)
            PasteOver(InputBoxes()[static_cast<size_t>(i)], DefaultInputs[i]);
        const auto defaultTimes = ResultTimes(runs);
        PrintRow("five boxes of a megabyte each", fullTimes, defaultTimes);
        std::printf("  (times in ms)\n");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vendaro_hostile_input_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
