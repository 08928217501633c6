// Hostile texts in the input boxes: a megabyte pasted into any of them gives its one
// message at once, full boxes of valid text still calculate, and nothing the user pastes
// is changed behind the user's back.

#include "RandomUseSupport.h"

#include <algorithm>

using namespace robust;

namespace {

constexpr qsizetype Megabyte = 1 << 20;
constexpr int Runs = 3; // each press on a box holding a megabyte costs Qt a relayout of it
// "At once", with room for a loaded machine; the sanitizers make every step several times
// slower, so their build gets a wider bound.
#if defined(__SANITIZE_ADDRESS__)
constexpr double BoundMs = 250;
#else
constexpr double BoundMs = 50;
#endif

const QString Title = QStringLiteral("Vendaro 1.2");
const QStringList Placeholders{QStringLiteral("не расcчитано"), QStringLiteral("не раcсчитано"),
                               QStringLiteral("не расcчитано"), QStringLiteral("не расcчитано")};
const QStringList WorkedA3{"24 шт.", "20 шт.", "4 (96 шт.)", "4 шт."};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Clicks into `edit` and pastes `text` over all of it.
void PasteOver(QLineEdit* edit, const QString& text) {
    ClickAt(edit);
    PressKey(Qt::Key_A, Qt::ControlModifier);
    Paste(text);
    Settle();
}

// A text as its UTF-16 code units, for messages about invisible characters.
QString Units(const QString& text) {
    QStringList units;
    for (QChar c : text)
        units << QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return units.join(QLatin1Char(' '));
}

QLineEdit* Box(int index) {
    return InputBoxes()[static_cast<size_t>(index)];
}

} // namespace

class HostileInputTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SilenceOffscreenNoise(); }
    void init() { StartProgram(); }
    void cleanup() { EndProgram(); }

    void megabyteGivesItsMessageAtOnce_data() {
        QTest::addColumn<int>("box"); // width, height, horizontal, vertical margin, run
        QTest::addColumn<QString>("huge");
        QTest::addColumn<QString>("small"); // a short text with the same message
        QTest::addColumn<QString>("message");
        QTest::newRow("digits in the width") << 0 << QString(Megabyte, QLatin1Char('9')) << "9O"
                                             << "Неправильный ввод (ширина, мм).";
        QTest::newRow("zeros in the width") << 0 << QString(Megabyte, QLatin1Char('0')) << "0"
                                            << "Ширина не должна равняться нулю.";
        QTest::newRow("Cyrillic in the height") << 1 << QString(Megabyte, QChar(0x0416)) << "Ж"
                                                << "Неправильный ввод (высота, мм).";
        QTest::newRow("zeros in the height") << 1 << QString(Megabyte, QLatin1Char('0')) << "-0"
                                             << "Высота не должна равняться нулю.";
        QTest::newRow("spaces in the horizontal margin")
            << 2 << QString(Megabyte, QLatin1Char(' ')) << " "
            << "Неправильный ввод (горизонтальное поле, мм).";
        QTest::newRow("hexadecimal digits in the vertical margin")
            << 3 << QLatin1Char('$') + QString(Megabyte - 1, QLatin1Char('F')) << "$"
            << "Неправильный ввод (вертикальное поле, мм).";
        QTest::newRow("emoji and tabs in the run")
            << 4 << QStringLiteral("😀\t-").repeated(Megabyte / 4) << "\t1"
            << "Неправильный ввод (всего).";
        QTest::newRow("signs in the run") << 4 << QString(Megabyte, QLatin1Char('-')) << "--1"
                                          << "Неправильный ввод (всего).";
    }

    // The short text's runs, right after, are the baseline of the same machine load.
    void megabyteGivesItsMessageAtOnce() {
        QFETCH(int, box);
        QFETCH(QString, huge);
        QFETCH(QString, small);
        QFETCH(QString, message);
        QLineEdit* edit = Box(box);
        BoxAnswerer answerer;
        answerer.whileOpen = [] {
            // Clicks behind the box must not start a second calculation.
            ClickAt(fmMain->bbCalc);
            ClickAt(fmMain->bbCalc);
        };
        std::vector<double> hugeMs, smallMs, hugePressMs;
        QWindow* window = fmMain->windowHandle();
        const QPoint calc = fmMain->bbCalc->geometry().center();
        QElapsedTimer clock;
        for (const bool isHuge : {true, false}) {
            PasteOver(edit, isHuge ? huge : small);
            if (isHuge) // the box sets no length limit: it holds the whole paste
                QVERIFY(edit->text() == huge);
            for (int run = 0; run < Runs; ++run) {
                // The press takes the focus from the input box; the release calculates.
                clock.start();
                QTest::mousePress(window, Qt::LeftButton, {}, calc);
                if (isHuge)
                    hugePressMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
                const auto seen =
                    answerer.Run([&] { QTest::mouseRelease(window, Qt::LeftButton, {}, calc); });
                QCOMPARE(int(seen.size()), 1);
                QCOMPARE(seen[0].title, Title);
                QCOMPARE(seen[0].text, message);
                QCOMPARE(seen[0].openBoxes, 1);
                QVERIFY(seen[0].becameActive);
                QVERIFY(seen[0].closedByAnswer);
                (isHuge ? hugeMs : smallMs).push_back(seen[0].shownAtMs);
                Settle();
                QCOMPARE(OpenMessageBoxes(), 0);
                QCOMPARE(ResultTexts(), Placeholders);
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
                QCOMPARE(edit->selectedText().size(), edit->text().size());
            }
        }
        const double hugeMedian = Median(hugeMs);
        const double smallMedian = Median(smallMs);
        qInfo("calculation to message shown: median %.3f ms with the pasted megabyte (the box "
              "holds %d characters), %.3f ms with \"%s\", ratio %.2f; the press before it, "
              "which takes the focus from the full box, median %.1f ms",
              hugeMedian, int(huge.size()), smallMedian, qPrintable(small),
              hugeMedian / smallMedian, Median(hugePressMs));
        QVERIFY2(hugeMedian < BoundMs, qPrintable(QStringLiteral("median %1 ms").arg(hugeMedian)));
    }

    // Every input pasted full: each click gives the one message of the first fault in the
    // calculation's order, and correcting the faults one by one walks through them.
    void megabytesInAllInputsGiveOneMessageAtATime() {
        for (int i = 0; i < 5; ++i)
            PasteOver(Box(i), QString(Megabyte, QChar(0x0416)));
        const QStringList messages{
            "Неправильный ввод (ширина, мм).", "Неправильный ввод (высота, мм).",
            "Неправильный ввод (горизонтальное поле, мм).",
            "Неправильный ввод (вертикальное поле, мм).", "Неправильный ввод (всего)."};
        const QStringList fixes{"90", "50", "4", "4", "100"};
        BoxAnswerer answerer;
        for (int i = 0; i < 5; ++i) {
            const auto seen = answerer.Run([] { ClickAt(fmMain->bbCalc); });
            QCOMPARE(int(seen.size()), 1);
            QCOMPARE(seen[0].text, messages[i]);
            QCOMPARE(seen[0].openBoxes, 1);
            Settle();
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Box(i)));
            QCOMPARE(Box(i)->selectedText().size(), Megabyte);
            TypeText(fixes[i]); // over the selection the message left
            QCOMPARE(Box(i)->text(), fixes[i]);
        }
        const auto seen = answerer.Run([] { ClickAt(fmMain->bbCalc); });
        QCOMPARE(int(seen.size()), 0);
        QCOMPARE(ResultTexts(), WorkedA3);
    }

    // Boxes filled to the last character with texts that read as the defaults still
    // calculate the defaults' results, and at once.
    void fullBoxesOfValidTextCalculate() {
        const QStringList tails{"90", "50", "4", "4", "100"};
        for (int i = 0; i < 5; ++i) {
            const qsizetype padding = Megabyte - tails[i].size();
            const QChar pad = i % 2 == 0 ? QLatin1Char(' ') : QLatin1Char('0');
            PasteOver(Box(i), QString(padding, pad) + tails[i]);
            QCOMPARE(Box(i)->text().size(), Megabyte);
        }
        std::vector<double> fullMs, defaultMs;
        QElapsedTimer clock;
        QWindow* window = fmMain->windowHandle();
        const QPoint calc = fmMain->bbCalc->geometry().center();
        for (int run = 0; run < Runs; ++run) {
            // The press is the toolkit's (it takes the focus from a full box); the release
            // calculates.
            QTest::mousePress(window, Qt::LeftButton, {}, calc);
            clock.start();
            const auto seen =
                BoxAnswerer().Run([&] { QTest::mouseRelease(window, Qt::LeftButton, {}, calc); });
            fullMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
            QCOMPARE(int(seen.size()), 0);
            QCOMPARE(ResultTexts(), WorkedA3);
        }
        const QStringList full{fmMain->edInWidth->text(), fmMain->edInHeigth->text(),
                               fmMain->edInHorizField->text(), fmMain->edInVertField->text(),
                               fmMain->edInTiraj->text()};
        ClickAt(fmMain->bbReset);
        for (int run = 0; run < Runs; ++run) {
            clock.start();
            ClickAt(fmMain->bbCalc);
            defaultMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
            QCOMPARE(ResultTexts(), WorkedA3);
        }
        qInfo("release of the click to results: median %.2f ms with five full boxes, %.2f ms with "
              "the "
              "defaults; ratio %.2f",
              Median(fullMs), Median(defaultMs), Median(fullMs) / Median(defaultMs));
        QVERIFY(Median(fullMs) < BoundMs);
        QCOMPARE(Calculate(0, full).results, std::optional<QStringList>(WorkedA3));
    }

    // A pick in the format list changes the format display only: an input text that the
    // user pasted stays as it is, character for character, and so does what it calculates.
    void formatPickLeavesPastedTextsAlone_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("kept"); // what the box holds of the paste
        const QString bom(QChar(0xFEFF));    // zero width no-break space
        QTest::newRow("leading U+FEFF in the width") << 0 << bom + "90" << qsizetype(3);
        QTest::newRow("leading U+FEFF in the run") << 4 << bom + "100" << qsizetype(4);
        QTest::newRow("U+FEFF inside the height") << 1 << "5" + bom + "0" << qsizetype(3);
        // Half a surrogate pair has no UTF-8 form of its own.
        QTest::newRow("half an emoji at the end of a margin")
            << 2 << QString(32766, QLatin1Char('4')) + QChar(0xD83D) << qsizetype(32767);
    }

    void formatPickLeavesPastedTextsAlone() {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(qsizetype, kept);
        QLineEdit* edit = Box(box);
        PasteOver(edit, text);
        const QString shown = edit->text();
        QCOMPARE(shown, text.left(kept));
        const Expected before =
            Calculate(0, {fmMain->edInWidth->text(), fmMain->edInHeigth->text(),
                          fmMain->edInHorizField->text(), fmMain->edInVertField->text(),
                          fmMain->edInTiraj->text()});
        QVERIFY(!before.results); // the text is no number
        for (const int index : {1, 0}) {
            ClickAt(fmMain->cbInFormat);
            QAbstractItemView* view = fmMain->cbInFormat->view();
            ClickAt(view->viewport(),
                    view->visualRect(fmMain->cbInFormat->model()->index(index, 0)).center());
            Settle();
            QCOMPARE(fmMain->cbInFormat->currentIndex(), index);
            QVERIFY2(edit->text() == shown,
                     qPrintable(QStringLiteral("%1 held %2 ending %3, now %4 ending %5")
                                    .arg(edit->objectName())
                                    .arg(shown.size())
                                    .arg(Units(shown.right(4)))
                                    .arg(edit->text().size())
                                    .arg(Units(edit->text().right(4)))));
        }
        const auto seen = BoxAnswerer().Run([] { ClickAt(fmMain->bbCalc); });
        QCOMPARE(int(seen.size()), 1);
        QCOMPARE(seen[0].text, before.message);
    }
};

VENDARO_UI_TEST_MAIN(HostileInputTest)
#include "HostileInputTest.moc"
