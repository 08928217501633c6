/*
 * Tests what surrounds the forms: the wording and size of message boxes, the reporting of errors,
 * the creation of forms and the program title. An exception thrown in an event or a button handler
 * has to end as one message box, with its text closed by a full stop and the program still usable.
 * BoxAnswerer runs an action and returns the boxes that appeared meanwhile. Tests that need the
 * main window start the program themselves, but cleanup ends it after every test, so EndProgram is
 * also called when nothing was started.
 */
#include "UiTestSupport.h"

#include "Form.h"
#include "Application.h"
#include "Texts.h"
#include "UiTexts.h"

#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>

#include <stdexcept>

using namespace uitest;

namespace {

// An object whose handling of one event fails, as a faulty handler would.
class FailingObject : public QObject {
public:
    // Only QEvent::User fails. Other events go to QObject as usual, so the error comes exactly
    // when the test posts that event.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User)
            throw std::runtime_error("Сбой обработчика");
        return QObject::event(event);
    }
};

// Fails in its creation step, after the object itself has been constructed.
class FailingForm : public TForm {
public:
    void FormCreate() override { throw std::runtime_error("creation failed"); }
};

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { EndProgram(); }

    // Qt Test pairs this function with the test of the same name without _data and runs that test
    // once per row. The rows cover both sides of the rule: letters of two alphabets and a digit
    // gain a stop, while punctuation, a bracket and an empty text stay as they are.
    void fullStopIsAddedAfterLettersAndDigitsOnly_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("report");
        QTest::newRow("letter") << "Ошибка"
                                << "Ошибка.";
        QTest::newRow("latin letter") << "Access violation"
                                      << "Access violation.";
        QTest::newRow("digit") << "Код 5"
                               << "Код 5.";
        QTest::newRow("full stop") << "Готово."
                                   << "Готово.";
        QTest::newRow("exclamation") << "Стоп!"
                                     << "Стоп!";
        QTest::newRow("comma") << "a,"
                               << "a,";
        QTest::newRow("bracket") << "(x)"
                                 << "(x)";
        QTest::newRow("empty") << ""
                               << "";
    }
    void fullStopIsAddedAfterLettersAndDigitsOnly() {
        QFETCH(QString, message);
        QFETCH(QString, report);
        // The rule is the window layer's; it sees the text in UTF-8, as the program hands it.
        QCOMPARE(QString::fromStdString(vendaro::app::WithFullStop(message.toStdString())), report);
    }

    // A message that fits in half the screen's width stays on one line, and every box is
    // wide enough for its whole caption.
    void messageBoxesFitTheirTextOnOneLineAndTheirCaption_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("icon");
        for (std::string_view message :
             {vendaro::texts::BadWidth, vendaro::texts::BadHeight, vendaro::texts::BadHorizField,
              vendaro::texts::BadVertField, vendaro::texts::ZeroWidth, vendaro::texts::ZeroHeight,
              vendaro::texts::BadTiraj, vendaro::texts::NoCopyPerSheet}) {
            // The length is passed along because a string_view does not promise a terminating NUL.
            const QString text = QString::fromUtf8(message.data(), qsizetype(message.size()));
            QTest::newRow(qPrintable(text)) << text << false;
        }
        QTest::newRow("error report") << QStringLiteral("Сбой обработчика.") << true;
        // With so short a text it is the caption that decides how wide the box must be.
        QTest::newRow("one letter") << QStringLiteral("x") << false;
    }

    void messageBoxesFitTheirTextOnOneLineAndTheirCaption() {
        QFETCH(QString, text);
        QFETCH(bool, icon);
        TMessageDialog box(QStringLiteral("Vendaro 1.2"), text,
                           icon ? TMessageDialog::Icon::Stop : TMessageDialog::Icon::None, nullptr);
        // Shown without waiting for an answer, so the test can measure the box while it is open.
        box.show();
        auto* label = box.findChild<QLabel*>(QStringLiteral("text"));
        QVERIFY(label);
        // Laid out at the label's own width, the text takes one line.
        const QFontMetrics metrics = label->fontMetrics();
        // The rectangle fixes only the width, so the text wraps as it would in the label. The
        // whole division then counts lines: with a spacing of 17, a height of 17 gives 1 and 34
        // gives 2.
        QCOMPARE(
            metrics.boundingRect(QRect(0, 0, label->width(), 0), Qt::TextWordWrap, text).height() /
                metrics.lineSpacing(),
            1);
        // The caption is measured in bold, which is normally the wider form, with 40 pixels to
        // spare beyond it.
        QFont caption = box.font();
        caption.setBold(true);
        QVERIFY(box.width() > QFontMetrics(caption).horizontalAdvance(box.windowTitle()) + 40);
        const QRect screen = box.screen()->geometry();
        // Halving both centres lets some differences of one pixel from rounding pass: 958 and 959
        // both give 479.
        QCOMPARE(box.frameGeometry().center().x() / 2, screen.center().x() / 2);
        QCOMPARE(box.frameGeometry().center().y() / 2, screen.center().y() / 2);
    }

    void aMessageWiderThanHalfTheScreenWrapsThere() {
        // 18 characters repeated 40 times make 720, meant to be far too long for one line in half
        // a screen.
        const QString text = QStringLiteral("Неправильный ввод ").repeated(40);
        TMessageDialog box(QStringLiteral("Vendaro 1.2"), text, TMessageDialog::Icon::None,
                           nullptr);
        box.show();
        auto* label = box.findChild<QLabel*>(QStringLiteral("text"));
        QVERIFY(label->width() <= box.screen()->geometry().width() / 2);
        QVERIFY(label->wordWrap());
        // A label of at least two line heights shows that the box grew with the wrapped text
        // instead of cutting it off.
        QVERIFY(label->height() >= 2 * label->fontMetrics().lineSpacing());
    }

    void anErrorThatEscapesAnEventIsReportedAndTheProgramGoesOn() {
        StartProgram();
        FailingObject failing;
        const auto seen = BoxAnswerer().Run([&] {
            // The event is posted, not sent, so it is delivered by the event loop during the wait
            // below. Sent directly, the exception would come out in this function instead. The
            // queue takes ownership of the event.
            QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
            QTest::qWait(50);
        });
        // A failed comparison leaves the test, so the box is indexed only when there is exactly
        // one.
        QCOMPARE(int(seen.size()), 1);
        QCOMPARE(seen[0].title, Title);
        QCOMPARE(seen[0].text, QStringLiteral("Сбой обработчика."));
        QVERIFY(seen[0].hasIcon);
        // An ordinary calculation afterwards shows that the program still works after the error.
        QTest::mouseClick(fmMain->bbCalc, Qt::LeftButton);
        QCOMPARE(fmMain->lbOutNumForPrtret->text(), QStringLiteral("24 шт."));
    }

    void anErrorInAButtonHandlerIsReportedAndWhatItChangedRemains() {
        StartProgram();
        // Slots run in the order they were connected, so this handler follows those the button
        // already has. Guarded wraps it because an exception must not pass through Qt's signal
        // call. The text is set before the throw, and the 7 checked below shows that nothing is
        // rolled back.
        QObject::connect(fmMain->bbReset, &QPushButton::clicked, fmMain, Guarded([] {
                             fmMain->edInTiraj->setText(QStringLiteral("7"));
                             throw std::logic_error("Нет данных");
                         }));
        const auto seen =
            BoxAnswerer().Run([] { QTest::mouseClick(fmMain->bbReset, Qt::LeftButton); });
        QCOMPARE(int(seen.size()), 1);
        QCOMPARE(seen[0].text, QStringLiteral("Нет данных."));
        QCOMPARE(fmMain->edInTiraj->text(), QStringLiteral("7"));
        QVERIFY(fmMain->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(fmMain));
    }

    void createFormFillsTheReferenceBeforeTheCreationStepAndClearsItOnFailure() {
        StartProgram(); // the main window's creation step reads fmMain: it was filled
        QCOMPARE(App()->MainForm(), static_cast<TForm*>(fmMain));
        // A value that is neither null nor a real form, and is never dereferenced. Starting from
        // null, the check below could not tell a cleared reference from an untouched one.
        FailingForm* failing = reinterpret_cast<FailingForm*>(0x1);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, App()->CreateForm(failing));
        QCOMPARE(failing, nullptr);
        // A form that failed to be created must not take the place of the main form.
        QCOMPARE(App()->MainForm(), static_cast<TForm*>(fmMain));
    }

    void startUpTitleNeverShowsTheExecutableName() {
        // Set before start-up, so the title found afterwards can only come from the start-up
        // itself.
        App()->SetTitle(QStringLiteral("stale"));
        StartProgram();
        QCOMPARE(App()->Title(), Title);
        QCOMPARE(fmMain->windowTitle(), App()->Title());
        QVERIFY(QApplication::applicationDisplayName() != App()->Title());
    }
};

VENDARO_UI_TEST_MAIN(ApplicationTest)
#include "ApplicationTest.moc"

using namespace vendaro::qt;
