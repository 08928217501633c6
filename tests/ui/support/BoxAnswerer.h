#pragma once

// The one way the window tests answer message boxes: as a user does, through the window
// system, once the box is on screen with the keyboard's input.

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace vendaro::qt {
class TMessageDialog;
}

namespace uitest {

// Message boxes shown at this moment.
int OpenMessageBoxes();

// How a user closes a message box.
enum class Answer { Enter, Escape, Space, ClickOk, CloseRequest };

const char* AnswerName(Answer answer);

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

    BoxAnswerer() = default;
    explicit BoxAnswerer(Answer always) : choose([always] { return always; }) {}

    std::function<Answer()> choose;  // how to answer; Enter when unset
    std::function<void()> whileOpen; // runs while each box is open, before it is answered

    std::vector<Seen> Run(const std::function<void()>& action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Schedule();
    void Tick();
    static void Deliver(vendaro::qt::TMessageDialog* box, Answer answer);

    bool active_ = false;
    QElapsedTimer clock_;
    std::vector<Seen> seen_;
    std::vector<const QObject*> handling_;
    const QObject* waitingFor_ = nullptr;
    double firstSeenMs_ = 0;
    std::vector<std::pair<const QObject*, double>> shownAt_;
};

} // namespace uitest
