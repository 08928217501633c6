// Click to answer: the time from the release of the mouse button on "Считать макет" until
// the result labels have been repainted (and the window's new content handed to the
// platform), measured inside the program over many clicks. The inputs alternate between
// two layouts with different results, so every click really changes the labels.
//
//   vendaro_click_bench [--clicks N] [--warmup N] [--csv FILE]
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise (for example xcb
// under `vendaro_startup_bench --with-x -- ...`).

#include "Application.h"
#include "BenchOptions.h"
#include "Statistics.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Vendaro.h"
#include "WindowProgram.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace vendaro::qt;

using bench::Quantile;
using bench::WindowProgram;

namespace {

// Notes each paint of the label it watches.
class PaintSpy : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

struct Layout {
    QString width, height, run;
};

} // namespace

int main(int argc, char** argv) {
    int clicks = 1000;
    int warmup = 50;
    std::string csvPath;
    CLI::App options{"Click to answer: release on \"Считать макет\" to the repainted results"};
    options.add_option("--clicks", clicks, "Measured clicks")
        ->check(CLI::Range(1, 10000000))
        ->capture_default_str();
    options.add_option("--warmup", warmup, "Clicks before measuring, not counted")
        ->check(CLI::Range(0, 10000000))
        ->capture_default_str();
    options.add_option("--csv", csvPath, "Every measured click, one line each");
    if (const auto status = bench::ParseOptions(options, argc, argv))
        return *status;

    WindowProgram program(argv);
    if (!program.Show()) {
        std::fprintf(stderr, "vendaro_click_bench: the main window was never shown\n");
        return 1;
    }
    QTest::qWait(50);

    PaintSpy spy;
    fmMain->lbOutNumForPrtret->installEventFilter(&spy);

    const Layout layouts[2] = {
        {QStringLiteral("90"), QStringLiteral("50"), QStringLiteral("100")},
        {QStringLiteral("60"), QStringLiteral("40"), QStringLiteral("1000")}};
    QElapsedTimer clock;
    clock.start();
    std::vector<double> answer, handler; // milliseconds
    QString lastText = fmMain->lbOutNumForPrtret->text();

    for (int click = -warmup; click < clicks; ++click) {
        const Layout& layout = layouts[(click + warmup) % 2];
        fmMain->edInWidth->setText(layout.width);
        fmMain->edInHeigth->setText(layout.height);
        fmMain->edInTiraj->setText(layout.run);
        QTest::mousePress(fmMain->bbCalc, Qt::LeftButton);
        QCoreApplication::processEvents(); // the inputs and the pressed button are drawn
        const int paintsBefore = spy.paints;

        const qint64 start = clock.nsecsElapsed();
        QTest::mouseRelease(fmMain->bbCalc, Qt::LeftButton);
        const qint64 handled = clock.nsecsElapsed();
        while (spy.paints == paintsBefore) {
            QCoreApplication::processEvents(); // returns once the whole repaint is flushed
            if (clock.nsecsElapsed() - start > 2'000'000'000) {
                std::fprintf(stderr, "vendaro_click_bench: the results were never repainted\n");
                return 1;
            }
        }
        const qint64 end = clock.nsecsElapsed();

        const QString text = fmMain->lbOutNumForPrtret->text();
        if (text == lastText || QApplication::activeModalWidget()) {
            std::fprintf(stderr, "vendaro_click_bench: the click did not change the results (%s)\n",
                         qPrintable(text));
            return 1;
        }
        lastText = text;
        if (click >= 0) {
            answer.push_back(static_cast<double>(end - start) / 1e6);
            handler.push_back(static_cast<double>(handled - start) / 1e6);
        }
    }

    if (!csvPath.empty()) {
        if (std::FILE* csv = std::fopen(csvPath.c_str(), "w")) {
            std::fprintf(csv, "click,answer_ms,handler_ms\n");
            for (size_t i = 0; i < answer.size(); ++i)
                std::fprintf(csv, "%zu,%.4f,%.4f\n", i, answer[i], handler[i]);
            std::fclose(csv);
        }
    }

    std::printf("Click to answer on the %s platform, %d clicks (after %d not counted)\n",
                qPrintable(QGuiApplication::platformName()), clicks, warmup);
    std::printf("                        median        Q1        Q3       p90       max\n");
    for (const auto& [name, values] :
         {std::pair{"release to repainted", &answer}, std::pair{"  of it the handler", &handler}})
        std::printf("  %-20s %9.3f %9.3f %9.3f %9.3f %9.3f  ms\n", name, Quantile(*values, 0.5),
                    Quantile(*values, 0.25), Quantile(*values, 0.75), Quantile(*values, 0.9),
                    *std::max_element(values->begin(), values->end()));
    const double median = Quantile(answer, 0.5);
    std::printf("target: click to answer under 2 ms: %s\n", median < 2.0 ? "met" : "NOT met");

    return 0;
}
