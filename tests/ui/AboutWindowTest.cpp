/*
 * Opens the About window with the main window's own button and checks its texts, its layout, how
 * it blocks the main window, the ways it can be dismissed and where it appears. Each test runs in
 * a program started just for it and ended afterwards, so the window begins hidden and has not been
 * shown before. Visibility and the enabled state are checked at once after a click, while
 * activation and focus are waited for because the window system changes them later. A test that
 * opens the window twice waits for the main window to become active in between.
 */
#include "UiTestSupport.h"

#include "BuildSettings.h"

#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>

namespace {

// Waits for the About window itself to be the active window (a transient window's
// QWindow counts as active while its parent is, so qWaitForWindowActive cannot tell).
void ShowAbout() {
    // The click returns while the window is still open, so the test can go on working with it.
    QTest::mouseClick(fmMain->bbAbout, Qt::LeftButton);
    // The cast is needed because the comparison macro wants both sides to have the same type, and
    // activeWindow returns a QWidget pointer.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(AboutBox));
}

// A user's next action comes after the main window has the focus back.
void WaitForMainWindowBack() {
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(fmMain));
}

// Finds a label by its object name, for those reached by name and not through a member. The result
// is null if no label has that name, and the callers use it unchecked.
QLabel* AboutLabel(const char* name) {
    return AboutBox->findChild<QLabel*>(name);
}

} // namespace

// Q_OBJECT in a .cpp file needs the generated .moc included after the class. Qt Test runs each
// private slot as a test, with init before it and cleanup after it.
class AboutWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { StartProgram(); }
    void cleanup() { EndProgram(); }

    void isCreatedHiddenWithItsTexts() {
        QVERIFY(!AboutBox->isVisible());
        QCOMPARE(AboutBox->windowTitle(), QStringLiteral("О программе"));
        QCOMPARE(AboutBox->size(), QSize(208, 190));
        const Qt::WindowFlags flags = AboutBox->windowFlags();
        // With none of these hints set, the title bar offers no button to close or resize the
        // window.
        QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(AboutBox->lbPrgName->text(), QStringLiteral("Vendaro"));
        QCOMPARE(AboutBox->lbPrgVersion->text(), QStringLiteral("1.2"));
        QCOMPARE(AboutBox->lbPrgAutor->text(), QString::fromUtf8(vendaro::build::AuthorLine));
        QCOMPARE(AboutBox->lbPrgContact->text(), QString::fromUtf8(vendaro::build::ContactLine));
        // "расcчитывать" carries a Latin c as its fourth letter.
        const QString purpose = AboutLabel("Label4")->text();
        // The Latin letter is given by its code because in the source it would look the same as
        // the Cyrillic one.
        QCOMPARE(purpose, QStringLiteral("Программа позволяет рас") + QChar(0x63) +
                              QStringLiteral("читывать "));
        QCOMPARE(AboutBox->GroupBox1->title(), QStringLiteral(" Назначение программы: "));
    }

    void captionsAndValuesFormTwoColumnsAndPurposeLinesAreCentred() {
        // QRect::right is x + width - 1, so 1 is added to get the true edge. A caption at x = 20
        // that is 61 wide has right 80 and ends at 81. The values start at 88, which leaves a gap
        // of 7.
        for (const char* caption : {"Label3", "Label2", "Label1", "Label6"})
            QCOMPARE(AboutLabel(caption)->geometry().right() + 1, 81);
        for (QLabel* value : {AboutBox->lbPrgName, AboutBox->lbPrgVersion, AboutBox->lbPrgAutor,
                              AboutBox->lbPrgContact}) {
            QCOMPARE(value->x(), 88);
            // A label narrower than its text would cut it off, so the width is checked against the
            // font in use and not against a fixed number.
            QVERIFY(value->width() >= value->fontMetrics().horizontalAdvance(value->text()));
        }
        for (const char* line : {"Label4", "Label5", "Label7"}) {
            const QRect r = AboutLabel(line)->geometry();
            // The halved width loses its fraction, so one pixel either way is accepted: x = 54
            // with a width of 101 gives 104 and passes.
            QVERIFY2(std::abs(r.x() + r.width() / 2 - 105) <= 1, line);
            QVERIFY(r.width() >=
                    AboutLabel(line)->fontMetrics().horizontalAdvance(AboutLabel(line)->text()));
        }
    }

    void showDisablesTheMainWindowAndDismissGivesTheFocusBack() {
        // Calculating first fills in the results, so the state saved next has something to lose if
        // the click on reset further down were to get through.
        QTest::mouseClick(fmMain->bbCalc, Qt::LeftButton);
        const auto before = fmMain->State();
        // The focus is put on the run field on purpose. After the window is dismissed it must be
        // on the width field, so coming back sets the focus anew instead of restoring the old one.
        fmMain->edInTiraj->setFocus(Qt::TabFocusReason);
        // The spy is created after start-up, so the single activation expected below is the return
        // from the About window.
        QSignalSpy activations(fmMain, &TForm::Activated);

        ShowAbout();
        QVERIFY(!fmMain->isEnabled());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(AboutBox->Button1));
        // Input aimed at the main window has no effect meanwhile.
        QTest::mouseClick(fmMain->bbReset, Qt::LeftButton);
        QTest::keyClicks(fmMain->edInWidth, "777");
        QCOMPARE(fmMain->State(), before);

        QTest::mouseClick(AboutBox->Button1, Qt::LeftButton);
        QVERIFY(!AboutBox->isVisible());
        QVERIFY(fmMain->isEnabled());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(fmMain));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(fmMain->edInWidth));
        QCOMPARE(fmMain->edInWidth->selectedText(), QStringLiteral("90"));
        QCOMPARE(activations.count(), 1);
        QCOMPARE(fmMain->State(), before);
    }

    // The disabled main window keeps its look: no greyed text, pictures or glyphs. Only
    // the input is blocked.
    void theDisabledMainWindowKeepsItsLook() {
        QTest::mouseClick(fmMain->bbCalc, Qt::LeftButton); // results in bold, not placeholders
        // Both pictures of the main window are taken while another window is active, so
        // that neither shows a focus frame or a caret.
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &other);
        const QImage enabled = fmMain->grab().toImage();
        other.hide();
        ShowAbout();
        QVERIFY(!fmMain->isEnabled());
        const QImage disabled = fmMain->grab().toImage();
        // The sizes must match before the loop, which uses the first picture's coordinates in
        // both.
        QCOMPARE(disabled.size(), enabled.size());
        int differing = 0;
        // Each comparison adds 0 or 1, so a failure reports how many pixels differ and not just
        // that some do.
        for (int y = 0; y < enabled.height(); ++y)
            for (int x = 0; x < enabled.width(); ++x)
                differing += enabled.pixel(x, y) != disabled.pixel(x, y);
        QCOMPARE(differing, 0);
    }

    void okAnswersEnterAndSpaceButNotEscape() {
        ShowAbout();
        // The key goes to the button that has the focus, as a user's would. The window must stay
        // open and the main window blocked.
        QTest::keyClick(AboutBox->Button1, Qt::Key_Escape);
        QVERIFY(AboutBox->isVisible());
        QVERIFY(!fmMain->isEnabled());
        QTest::keyClick(AboutBox->Button1, Qt::Key_Return);
        QVERIFY(!AboutBox->isVisible());
        QVERIFY(fmMain->isEnabled());
        WaitForMainWindowBack();
        ShowAbout();
        QTest::keyClick(AboutBox->Button1, Qt::Key_Space);
        QVERIFY(!AboutBox->isVisible());
        QVERIFY(fmMain->isEnabled());
    }

    void aCloseRequestEndsAsOkDoes() {
        ShowAbout();
        // A close request can still arrive although the title bar has no close button, for example
        // from the system. It has to enable the main window again, or the program could no longer
        // be used.
        AboutBox->close();
        QVERIFY(!AboutBox->isVisible());
        QVERIFY(fmMain->isEnabled());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(fmMain->edInWidth));
    }

    void isCentredOnItsFirstShowingOnlyAndKeepsItsPlace() {
        ShowAbout();
        // The full screen is used, including any area kept for a task bar. On a screen 1920 wide a
        // frame of 220 would start at 850.
        const QRect screen = AboutBox->screen()->geometry();
        const QRect frame = AboutBox->frameGeometry();
        QCOMPARE(frame.x(), (screen.width() - frame.width()) / 2);
        QCOMPARE(frame.y(), (screen.height() - frame.height()) / 2);
        // An offset far from the centre makes sure that centring the window again on its second
        // showing could not pass for keeping its place.
        const QPoint dragged = AboutBox->pos() + QPoint(-120, 75);
        AboutBox->move(dragged);
        QTest::mouseClick(AboutBox->Button1, Qt::LeftButton);
        WaitForMainWindowBack();
        ShowAbout();
        QCOMPARE(AboutBox->pos(), dragged);
    }

    void mainWindowIsCentredOnTheDesktop() {
        // The virtual geometry spans all screens joined into one desktop. A window larger than
        // that would get a negative position, for example (800 - 1000) / 2 = -100, so the expected
        // value stops at 0.
        const QRect desktop = fmMain->screen()->virtualGeometry();
        const QRect frame = fmMain->frameGeometry();
        QCOMPARE(frame.x(), std::max(0, (desktop.width() - frame.width()) / 2));
        QCOMPARE(frame.y(), std::max(0, (desktop.height() - frame.height()) / 2));
    }
};

VENDARO_UI_TEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"

using namespace vendaro::qt;
