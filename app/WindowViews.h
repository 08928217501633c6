#pragma once

// What the handlers of the two windows need of a front end's windows. A Qt window or a Win32
// window implements these directly; the handlers (MainWindowHandlers.h, AboutBoxHandlers.h)
// decide what happens in which order, the views only carry it out.

#include "CalcCommand.h"
#include "LayoutState.h"

#include <string_view>

namespace vendaro::app {

// The main window, TfmMain.
class MainWindowView {
public:
    virtual ~MainWindowView() = default;

    // Everything the controls show, read from them.
    virtual LayoutState State() const = 0;
    // Writes a state to the controls. A field whose control already shows it is left
    // untouched (a rewritten input would lose its selection); the format list's change
    // handler does not run for it.
    virtual void ShowState(const LayoutState& state) = 0;

    // The application title (taskbar entry, message boxes) and the window caption.
    virtual void SetApplicationTitle(std::string_view title) = 0;
    virtual void SetCaption(std::string_view caption) = 0;

    // The modal message box captioned with the application title; returns once it closed.
    virtual void ShowMessage(std::string_view text) = 0;

    // Gives an input box the keyboard focus with its whole text selected.
    virtual void FocusInput(InputBox box) = 0;

    // Enables or disables the whole window; a disabled window takes no input and keeps
    // its look.
    virtual void SetEnabled(bool enabled) = 0;

    // Closes the window, which ends the program.
    virtual void Close() = 0;
};

// The texts that the About window's creation step sets.
struct AboutTexts {
    std::string_view lbPrgName;
    std::string_view lbPrgVersion;
    std::string_view lbPrgAutor;
    std::string_view lbPrgContact;

    friend bool operator==(const AboutTexts&, const AboutTexts&) = default;
};

// The About window, TAboutBox.
class AboutBoxView {
public:
    virtual ~AboutBoxView() = default;

    virtual void SetTexts(const AboutTexts& texts) = 0;

    // Shows the window without a modal loop, above the program's other windows, as the
    // active window with the focus on its Ok button; centred on its first showing only.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
};

} // namespace vendaro::app
