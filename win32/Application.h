#pragma once

// The application object: what the program expects of its toolkit beyond plain Win32. It
// holds the application title, creates and owns the windows, keeps the record of the
// program's focused window, runs the event loop with the keys of the windows' layouts,
// reports errors that escape an event handler, and ends the loop when the main window closes.
//
// Start-up makes the main window and shows its first frame before anything else: the windows
// that are not shown at first (the About window) are made right after that frame is on the
// screen and before the program handles any input (CreateFormAfterFirstFrame, Run), so
// that the program has them when anyone can ask for them and the main window comes sooner.
//
// The main window carries the program's one taskbar entry (it is the only window without an
// owner; the About window and the message boxes are owned by it), so the entry shows the
// main window's caption, which the creation step sets to the title before the first display.

#include "ActivationHandOff.h"
#include "ActivationRecord.h"
#include "ErrorGuard.h"
#include "FontCache.h"
#include "Fonts.h"
#include "Form.h"
#include "Pictures.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vendaro::win32 {

class TApplication : public app::ErrorReporter {
public:
    // The windows are laid out for the resolution of the monitor each is on; with a
    // resolution given, they are made for that one wherever they are (and still follow a
    // change of resolution that the system reports, WM_DPICHANGED).
    TApplication();
    explicit TApplication(int dotsPerInch);
    ~TApplication() override;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The title: caption of every message box.
    const std::string& Title() const { return title_; }
    void SetTitle(std::string_view title) { title_ = title; }

    // Makes a window of class T, fills `reference` with it, makes its platform window (hidden)
    // and runs its creation step. If that fails, the reference is cleared and the error
    // passes on. The first window created is the main window.
    template <class T> void CreateForm(T*& reference) {
        auto form = std::make_unique<T>(ContextOfNewForm());
        reference = form.get();
        try {
            form->CreateHandle();
            form->FormCreate();
        } catch (...) {
            reference = nullptr;
            throw;
        }
        if (!mainForm_)
            mainForm_ = form.get();
        forms_.push_back(std::move(form));
    }

    // The same once the main window's first frame is on the screen (see Run); the reference
    // stays empty until then. The windows so made come in the order asked for.
    template <class T> void CreateFormAfterFirstFrame(T*& reference) {
        afterFirstFrame_.push_back([this, &reference] { CreateForm(reference); });
    }
    // Makes the windows that wait for the first frame, if any still wait, and lets every
    // window finish what it leaves until then (TForm::FirstFrameShown). Run calls it before
    // it handles any message; so may whatever needs those windows earlier.
    void FinishStartUp();

    TForm* MainForm() const { return mainForm_; }
    app::ActivationRecord& Activation() { return activation_; }
    // The fonts at the first resolution, and at any other (made when first asked for, kept
    // while the program runs).
    WindowFonts& Fonts() { return FontsAt(dotsPerInch_); }
    WindowFonts& FontsAt(int dotsPerInch);
    int DotsPerInch() const { return dotsPerInch_; }
    // Whether a new window takes the resolution of the monitor it is made on.
    bool FollowsMonitors() const { return followsMonitors_; }

    // Shows the main window (centred on the desktop the first time) and runs the event loop
    // until the quit request. Gives the exit status, 0.
    int Run(int showCommand);

    // Destroys every window, the newest first.
    void DestroyForms();

    // The modal message box of the calculate command, owned by the program's focused window.
    void ShowMessage(std::string_view text);
    // The report of an error that escaped a handler: stop icon, the title as caption.
    void ReportError(std::string_view text) override;

    // The main window's close: the quit request.
    void FormClosed(TForm* form);

    // Once a window was hidden (TForm::WindowHidden): the topmost visible and enabled window
    // gets the activation, as the desktop hands it to the owner.
    void PassActivationOn();

private:
    // What a window made now is given: the main window, made first, owns the others.
    FormContext ContextOfNewForm();
    HWND MessageOwner() const;
    TForm* FormOf(HWND window) const;
    std::optional<std::size_t> IndexOf(const TForm* form) const;
    // What the layer's rules ask of the windows, oldest first.
    std::vector<app::WindowFacts> FormFacts() const;

    std::string title_;
    int dotsPerInch_;
    bool followsMonitors_;
    FontCache fonts_;
    app::ActivationRecord activation_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    std::vector<std::function<void()>> afterFirstFrame_;
    bool startUpFinished_ = false;
};

// The one application object.
TApplication& App();

} // namespace vendaro::win32
