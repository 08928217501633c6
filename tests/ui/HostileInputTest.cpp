// Hostile texts in the input boxes: a megabyte pasted into any of them gives its one
// message, full boxes of valid text still calculate, and nothing the user pastes
// is changed behind the user's back.

#include "HostileCases.h"
#include "UiTestSupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QWindow>

using namespace uitest;

namespace {

constexpr int Runs = 3; // each press on a box holding a megabyte costs Qt a relayout of it
// How long a calculation may take before it counts as hung. Its speed is the hostile-input
// benchmark's to measure (bench/ui); this bound only stops a test that would never end.
constexpr double HangBoundMs = 10000;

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
        for (const HostileCase& row : HostileCases())
            QTest::newRow(row.name) << row.box << row.huge << row.small << row.message;
    }

    // The short text gives the same, right after.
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
        QWindow* window = fmMain->windowHandle();
        const QPoint calc = fmMain->bbCalc->geometry().center();
        for (const bool isHuge : {true, false}) {
            PasteOver(edit, isHuge ? huge : small);
            if (isHuge) // the box sets no length limit: it holds the whole paste
                QVERIFY(edit->text() == huge);
            for (int run = 0; run < Runs; ++run) {
                // The press takes the focus from the input box; the release calculates.
                QTest::mousePress(window, Qt::LeftButton, {}, calc);
                const auto seen =
                    answerer.Run([&] { QTest::mouseRelease(window, Qt::LeftButton, {}, calc); });
                QCOMPARE(int(seen.size()), 1);
                QCOMPARE(seen[0].title, Title);
                QCOMPARE(seen[0].text, message);
                QCOMPARE(seen[0].openBoxes, 1);
                QVERIFY(seen[0].becameActive);
                QVERIFY(seen[0].closedByAnswer);
                QVERIFY2(seen[0].shownAtMs < HangBoundMs,
                         qPrintable(QStringLiteral("%1 ms").arg(seen[0].shownAtMs)));
                Settle();
                QCOMPARE(OpenMessageBoxes(), 0);
                QCOMPARE(ResultTexts(), Placeholders);
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
                QCOMPARE(edit->selectedText().size(), edit->text().size());
            }
        }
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
        const QStringList& fixes = DefaultInputs;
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
    // calculate the defaults' results.
    void fullBoxesOfValidTextCalculate() {
        const QStringList full = FullBoxesOfDefaults();
        for (int i = 0; i < 5; ++i) {
            PasteOver(Box(i), full[i]);
            QCOMPARE(Box(i)->text().size(), Megabyte);
        }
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
            QVERIFY(static_cast<double>(clock.elapsed()) < HangBoundMs);
            QCOMPARE(int(seen.size()), 0);
            QCOMPARE(ResultTexts(), WorkedA3);
        }
        QCOMPARE(InputTexts(), full);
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
        const Expected before = Calculate(0, InputTexts());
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

using namespace vendaro::qt;
