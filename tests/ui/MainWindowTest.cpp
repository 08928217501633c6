/*
 * Drives the main window with clicks and keys and checks what its controls show afterwards.
 * Helpers put text into a box or pick a format the way a user does, and the tests then compare the
 * input and result texts with the shared expected lists: Placeholders before a calculation,
 * WorkedA3 or WorkedA4 after one. A click that is expected to raise a message runs inside
 * BoxAnswerer, which answers the box and returns a record of it for the checks. Other tests cover
 * tab order, layout and accessible names, and the last two run the event loop itself to see it
 * end.
 */
#include "MainWindowHandlers.h"
#include "UiTestSupport.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>

using namespace uitest;

namespace {

void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Types over an input box as a user does: focus by Tab-like selection, then keys.
void TypeInto(QLineEdit* edit, const QString& text) {
    FocusInput(edit);
    // Key clicks insert at the caret, so the old text has to be selected and removed first.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // Deleting is a step of its own because an empty text sends no keys: without it,
    // TypeInto(edit, "") would leave the old text in place.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    // A failed QCOMPARE returns from this helper only; the calling test is marked as failed but
    // goes on.
    QCOMPARE(edit->text(), text);
}

// The focus may arrive only after pending events are handled, so the first check retries while it
// runs the event loop. The selection is checked once, after the focus is there.
void ExpectFocusWithAllSelected(QLineEdit* edit) {
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
    QCOMPARE(edit->selectedText(), edit->text());
}

void PickFormatWithKeyboard(int index) {
    fmMain->cbInFormat->setFocus(Qt::TabFocusReason);
    // The sign gives the direction: from 0 to 1 is one Down, from 1 to 0 is -1 and so one Up. If
    // the index is already current, no key is sent and no pick happens.
    const int steps = index - fmMain->cbInFormat->currentIndex();
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(fmMain->cbInFormat, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(fmMain->cbInFormat->currentIndex(), index);
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around each data row too, so a row of a table never sees the
    // texts or results of the row before it.
    void init() { StartProgram(); }
    void cleanup() { EndProgram(); }

    void startsWithTitleDefaultsAndFocusInWidth() {
        QCOMPARE(fmMain->windowTitle(), Title);
        QCOMPARE(App()->Title(), Title);
        QCOMPARE(fmMain->size(), QSize(639, 279));
        QCOMPARE(fmMain->minimumSize(), fmMain->maximumSize()); // cannot be resized
        QVERIFY(!(fmMain->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(fmMain->cbInFormat->currentIndex(), 0);
        QCOMPARE(fmMain->cbInFormat->currentText(), FormatTexts[0]);
        QCOMPARE(fmMain->lbOutFormat->text(), FormatTexts[0]);
        QCOMPARE(InputTexts(), DefaultInputs);
        QCOMPARE(ResultTexts(), Placeholders);
        // The two placeholders must differ, or a mix-up of these two labels could not be noticed
        // before a calculation.
        QVERIFY(fmMain->lbOutNumForPrtret->text() != fmMain->lbOutNumForLndscpe->text());
        ExpectFocusWithAllSelected(fmMain->edInWidth);
        QCOMPARE(fmMain->edInWidth->selectedText(), QStringLiteral("90"));
        QVERIFY(!fmMain->Image1->pixmap().isNull());
        QVERIFY(!fmMain->Image2->pixmap().isNull());
        for (QPushButton* button :
             {fmMain->bbCalc, fmMain->bbReset, fmMain->bbAbout, fmMain->bbExit})
            QVERIFY(!button->icon().isNull());
    }

    void calculatesOnA3AndA4() {
        Click(fmMain->bbCalc);
        QCOMPARE(ResultTexts(), WorkedA3);
        PickFormatWithKeyboard(1);
        QCOMPARE(ResultTexts(), WorkedA3); // a pick alone changes no result
        Click(fmMain->bbCalc);
        QCOMPARE(ResultTexts(), WorkedA4);
    }

    // The rows also fix the order of the checks where one input has two faults: a vertical margin
    // that is no number is reported before a zero width, and a zero width before a run that is no
    // number.
    void messagesNameTheFaultAndMoveTheFocus_data() {
        QTest::addColumn<QStringList>("texts"); // width, height, hmargin, vmargin, run
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus"); // empty: the focus stays on the button
        // The second character is the letter O, so the text is no number.
        QTest::newRow("bad width")
            << QStringList{"9O", "50", "4", "4", "100"} << "Неправильный ввод (ширина, мм)."
            << "edInWidth";
        QTest::newRow("bad height")
            << QStringList{"90", "5,0", "4", "4", "100"} << "Неправильный ввод (высота, мм)."
            << "edInHeigth";
        QTest::newRow("bad horizontal margin") << QStringList{"90", "50", "", "4", "100"}
                                               << "Неправильный ввод (горизонтальное поле, мм)."
                                               << "edInHorizField";
        QTest::newRow("bad vertical margin before zero width")
            << QStringList{"0", "50", "4", "abc", "100"}
            << "Неправильный ввод (вертикальное поле, мм)."
            << "edInVertField";
        QTest::newRow("zero width before bad run")
            << QStringList{"0", "50", "4", "4", "abc"} << "Ширина не должна равняться нулю."
            << "edInWidth";
        // "-0" is accepted as a number and then counts as zero, so it gives the zero message and
        // not the one for bad input.
        QTest::newRow("zero height")
            << QStringList{"90", "-0", "4", "4", "100"} << "Высота не должна равняться нулю."
            << "edInHeigth";
        QTest::newRow("empty run")
            << QStringList{"90", "50", "4", "4", ""} << "Неправильный ввод (всего)."
            << "edInTiraj";
        // 500 mm is more than either side of an A3 sheet (297 x 420), so no copy fits in either
        // orientation. No single box is at fault, hence the empty focus.
        QTest::newRow("no copy per sheet") << QStringList{"500", "50", "4", "4", "100"}
                                           << "Не должно равняться нулю (шт. на листе)."
                                           << "";
    }

    void messagesNameTheFaultAndMoveTheFocus() {
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Click(fmMain->bbCalc); // results on show, which a message must leave alone
        const auto boxes = InputBoxes();
        for (int i = 0; i < 5; ++i)
            TypeInto(boxes[static_cast<size_t>(i)], texts[i]);
        // Created after the typing, so it counts only what the message box and its closing cause.
        QSignalSpy activations(fmMain, &TForm::Activated);

        const auto seen = BoxAnswerer().Run([] { Click(fmMain->bbCalc); });
        QCOMPARE(int(seen.size()), 1);
        QCOMPARE(seen[0].title, Title);
        QCOMPARE(seen[0].text, message);
        QVERIFY(!seen[0].hasIcon);
        QCOMPARE(seen[0].openBoxes, 1);
        QCOMPARE(ResultTexts(), WorkedA3);
        if (focus.isEmpty()) {
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(fmMain->bbCalc));
        } else {
            auto* edit = fmMain->findChild<QLineEdit*>(focus);
            ExpectFocusWithAllSelected(edit);
        }
        // Lets events still in the queue run, so that a late activation would be counted before
        // the check.
        QTest::qWait(20);
        QCOMPARE(activations.count(), 0); // closing a box is no activation
    }

    void escapeAlsoClosesTheMessageBox() {
        TypeInto(fmMain->edInWidth, "500");
        const auto seen = BoxAnswerer(Answer::Escape).Run([] { Click(fmMain->bbCalc); });
        QCOMPARE(int(seen.size()), 1);
        QCOMPARE(ResultTexts(), Placeholders);
    }

    void resetPutsBackDefaultsAndLeavesTheFocus() {
        PickFormatWithKeyboard(1);
        Click(fmMain->bbCalc);
        TypeInto(fmMain->edInWidth, "abc");
        TypeInto(fmMain->edInTiraj, "");
        // Reset does not check the inputs: with "abc" as the width and an empty run it still
        // raises no message.
        const auto seen = BoxAnswerer().Run([] { Click(fmMain->bbReset); });
        QCOMPARE(int(seen.size()), 0);
        QCOMPARE(fmMain->cbInFormat->currentIndex(), 0);
        QCOMPARE(fmMain->lbOutFormat->text(), FormatTexts[0]);
        QCOMPARE(InputTexts(), DefaultInputs);
        QCOMPARE(ResultTexts(), Placeholders);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(fmMain->bbReset));
        // The results of the default inputs on A3 show that the reset values are also the ones
        // calculated with, not just displayed.
        Click(fmMain->bbCalc);
        QCOMPARE(ResultTexts(), WorkedA3);
    }

    void formatPickChangesOnlyTheFormatDisplay() {
        Click(fmMain->bbCalc);
        const QStringList inputs = InputTexts();
        QSignalSpy picks(fmMain->cbInFormat, &QComboBox::activated);
        PickFormatWithKeyboard(1);
        QCOMPARE(picks.count(), 1);
        QCOMPARE(fmMain->lbOutFormat->text(), FormatTexts[1]);
        QCOMPARE(ResultTexts(), WorkedA3);
        QCOMPARE(InputTexts(), inputs);
        // The program's own setting of the index raises no pick.
        vendaro::app::ResetInputs(*fmMain);
        // The count stays at 1 while the label goes back to the first format, so the label's
        // update here does not rely on the activated signal.
        QCOMPARE(picks.count(), 1);
        QCOMPARE(fmMain->lbOutFormat->text(), FormatTexts[0]);
    }

    void enterDoesNotCalculateAndEscapeDoesNotClose() {
        QTest::keyClick(fmMain->edInWidth, Qt::Key_Return);
        QTest::keyClick(fmMain->edInWidth, Qt::Key_Escape);
        QCOMPARE(ResultTexts(), Placeholders);
        QVERIFY(fmMain->isVisible());
        for (QPushButton* button : fmMain->findChildren<QPushButton*>())
            QVERIFY(!button->isDefault());
    }

    void enterAndSpaceOnAFocusedButtonClickIt() {
        fmMain->bbCalc->setFocus(Qt::TabFocusReason);
        QTest::keyClick(fmMain->bbCalc, Qt::Key_Return);
        QCOMPARE(ResultTexts(), WorkedA3);
        fmMain->bbReset->setFocus(Qt::TabFocusReason);
        QTest::keyClick(fmMain->bbReset, Qt::Key_Space);
        QCOMPARE(ResultTexts(), Placeholders);
    }

    void tabCyclesThroughTheControlsInOrder() {
        const QList<QWidget*> order = {
            fmMain->cbInFormat, fmMain->edInHorizField, fmMain->edInVertField, fmMain->edInWidth,
            fmMain->edInHeigth, fmMain->edInTiraj,      fmMain->bbCalc,        fmMain->bbReset,
            fmMain->bbAbout,    fmMain->bbExit};
        fmMain->cbInFormat->setFocus(Qt::TabFocusReason);
        // Runs to order.size() inclusive: with ten controls, the tenth Tab gives 10 % 10 = 0 and
        // must wrap from the Exit button to the format list.
        for (qsizetype i = 1; i <= order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[i % order.size()]);
            if (auto* edit = qobject_cast<QLineEdit*>(order[i % order.size()]))
                QCOMPARE(edit->selectedText(), edit->text());
        }
        // The focus is on the format list again, so the first Backtab must wrap to the last
        // control, and the tenth comes back to the list.
        for (qsizetype i = order.size() - 1; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), order[i]);
        }
    }

    void mouseClickPlacesTheCaretWithoutSelecting() {
        // Starts in another box, so that the click has to move the focus. Unlike Tab, it must not
        // select the text.
        fmMain->edInTiraj->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(fmMain->edInHeigth, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(fmMain->edInHeigth));
        QCOMPARE(fmMain->edInHeigth->selectedText(), QString());
    }

    void captionsAndValuesFormTwoColumnsWithNothingClipped() {
        for (const char* name : {"Label6", "Label4", "Label5", "Label10", "Label7"}) {
            auto* caption = fmMain->GroupBox1->findChild<QLabel*>(name);
            // QRect::right() is x + width - 1, so 1 is added to get the edge. Captions end at 131
            // and values start at 136, which leaves a gap of 5 pixels.
            QCOMPARE(caption->geometry().right() + 1, 131);
            QVERIFY(caption->x() >= 0);
        }
        QCOMPARE(fmMain->GroupBox1->findChild<QLabel*>("Label12")->geometry().right() + 1, 128);
        // Calculates first, so that the widths are measured with real results in the labels.
        Click(fmMain->bbCalc);
        for (QLabel* label : fmMain->findChildren<QLabel*>()) {
            // Labels that show a picture have no text to measure.
            if (label->text().isEmpty())
                continue;
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                     qPrintable(label->objectName()));
            QVERIFY2(label->height() >= label->fontMetrics().height(),
                     qPrintable(label->objectName()));
        }
        for (QLabel* value :
             {fmMain->lbOutFormat, fmMain->lbOutNumForPrtret, fmMain->lbOutNumForLndscpe,
              fmMain->lbOutMakedPages, fmMain->lbOutOstatok})
            QCOMPARE(value->x(), 136);
    }

    void sizeInputsSitAtTheirArrows() {
        // Input boxes in the picture's coordinates, as the diagram places its arrows.
        const QPoint picture = fmMain->Image1->pos();
        QCOMPARE(picture, QPoint(37, 38));
        // Subtracting the picture's position turns window coordinates into picture ones: a box at
        // (66, 12) becomes (66 - 37, 12 - 38) = (29, -26), which is above the picture's top edge.
        QCOMPARE(fmMain->edInHorizField->geometry().translated(-picture), QRect(29, -26, 31, 19));
        QCOMPARE(fmMain->edInVertField->geometry().translated(-picture), QRect(-28, 30, 32, 19));
        QCOMPARE(fmMain->edInWidth->geometry().translated(-picture), QRect(101, 155, 41, 19));
        QCOMPARE(fmMain->edInHeigth->geometry().translated(-picture), QRect(214, 83, 41, 19));
    }

    void inputBoxesHaveAccessibleNames() {
        // A line edit has no caption of its own; this name is what a screen reader can announce
        // for it.
        QCOMPARE(fmMain->edInTiraj->accessibleName(), QStringLiteral("Тираж, шт"));
        QCOMPARE(fmMain->edInWidth->accessibleName(), QStringLiteral("ширина, мм"));
        QCOMPARE(fmMain->edInHeigth->accessibleName(), QStringLiteral("высота, мм"));
        QCOMPARE(fmMain->edInHorizField->accessibleName(),
                 QStringLiteral("горизонтальное поле, мм"));
        QCOMPARE(fmMain->edInVertField->accessibleName(), QStringLiteral("вертикальное поле, мм"));
    }

    void panelShowsNoTextOfItsOwn() {
        QCOMPARE(fmMain->Panel1->accessibleName(), QString());
        // The comparison is exact: the spaces around the title, and the one ending the button text
        // below, belong to the expected texts.
        QCOMPARE(fmMain->GroupBox1->title(), QStringLiteral(" Макет "));
        QCOMPARE(fmMain->bbAbout->text(), QStringLiteral("О программе "));
    }

    void exitEndsTheEventLoop() {
        // Queued to run once exec() has started the loop. A quit before that would have no effect,
        // and exec() would not return.
        QTimer::singleShot(0, [] { Click(fmMain->bbExit); });
        QCOMPARE(App()->exec(), 0);
        QVERIFY(!fmMain->isVisible());
    }

    void closingTheWindowEndsTheEventLoopAlsoWhileAboutIsShown() {
        QTimer::singleShot(0, [] {
            // This click must return while the About window is still open, because the lines after
            // it close the main window with About on show.
            Click(fmMain->bbAbout);
            QVERIFY(AboutBox->isVisible());
            fmMain->close();
        });
        QCOMPARE(App()->exec(), 0);
    }
};

VENDARO_UI_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"

using namespace vendaro::qt;
