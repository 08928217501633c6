/*
 * Runs an action that may block in modal message boxes and closes those boxes from timer ticks,
 * which fire inside the box's own event loop. Run resets the shared state and starts the ticks,
 * the event filter notes when each box is shown, and Tick records a box and answers it. A box is
 * added to the results once its handling ends, so one opened during another's handling comes
 * before it.
 */
#include "BoxAnswerer.h"

#include "MessageDialog.h"
#include "UserInput.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>

using namespace vendaro::qt;

namespace uitest {

int OpenMessageBoxes() {
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TMessageDialog*>(w) && w->isVisible())
            ++open;
    return open;
}

const char* AnswerName(Answer answer) {
    switch (answer) {
    case Answer::Enter:
        return "Enter";
    case Answer::Escape:
        return "Escape";
    case Answer::Space:
        return "Space";
    case Answer::ClickOk:
        return "click on OK";
    case Answer::CloseRequest:
        return "close request";
    }
    return "?";
}

std::vector<BoxAnswerer::Seen> BoxAnswerer::Run(const std::function<void()>& action) {
    seen_.clear();
    // The entries are bare addresses, so those of an earlier run could match a new box.
    shownAt_.clear();
    waitingFor_ = nullptr;
    clock_.start();
    active_ = true;
    qApp->installEventFilter(this);
    Schedule();
    action();
    qApp->removeEventFilter(this);
    // A tick that fires after this returns without scheduling another.
    active_ = false;
    return seen_;
}

bool BoxAnswerer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && qobject_cast<TMessageDialog*>(watched))
        shownAt_.emplace_back(watched, static_cast<double>(clock_.nsecsElapsed()) / 1e6);
    return false;
}

void BoxAnswerer::Schedule() {
    QTimer::singleShot(1, this, [this] { Tick(); });
}

void BoxAnswerer::Tick() {
    if (!active_)
        return;
    // The next tick is scheduled before any work, because the callbacks or the answer below may
    // open another box and block here until it is closed.
    Schedule();
    auto* box = qobject_cast<TMessageDialog*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || std::count(handling_.begin(), handling_.end(), box))
        return; // none, or one whose handling is under way further up
    if (box != waitingFor_) {
        waitingFor_ = box;
        firstSeenMs_ = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
    }
    // A user answers once the box is on screen with the keyboard's input; a box that
    // never gets it is recorded as such and closed by its button.
    const bool active = QApplication::activeWindow() == box;
    // A box first seen at 150.5 ms that stays inactive is left alone until the clock reads 2151
    // ms.
    if (!active && static_cast<double>(clock_.elapsed()) - firstSeenMs_ < 2000)
        return;
    waitingFor_ = nullptr;
    handling_.push_back(box);
    Seen seen;
    seen.shownAtMs = firstSeenMs_;
    // The search runs to the end so that the latest showing wins if an address occurs twice;
    // without a match the time of first sight stands.
    for (const auto& [shown, atMs] : shownAt_)
        if (shown == box)
            seen.shownAtMs = atMs;
    seen.becameActive = active;
    seen.title = box->windowTitle();
    seen.text = box->Text();
    seen.hasIcon = box->findChild<QWidget*>(QStringLiteral("icon")) != nullptr;
    seen.openBoxes = OpenMessageBoxes();
    // The callbacks or the answer may destroy the box, and the guard then becomes null.
    QPointer<TMessageDialog> guard(box);
    if (whileOpen)
        whileOpen();
    seen.answer = choose ? choose() : Answer::Enter;
    // An inactive box gets no answer, since a key press names no target and would go to whatever
    // has the focus.
    if (guard && guard->isVisible() && active)
        Deliver(guard, seen.answer);
    // Read before the fallback click, so a box that only the click closes counts as not closed by
    // its answer.
    seen.closedByAnswer = !guard || !guard->isVisible();
    if (guard && guard->isVisible())
        guard->OkButton()->click(); // never leave the test waiting on it
    handling_.pop_back();
    seen_.push_back(seen);
}

void BoxAnswerer::Deliver(TMessageDialog* box, Answer answer) {
    switch (answer) {
    case Answer::Enter:
        PressKey(Qt::Key_Return);
        break;
    case Answer::Escape:
        PressKey(Qt::Key_Escape);
        break;
    case Answer::Space:
        PressKey(Qt::Key_Space);
        break;
    case Answer::ClickOk:
        ClickAt(box->OkButton());
        break;
    case Answer::CloseRequest:
        box->windowHandle()->close(); // as the window manager asks for it
        break;
    }
}

} // namespace uitest
