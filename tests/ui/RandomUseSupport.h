#pragma once

// Helpers of the robustness tests: mouse and keyboard input that goes through the window
// system as a user's does (so modal boxes and disabled windows stop it), texts typed or
// pasted into an input box, and an answerer that records and closes every message box.

#include "UiTestSupport.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace robust {

// The offscreen platform warns of every raise and keyboard grab it cannot do; thousands of
// such lines would bury the test's own output.
inline void SilenceOffscreenNoise() {
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtWarningMsg &&
                message.startsWith(QLatin1String("This plugin does not support")))
                return;
            previous(type, context, message);
        });
}

// Lets deferred work run to its end: posted events, zero timers, window activations.
inline void Settle() {
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// A left click at `pos` of `widget` (its centre by default), delivered to the widget's
// top-level window by the window system.
inline void ClickAt(QWidget* widget, QPoint pos = {}) {
    if (pos.isNull())
        pos = widget->rect().center();
    QWindow* window = widget->window()->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, window->mapFromGlobal(widget->mapToGlobal(pos)));
}

// A key pressed and released, delivered where the keyboard's input goes: the open popup
// or the focused window.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

// Types `text` one character (one code point) per key, as a keyboard layout gives them.
inline void TypeText(const QString& text) {
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, units);
        const char32_t code = character.toUcs4().value(0);
        const auto key = static_cast<Qt::Key>(QChar::toUpper(code));
        QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), key, character,
                            Qt::NoModifier);
        i += units;
    }
}

// Puts `text` on the clipboard and pastes it with Ctrl+V into the focused input box.
inline void Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    PressKey(Qt::Key_V, Qt::ControlModifier);
}

// What the four result labels show, in their order.
inline QStringList ResultTexts() {
    return {fmMain->lbOutNumForPrtret->text(), fmMain->lbOutNumForLndscpe->text(),
            fmMain->lbOutMakedPages->text(), fmMain->lbOutOstatok->text()};
}

// The five input boxes in the order the calculation reads them.
inline std::vector<QLineEdit*> InputBoxes() {
    return {fmMain->edInWidth, fmMain->edInHeigth, fmMain->edInHorizField, fmMain->edInVertField,
            fmMain->edInTiraj};
}

// What the calculation gives for `texts` (width, height, margins, run) on `format`.
struct Expected {
    std::optional<QStringList> results; // set when the run calculates
    QString message;                    // else the one message
    QLineEdit* focus = nullptr;         // and the input box it names, if any
};

inline Expected Calculate(int format, const QStringList& texts) {
    std::string utf8[5];
    for (int i = 0; i < 5; ++i)
        utf8[i] = texts[i].toStdString();
    const vendaro::CalcOutcome outcome = vendaro::CalcCommand(
        static_cast<std::int32_t>(format), {utf8[0], utf8[1], utf8[2], utf8[3], utf8[4]});
    Expected expected;
    if (const auto* results = std::get_if<vendaro::CalcResults>(&outcome)) {
        const vendaro::ResultLabelTexts& shown = results->Texts;
        expected.results =
            QStringList{QString::fromStdString(shown.lbOutNumForPrtret),
                        QString::fromStdString(shown.lbOutNumForLndscpe),
                        QString::fromStdString(shown.lbOutMakedPages),
                        QString::fromStdString(shown.lbOutOstatok)};
        return expected;
    }
    const auto& message = std::get<vendaro::CalcMessage>(outcome);
    expected.message =
        QString::fromUtf8(message.Text.data(), static_cast<qsizetype>(message.Text.size()));
    expected.focus = fmMain->InputBoxControl(message.Focus);
    return expected;
}

// How a user closes a message box.
enum class Answer { Enter, Escape, Space, ClickOk, CloseRequest };

inline const char* AnswerName(Answer answer) {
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

// Runs an action; every message box that it opens is recorded, then answered as chosen.
// The answerer polls on fresh single-shot timers, so it keeps serving inside a box that
// another box's handling might open.
class BoxAnswerer : public QObject {
public:
    struct Seen {
        QString title;
        QString text;
        bool hasIcon = false;
        int openBoxes = 0;         // message boxes open at that moment, this one included
        double shownAtMs = 0;      // from the start of the action to the box's showing
        bool becameActive = false; // the box got the keyboard's input
        Answer answer = Answer::Enter;
        bool closedByAnswer = false;
    };

    std::function<Answer()> choose;  // how to answer; Enter when unset
    std::function<void()> whileOpen; // runs while each box is open, before it is answered

    std::vector<Seen> Run(const std::function<void()>& action) {
        seen_.clear();
        shownAt_.clear();
        waitingFor_ = nullptr;
        clock_.start();
        active_ = true;
        qApp->installEventFilter(this);
        Schedule();
        action();
        qApp->removeEventFilter(this);
        active_ = false;
        return seen_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<TMessageDialog*>(watched))
            shownAt_.emplace_back(watched, static_cast<double>(clock_.nsecsElapsed()) / 1e6);
        return false;
    }

private:
    void Schedule() {
        QTimer::singleShot(1, this, [this] { Tick(); });
    }

    void Tick() {
        if (!active_)
            return;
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
        if (!active && static_cast<double>(clock_.elapsed()) - firstSeenMs_ < 2000)
            return;
        waitingFor_ = nullptr;
        handling_.push_back(box);
        Seen seen;
        seen.shownAtMs = firstSeenMs_;
        for (const auto& [shown, atMs] : shownAt_)
            if (shown == box)
                seen.shownAtMs = atMs;
        seen.becameActive = active;
        seen.title = box->windowTitle();
        seen.text = box->Text();
        seen.hasIcon = box->findChild<QWidget*>(QStringLiteral("icon")) != nullptr;
        seen.openBoxes = OpenMessageBoxes();
        QPointer<TMessageDialog> guard(box);
        if (whileOpen)
            whileOpen();
        seen.answer = choose ? choose() : Answer::Enter;
        if (guard && guard->isVisible() && active)
            Deliver(guard, seen.answer);
        seen.closedByAnswer = !guard || !guard->isVisible();
        if (guard && guard->isVisible())
            guard->OkButton()->click(); // never leave the test waiting on it
        handling_.pop_back();
        seen_.push_back(seen);
    }

    static void Deliver(TMessageDialog* box, Answer answer) {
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

    bool active_ = false;
    QElapsedTimer clock_;
    std::vector<Seen> seen_;
    std::vector<const QObject*> handling_;
    const QObject* waitingFor_ = nullptr;
    double firstSeenMs_ = 0;
    std::vector<std::pair<const QObject*, double>> shownAt_;
};

} // namespace robust
