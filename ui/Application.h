#pragma once

#include "ActivationHandOff.h"
#include "ActivationRecord.h"
#include "ErrorGuard.h"

#include <QApplication>
#include <QPointer>
#include <QString>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace vendaro::qt {

class TForm;

// The application object: what the program expects of its toolkit beyond Qt itself.
// It holds the application title, creates and owns the windows, keeps the record of the
// program's focused window, shows the message boxes, is the window layer's error reporter
// for errors that escape an event handler, and ends the event loop when the main window
// closes.
class TApplication : public QApplication, public vendaro::app::ErrorReporter {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // The title: caption of every message box, text of the taskbar entry.
    QString Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }

    // Makes a window of class T, fills `reference` with it, then runs its creation step.
    // If the creation step throws, the reference is cleared and the error passes on.
    // The first window created becomes the main window. The window stays hidden.
    template <class T> void CreateForm(T*& reference) {
        std::unique_ptr<T> form = std::make_unique<T>();
        reference = form.get();
        try {
            Adopt(form.get());
            form->FormCreate();
        } catch (...) {
            Release(form.get());
            reference = nullptr;
            throw;
        }
        form.release();
    }

    TForm* MainForm() const { return mainForm_; }

    // Destroys every window, the newest first; the event loop must not be running them.
    void DestroyForms();

    // The modal message box of the calculate command; returns once it closed.
    void ShowMessage(const QString& text);

    // The report of an error that escaped a handler (its text made by the window layer):
    // stop icon, the title as caption. Returns once it closed.
    void ReportError(std::string_view text) override;

protected:
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void Adopt(TForm* form);
    void Release(TForm* form);
    void FormActivated(TForm* form);
    void FormClosed(TForm* form);
    void WindowHiding();
    void PassActivationOn();
    // The box's owner by the window layer's rule, the program's focused window being the one
    // last recorded (the message boxes do not count).
    QWidget* MessageOwner() const;
    // What the layer's rules ask of the windows, oldest first.
    std::vector<vendaro::app::WindowFacts> FormFacts() const;

    QString title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    vendaro::app::ActivationRecord activation_;
};

// The one application object.
TApplication* App();

// Wraps an event handler so that an error it throws is reported by the application and
// does not unwind through the toolkit's frames; the program goes on with the next event.
template <class Handler> auto Guarded(Handler handler) {
    return [handler = std::move(handler)]() { vendaro::app::RunGuarded(*App(), handler); };
}

} // namespace vendaro::qt
