/*
 * Drives the program's real windows with random user input and compares them, after each action,
 * with a small model of what they must show. An action sends mouse or key events and changes the
 * model by the effect it expects, so an input that must do nothing simply leaves the model alone.
 * A message box opened on the way is answered at random, and what was seen of it is compared with
 * the expected calculation. The first failure ends the session, and the log of its actions stays
 * available for printing.
 */
#include "RandomSession.h"

#include "RandomTexts.h"
#include "UiTestSupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>

#include <algorithm>
#include <functional>

using namespace vendaro::qt;

namespace uitest {

// Shared by all sessions and only ever added to here, so the figures run on from one session to
// the next.
Totals totals;

namespace {

// What the windows must show, as the actions so far have left them.
struct Model {
    // Row of the format list, 0 or 1; it also indexes FormatTexts.
    int format = 0;
    // Five texts in the order of InputBoxes(); an index into one is used for the other.
    QStringList inputs = DefaultInputs;
    QStringList results = Placeholders;
    bool about = false;
    QWidget* focus = nullptr;
    bool wholeSelected = false; // the focused input shows its whole text selected
};

} // namespace

// Every random choice here draws on r_, so adding, removing or reordering a draw changes all that
// follows for the same seed. The answerer's callbacks capture this, so an Impl must stay at one
// address.
class Session::Impl {
public:
    explicit Impl(quint32 seed) : r_(seed) {
        // The cast relies on Answer having the values 0 to 4.
        answerer_.choose = [this] { return static_cast<Answer>(r_.Below(5)); };
        answerer_.whileOpen = [this] { HostileWhileBoxIsOpen(); };
    }

    // Expects freshly started windows: Restarted() resets only the model, not the program. A
    // failed QtTest macro returns from its own function alone, so the failure state has to be
    // asked for after each call that may fail.
    void Run(int actions, qint64 budgetMs) {
        QElapsedTimer clock;
        clock.start();
        Restarted();
        for (step_ = 0; step_ < actions; ++step_) {
            // A budget of zero or less means no limit. The clock is read only between actions, so
            // a slow action can overrun its share, and running out of time is counted but is no
            // failure.
            if (budgetMs > 0 && clock.elapsed() >= budgetMs) {
                ++totals.cutShort;
                qInfo("session ended on its share of the time, %lld ms, after %d of %d actions",
                      budgetMs, step_, actions);
                return;
            }
            Step();
            if (!QTest::currentTestFailed())
                Check();
            if (QTest::currentTestFailed())
                return;
        }
    }

    void DumpLog() const {
        // Counts log entries, not actions, and one action may write several. With 100 entries the
        // output starts at index 60; with 40 or fewer it starts at 0.
        const size_t from = log_.size() > 40 ? log_.size() - 40 : 0;
        qWarning("last actions of the session (%zu logged):", log_.size());
        for (size_t i = from; i < log_.size(); ++i)
            qWarning("  %s", qPrintable(log_[i]));
    }

private:
    // Must match the main window's real tab order, with the last entry leading back to the first.
    // TabTo() and TabAction() work out key presses from these positions, so a control that gains
    // or loses tab focus has to be changed here too.
    std::vector<QWidget*> TabOrder() const {
        return {fmMain->cbInFormat, fmMain->edInHorizField, fmMain->edInVertField,
                fmMain->edInWidth,  fmMain->edInHeigth,     fmMain->edInTiraj,
                fmMain->bbCalc,     fmMain->bbReset,        fmMain->bbAbout,
                fmMain->bbExit};
    }

    // The text is put in last, so percent signs inside it are not taken for placeholders.
    void Log(const QString& what) { log_.push_back(QStringLiteral("#%1 %2").arg(step_).arg(what)); }

    static QString Name(const QObject* object) {
        return object ? object->objectName() : QStringLiteral("(none)");
    }

    // Sets the model to the state right after a start: defaults everywhere and the focus in
    // edInWidth with its text selected. Both the first start and the one after ExitAction() come
    // through here.
    void Restarted() {
        model_ = Model{};
        model_.focus = fmMain->edInWidth;
        model_.wholeSelected = true;
        ++totals.starts;
    }

    // One random action, with every message box it opens answered and checked.
    void Step() {
        // Cleared for each action, or the expectation of an earlier calculation would demand a
        // message box from this one.
        expectCalc_ = false;
        expected_ = {};
        const auto seen = answerer_.Run([this] { model_.about ? AboutAction() : MainAction(); });
        Settle(); // a user's next input comes after the event loop has turned
        if (QTest::currentTestFailed())
            return;
        ++totals.actions;
        totals.boxes += static_cast<qint64>(seen.size());
        // Both values go into one arg() call, so a placeholder-like sequence in the box's text is
        // not replaced by the answer's name.
        for (const auto& box : seen)
            Log(QStringLiteral("   box \"%1\" answered by %2")
                    .arg(box.text, AnswerName(box.answer)));
        // No box may appear unless a calculation was run and is expected to be refused. New
        // results enter the model only here, after the action; a refused calculation leaves the
        // earlier ones standing.
        if (!expectCalc_ || expected_.results) {
            QCOMPARE(int(seen.size()), 0);
            if (expectCalc_)
                model_.results = *expected_.results;
            return;
        }
        // This comparison returns on a mismatch, which also keeps seen[0] from being read when no
        // box appeared.
        QCOMPARE(int(seen.size()), 1);
        QCOMPARE(seen[0].title, Title);
        QCOMPARE(seen[0].text, expected_.message);
        QVERIFY(!seen[0].hasIcon);
        QCOMPARE(seen[0].openBoxes, 1);
        QVERIFY2(seen[0].becameActive, "the message box gets the keyboard's input");
        QVERIFY2(seen[0].closedByAnswer, AnswerName(seen[0].answer));
        if (expected_.focus) {
            model_.focus = expected_.focus;
            model_.wholeSelected = true;
        } // else the focus stays where it was: on the button that ran the calculation
    }

    using Choices = std::vector<std::pair<int, std::function<void()>>>; // weight, action

    // Picks an action with a chance proportional to its weight; the weights need not add up to any
    // fixed sum, but the total must be above zero. In MainAction() they total 1000: a pick of 330
    // becomes 70 after the first entry and 10 after the second, which is below 60, so
    // FormatByKeyboard() runs.
    void Choose(const Choices& choices) {
        int total = 0;
        for (const auto& choice : choices)
            total += choice.first;
        int pick = r_.Below(total);
        for (const auto& [weight, action] : choices) {
            if (pick < weight)
                return action();
            pick -= weight;
        }
    }

    // Only the chosen lambda runs, so the chances inside the others are not drawn.
    void MainAction() {
        Choose({{260, [this] { TypeAction(); }},
                {60, [this] { FormatByMouse(); }},
                {60, [this] { FormatByKeyboard(); }},
                {250, [this] { CalcAction(r_.Chance(30)); }},
                {45, [this] { ButtonAction(fmMain->bbReset, r_.Chance(30)); }},
                {45, [this] { ButtonAction(fmMain->bbAbout, r_.Chance(30)); }},
                {85, [this] { TabAction(true); }},
                {55, [this] { TabAction(false); }},
                {70, [this] { KeyOnFocus(); }},
                {20, [this] { CloseRequestToAbout(); }},
                {45, [this] { ClickOnALabel(); }},
                {5, [this] { ExitAction(); }}});
    }

    void AboutAction() {
        Choose({{250, [this] { Dismiss(); }},
                {50, [this] { CloseRequestToAbout(); }},
                {100,
                 [this] {
                     // The model is not touched, so Check() demands that the About window is still
                     // open after Escape.
                     Log(QStringLiteral("Escape on the About window"));
                     PressKey(Qt::Key_Escape);
                 }},
                {100, [this] { TabAction(r_.Chance(60)); }},
                {60,
                 [this] {
                     // None of these holds a space, which would press the focused Ok button as
                     // Dismiss() does.
                     const QString letters =
                         r_.Pick<QString>({"abc", "90", "$x", QStringLiteral("Жз")});
                     Log(QStringLiteral("type %1 on the About window").arg(Describe(letters)));
                     TypeText(letters);
                 }},
                {430, [this] { ClickOnTheDisabledMainWindow(); }},
                {10, [this] { ExitAction(); }}});
    }

    // Clicks into an input box, then types, edits or pastes.
    void TypeAction() {
        const auto boxes = InputBoxes();
        const int which = r_.Below(5);
        QLineEdit* edit = boxes[static_cast<size_t>(which)];
        // Keeps the click inside the frame: for a box 60 wide x runs from 2 to 57. The lower bound
        // of 1 keeps Below() from getting zero or less for a very narrow box.
        const QPoint at(2 + r_.Below(std::max(1, edit->width() - 4)), edit->height() / 2);
        Log(QStringLiteral("click into %1 at x %2").arg(Name(edit)).arg(at.x()));
        ClickAt(edit, at);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
        QCOMPARE(edit->selectedText(), QString()); // a click places the caret only
        // The old text comes from the model, while the caret is read from the box, since where it
        // lands depends on how the text is drawn.
        const QString before = model_.inputs[which];
        const qsizetype caret = edit->cursorPosition();
        QString after;
        switch (r_.Below(5)) {
        case 0: {
            const QString text = RandomText(r_, false);
            Log(QStringLiteral("type %1 over all of %2").arg(Describe(text), edit->objectName()));
            PressKey(Qt::Key_A, Qt::ControlModifier);
            // Typing an empty text would leave the selected content in place, so Delete clears it
            // to match the expected empty start.
            if (text.isEmpty())
                PressKey(Qt::Key_Delete);
            TypeText(text);
            after = InsertAt({}, 0, text);
            break;
        }
        case 1: {
            const QString text = RandomText(r_, false);
            Log(QStringLiteral("type %1 into %2 at %3")
                    .arg(Describe(text), edit->objectName())
                    .arg(caret));
            TypeText(text);
            after = InsertAt(before, caret, text);
            break;
        }
        case 2: {
            const int presses = 1 + r_.Below(4);
            Log(QStringLiteral("End and %1 backspaces in %2").arg(presses).arg(edit->objectName()));
            // End moves the caret behind the text, so the place of the click has no bearing on
            // this case.
            PressKey(Qt::Key_End);
            for (int i = 0; i < presses; ++i)
                PressKey(Qt::Key_Backspace);
            after = BackspacesAtEnd(before, presses);
            break;
        }
        // Takes both 3 and 4, so two in five of these actions are pastes.
        default: {
            const bool huge = r_.Below(150) == 0; // a megabyte makes every relayout of its box slow
            const QString text = huge ? HugeText(r_) : RandomText(r_, true);
            const bool overAll = r_.Chance(70);
            totals.megabytes += text.size() >= Megabyte ? 1 : 0;
            Log(QStringLiteral("paste %1 %2 %3")
                    .arg(Describe(text), overAll ? "over all of" : "into", edit->objectName()));
            if (overAll)
                PressKey(Qt::Key_A, Qt::ControlModifier);
            Paste(text);
            after = overAll ? InsertAt({}, 0, text) : InsertAt(before, caret, text);
            break;
        }
        }
        model_.inputs[which] = after;
        model_.focus = edit;
        model_.wholeSelected = false;
    }

    void FormatByMouse() {
        Log(QStringLiteral("click on the format list"));
        ClickAt(fmMain->cbInFormat);
        // Fails here if the list stayed shut, before a click is aimed at a row that is not on
        // screen.
        QVERIFY2(QApplication::activePopupWidget(), "a click on the format list opens it");
        model_.focus = fmMain->cbInFormat;
        model_.wholeSelected = false;
        if (r_.Chance(85)) {
            const int index = r_.Below(2);
            Log(QStringLiteral("pick %1 with the mouse").arg(FormatTexts[index]));
            QAbstractItemView* view = fmMain->cbInFormat->view();
            // visualRect() gives coordinates of the viewport, so the click has to go to the
            // viewport and not to the view. The row may be the current one, which changes nothing.
            ClickAt(view->viewport(),
                    view->visualRect(fmMain->cbInFormat->model()->index(index, 0)).center());
            model_.format = index;
        } else {
            Log(QStringLiteral("open the format list with the mouse, close it with Escape"));
            PressKey(Qt::Key_Escape);
        }
    }

    void FormatByKeyboard() {
        if (!TabTo(fmMain->cbInFormat))
            return;
        model_.focus = fmMain->cbInFormat;
        model_.wholeSelected = false;
        // Follows the highlighted row while keys are pressed; it becomes the model's format only
        // if the choice is taken.
        int index = model_.format;
        if (r_.Chance(30)) {
            const int opener = r_.Below(3);
            const int moves = r_.Below(3);
            // The moves are drawn before any key is sent, so the log holds the whole sequence even
            // if a press fails.
            std::vector<bool> downs;
            QString keys;
            for (int i = 0; i < moves; ++i) {
                downs.push_back(r_.Chance(50));
                keys += downs.back() ? QStringLiteral(" Down") : QStringLiteral(" Up");
            }
            const bool take = r_.Chance(75);
            Log(QStringLiteral("open the format list by %1, then%2 %3")
                    .arg(QStringList{"Alt+Down", "F4", "Space"}[opener], keys,
                         take ? "Enter" : "Escape"));
            const Qt::Key key = opener == 0   ? Qt::Key_Down
                                : opener == 1 ? Qt::Key_F4
                                              : Qt::Key_Space;
            PressKey(key, opener == 0 ? Qt::AltModifier : Qt::NoModifier);
            QVERIFY2(QApplication::activePopupWidget(), "the key opens the format list");
            for (const bool down : downs) {
                PressKey(down ? Qt::Key_Down : Qt::Key_Up);
                // The list has two rows and does not wrap: Up on row 0 stays there, Down leads to
                // row 1 and no further.
                index = std::clamp(index + (down ? 1 : -1), 0, 1);
            }
            // Escape drops the moves made in the open list, so the model keeps its format.
            PressKey(take ? Qt::Key_Return : Qt::Key_Escape);
            if (take)
                model_.format = index;
        } else {
            // A key for the closed list and its effect on the row. The steps of 9 overshoot on
            // purpose for the clamp: Home on row 1 gives -8 and so 0, End on row 0 gives 9 and so
            // 1.
            struct Move {
                Qt::Key key;
                int step;
                const char* name;
            };
            const std::vector<Move> moves{
                {Qt::Key_Down, +1, "Down"},         {Qt::Key_Up, -1, "Up"},
                {Qt::Key_PageDown, +1, "PageDown"}, {Qt::Key_PageUp, -1, "PageUp"},
                {Qt::Key_Home, -9, "Home"},         {Qt::Key_End, +9, "End"}};
            std::vector<Move> presses;
            QString keys;
            for (int i = 1 + r_.Below(3); i > 0; --i) {
                presses.push_back(r_.Pick(moves));
                keys += QLatin1Char(' ') + QLatin1String(presses.back().name);
            }
            Log(QStringLiteral("keys%1 on the format list").arg(keys));
            for (const Move& move : presses) {
                PressKey(move.key);
                index = std::clamp(index + move.step, 0, 1);
            }
            // With the list closed each key changes the choice at once, so there is nothing to
            // confirm.
            model_.format = index;
        }
    }

    // Tab or Shift+Tab until `target` has the focus, the shorter way round.
    bool TabTo(QWidget* target) {
        // Starts from the widget that really has the focus and leaves the model's focus to the
        // caller. If that widget is not in the tab order, it presses nothing and returns false.
        // The target itself must be in the order.
        const auto order = TabOrder();
        const auto at = std::find(order.begin(), order.end(), QApplication::focusWidget());
        if (at == order.end())
            return false;
        const int n = static_cast<int>(order.size());
        // Adding n keeps the remainder from going negative. From edInWidth at 3 to cbInFormat at 0
        // this gives (0 - 3 + 10) % 10 = 7, more than half of 10, so three Shift+Tab are sent
        // instead of seven Tab.
        const int forward =
            (static_cast<int>(std::find(order.begin(), order.end(), target) - order.begin()) -
             static_cast<int>(at - order.begin()) + n) %
            n;
        const bool ahead = forward <= n / 2;
        const int presses = ahead ? forward : n - forward;
        Log(QStringLiteral("%1 %2 times to %3")
                .arg(ahead ? "Tab" : "Shift+Tab")
                .arg(presses)
                .arg(Name(target)));
        // Qt reports Shift+Tab as the Backtab key with the Shift modifier.
        for (int i = 0; i < presses; ++i)
            ahead ? PressKey(Qt::Key_Tab) : PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        // QCOMPARE returns without a value on failure, which a function returning bool does not
        // allow, hence the lambda.
        [&] { QCOMPARE(QApplication::focusWidget(), target); }();
        return !QTest::currentTestFailed();
    }

    void TabAction(bool forward) {
        Log(forward ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab"));
        forward ? PressKey(Qt::Key_Tab) : PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        if (model_.about)
            return; // Ok is the About window's only control that takes the focus
        const auto order = TabOrder();
        const auto at = std::find(order.begin(), order.end(), model_.focus);
        if (at == order.end())
            return;
        const int n = static_cast<int>(order.size());
        // Going back is a step of n - 1, which avoids a negative index: from 0 it leads to 9, the
        // Exit button.
        const int next = (static_cast<int>(at - order.begin()) + (forward ? 1 : n - 1)) % n;
        model_.focus = order[static_cast<size_t>(next)];
        // An input box reached by Tab selects its whole text; buttons and the format list have
        // none to select.
        model_.wholeSelected = qobject_cast<QLineEdit*>(model_.focus) != nullptr;
    }

    // A run of the calculation, by mouse or by key on the button (tabbed to first).
    void CalcAction(bool byKey) {
        if (byKey && !TabTo(fmMain->bbCalc))
            return;
        // Set before the button is pressed, so the log already names the expected outcome. Step()
        // compares it with the boxes seen and moves the results into the model.
        expectCalc_ = true;
        expected_ = Calculate(model_.format, model_.inputs);
        model_.focus = fmMain->bbCalc;
        model_.wholeSelected = false;
        Log(QStringLiteral("calculate by %1, expecting %2")
                .arg(byKey ? "key" : "click",
                     expected_.results ? expected_.results->join(" | ") : expected_.message));
        if (byKey)
            PressKey(r_.Chance(50) ? Qt::Key_Return : Qt::Key_Space);
        else
            ClickAt(fmMain->bbCalc);
    }

    // Only for bbReset and bbAbout: any other button would be modelled as opening the About
    // window. Exit has its own ExitAction().
    void ButtonAction(QPushButton* button, bool byKey) {
        if (byKey && !TabTo(button))
            return;
        Log(QStringLiteral("%1 %2").arg(byKey ? "key on" : "click on", Name(button)));
        if (byKey)
            PressKey(r_.Chance(50) ? Qt::Key_Return : Qt::Key_Space);
        else
            ClickAt(button);
        if (button == fmMain->bbReset) {
            model_.format = 0;
            model_.inputs = DefaultInputs;
            model_.results = Placeholders;
            model_.focus = button;
        } else { // bbAbout
            model_.about = true;
            model_.focus = AboutBox->Button1;
        }
        model_.wholeSelected = false;
    }

    // Enter, Space or Escape on whatever has the focus.
    void KeyOnFocus() {
        QWidget* focus = QApplication::focusWidget();
        if (focus == fmMain->bbCalc)
            return CalcAction(true);
        if (focus == fmMain->bbReset || focus == fmMain->bbAbout)
            return ButtonAction(static_cast<QPushButton*>(focus), true);
        // Enter on Exit would end the program outside the event loop that ExitAction() sets up, so
        // that button gets Escape. The chance is drawn first, whatever has the focus.
        const bool enter = r_.Chance(60) && focus != fmMain->bbExit;
        Log(QStringLiteral("%1 on %2").arg(enter ? "Enter" : "Escape", Name(focus)));
        PressKey(enter ? Qt::Key_Return : Qt::Key_Escape); // neither calculates nor closes
    }

    // Changes nothing in the model, so Check() demands that even the focus and the selection
    // survive the click.
    void ClickOnALabel() {
        QWidget* label = r_.Pick<QWidget*>({fmMain->lbOutFormat, fmMain->lbOutNumForPrtret,
                                            fmMain->lbOutNumForLndscpe, fmMain->lbOutMakedPages,
                                            fmMain->lbOutOstatok, fmMain->Image2});
        Log(QStringLiteral("click on %1").arg(Name(label)));
        ClickAt(label);
    }

    void Dismiss() {
        // The click stands twice among the four routes, so it is taken half of the time.
        const int route = r_.Below(4);
        Log(QStringLiteral("dismiss the About window by %1")
                .arg(QStringList{"click on Ok", "Enter", "Space", "click on Ok"}[route]));
        if (route == 1)
            PressKey(Qt::Key_Return);
        else if (route == 2)
            PressKey(Qt::Key_Space);
        else
            ClickAt(AboutBox->Button1);
        AboutDismissed();
    }

    // The focus is expected in edInWidth with its text selected, not on the button that opened the
    // window.
    void AboutDismissed() {
        model_.about = false;
        model_.focus = fmMain->edInWidth;
        model_.wholeSelected = true;
    }

    // A close request from the window manager or from the program, shown or not.
    void CloseRequestToAbout() {
        // windowHandle() is null as long as the About window has no native window; the request
        // then comes from the program.
        const bool fromManager = r_.Chance(60) && AboutBox->windowHandle();
        Log(QStringLiteral("close request (%1) to the %2 About window")
                .arg(fromManager ? "window manager" : "program",
                     model_.about ? "shown" : "hidden"));
        if (fromManager)
            AboutBox->windowHandle()->close();
        else
            AboutBox->close();
        // For a hidden window the request must have no effect, so the model stays as it is.
        if (model_.about)
            AboutDismissed();
    }

    void ClickOnTheDisabledMainWindow() {
        QWidget* target = r_.Pick<QWidget*>({fmMain->bbCalc, fmMain->bbReset, fmMain->bbAbout,
                                             fmMain->bbExit, fmMain->cbInFormat, fmMain->edInWidth,
                                             fmMain->edInTiraj, fmMain->edInHorizField});
        Log(QStringLiteral("click on %1 while the About window is shown").arg(Name(target)));
        ClickAt(target);
    }

    // Clicks and keys aimed at the main window while a message box is open go nowhere.
    void HostileWhileBoxIsOpen() {
        // Three times in four the box is left undisturbed.
        if (!r_.Chance(25))
            return;
        const int tries = 1 + r_.Below(2);
        for (int i = 0; i < tries; ++i) {
            if (r_.Chance(30)) {
                Log(QStringLiteral("   Tab in the message box"));
                PressKey(Qt::Key_Tab);
            } else {
                QWidget* target = r_.Pick<QWidget*>(
                    {fmMain->bbCalc, fmMain->bbReset, fmMain->bbAbout, fmMain->bbExit,
                     fmMain->cbInFormat, fmMain->edInWidth, fmMain->edInTiraj});
                Log(QStringLiteral("   click on %1 behind the message box").arg(Name(target)));
                ClickAt(target);
            }
        }
        QCOMPARE(OpenMessageBoxes(), 1);
        // One of the targets is the format list, which must not have opened behind the box.
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(fmMain->isVisible());
        QVERIFY(!AboutBox->isVisible());
        QCOMPARE(fmMain->cbInFormat->currentIndex(), model_.format);
        // The model still holds the results from before this calculation, so a run that shows a
        // box must not have altered them.
        QCOMPARE(ResultTexts(), model_.results);
        CompareInputs();
    }

    // Exit by the button, by key on it, or by a close request to the main window (which
    // also ends the program while the About window is shown); then a new start.
    void ExitAction() {
        // While the About window is shown the main window is disabled, so only the close request
        // can work.
        int route = model_.about ? 2 : r_.Below(3);
        // Falls back to the click when the Exit button cannot be reached by Tab.
        if (route == 1 && !TabTo(fmMain->bbExit))
            route = 0;
        Log(QStringLiteral("exit by %1, then start again")
                .arg(QStringList{"click on Exit", "key on Exit",
                                 "close request to the main window"}[route]));
        // Queued so that it runs inside exec() below; a request to quit made before the loop
        // starts would not end it.
        QTimer::singleShot(0, App(), [route] {
            if (route == 0)
                ClickAt(fmMain->bbExit);
            else if (route == 1)
                PressKey(Qt::Key_Return);
            else
                fmMain->windowHandle()->close();
        });
        // If the chosen route does not end the loop, this does so after ten seconds with status
        // 99, and the comparison below fails instead of the test hanging. Being local, the timer
        // is gone before a later exit.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { App()->exit(99); });
        watchdog.start(10000);
        const int status = App()->exec();
        QCOMPARE(status, 0);
        QVERIFY(!fmMain->isVisible());
        EndProgram();
        StartProgram();
        // A failure recorded while ending or starting does not return from here by itself, so it
        // is asked for before the model is reset.
        if (!QTest::currentTestFailed())
            Restarted();
    }

    void CompareInputs() {
        // Stops at the first box that differs and reports where the texts part, with up to six
        // characters from each, which stays readable for very long texts. For 1250 against 1290
        // that is position 2, with 50 against 90.
        const auto boxes = InputBoxes();
        for (int i = 0; i < 5; ++i) {
            const QString shown = boxes[static_cast<size_t>(i)]->text();
            const QString& expected = model_.inputs[i];
            if (shown == expected)
                continue;
            qsizetype at = 0;
            // Ends with the shorter text: 12 and 123 part at 2, where one side has nothing left.
            while (at < shown.size() && at < expected.size() && shown.at(at) == expected.at(at))
                ++at;
            QVERIFY2(false,
                     qPrintable(
                         QStringLiteral("%1 shows %2, expected %3; they part at %4: %5 against %6")
                             .arg(Name(boxes[static_cast<size_t>(i)]), Describe(shown),
                                  Describe(expected))
                             .arg(at)
                             .arg(Describe(shown.mid(at, 6)), Describe(expected.mid(at, 6)))));
        }
    }

    // What must hold after every action.
    void Check() {
        // The first comparison that fails returns, so later ones can rely on the earlier ones.
        QCOMPARE(OpenMessageBoxes(), 0);
        // The About window is modal to the main window while it is shown; nothing else is.
        QCOMPARE(QApplication::activeModalWidget(),
                 model_.about ? static_cast<QWidget*>(AboutBox) : nullptr);
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(fmMain->isVisible());
        QCOMPARE(AboutBox->isVisible(), model_.about);
        // The main window must be disabled for exactly as long as the About window is visible.
        QCOMPARE(fmMain->isEnabled(), !AboutBox->isVisible());
        QCOMPARE(QApplication::activeWindow(),
                 model_.about ? static_cast<QWidget*>(AboutBox) : static_cast<QWidget*>(fmMain));
        QCOMPARE(fmMain->cbInFormat->count(), 2);
        QCOMPARE(fmMain->cbInFormat->itemText(0), FormatTexts[0]);
        QCOMPARE(fmMain->cbInFormat->itemText(1), FormatTexts[1]);
        QCOMPARE(fmMain->cbInFormat->currentIndex(), model_.format);
        QCOMPARE(fmMain->lbOutFormat->text(), FormatTexts[model_.format]);
        CompareInputs();
        QCOMPARE(ResultTexts(), model_.results);
        // The names are compared first because they make a readable failure message; the pointers
        // after them settle that it is the same widget.
        QCOMPARE(Name(QApplication::focusWidget()), Name(model_.focus));
        QCOMPARE(QApplication::focusWidget(), model_.focus);
        // The cast gives null for buttons and the format list. When the model does not expect a
        // full selection, the selection is not checked at all.
        if (auto* edit = qobject_cast<QLineEdit*>(model_.focus); edit && model_.wholeSelected)
            QVERIFY2(edit->selectedText() == edit->text(),
                     qPrintable(QStringLiteral("%1 selects %2 of %3 characters")
                                    .arg(Name(edit))
                                    .arg(edit->selectedText().size())
                                    .arg(edit->text().size())));
    }

    Random r_;
    BoxAnswerer answerer_;
    Model model_;
    int step_ = 0;
    bool expectCalc_ = false;
    // Has a meaning only while expectCalc_ is true.
    Expected expected_;
    // Grows for the whole session; only its tail is printed.
    std::vector<QString> log_;
};

// Impl lives on the heap, so the address captured by its callbacks stays valid for the life of the
// session.
Session::Session(quint32 seed) : impl_(std::make_unique<Impl>(seed)) {}

// Defined here because destroying the unique_ptr needs the complete Impl.
Session::~Session() = default;

void Session::Run(int actions, qint64 budgetMs) {
    impl_->Run(actions, budgetMs);
}

void Session::DumpLog() const {
    impl_->DumpLog();
}

} // namespace uitest
