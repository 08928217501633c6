#pragma once

// What a window of the program is given when it is made, instead of reaching for the
// application object: its fonts, the record of the program's focused window, the reporter
// of an error that escapes a handler, the resolution it starts at, its owner, and who hands
// the activation on once a window was hidden. The window keeps it on its platform window
// too, so that the procedures of its controls find it there (ContextOf).

#include "ActivationRecord.h"
#include "ErrorGuard.h"
#include "FontCache.h"

#include <windows.h>

#include <functional>

namespace vendaro::win32 {

class TForm;

struct FormContext {
    FormContext(FontCache& fonts, app::ActivationRecord& activation, app::ErrorReporter& reporter)
        : Fonts(fonts), Activation(activation), Reporter(reporter) {}

    FontCache& Fonts;
    app::ActivationRecord& Activation;
    app::ErrorReporter& Reporter;
    int DotsPerInch = 96;
    // Whether a new window takes the resolution of the monitor it is made on.
    bool FollowsMonitors = false;
    // The window that owns it: none for the main window, which owns the others.
    TForm* Owner = nullptr;
    // Once the event in hand is done after a window was hidden: the activation passes to the
    // program's topmost visible and enabled window. Nothing where none is given.
    std::function<void()> PassActivationOn;
};

// Ties the context to a window for as long as the window lives; ContextOf finds it from the
// window or any of its controls (nullptr where none is tied).
void TieContext(HWND window, const FormContext* context);
const FormContext* ContextOf(HWND windowOrControl);

} // namespace vendaro::win32
