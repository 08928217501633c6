#pragma once

// The desktop program inside a benchmark that drives its windows: on the offscreen platform
// unless QT_QPA_PLATFORM chooses another, the program's look, its start-up, and the main
// window shown; the windows are destroyed at the end.

#include "Application.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Vendaro.h"

#include <QTest>

// The Qt program's windows and application object.
using namespace vendaro::qt;

namespace bench {

class WindowProgram {
public:
    // Qt gets the program's name only, none of the benchmark's own options.
    explicit WindowProgram(char** argv) : app_(argc_, OffscreenUnlessChosen(argv)) { ApplyLook(); }
    ~WindowProgram() {
        app_.DestroyForms();
        fmMain = nullptr;
        AboutBox = nullptr;
    }
    WindowProgram(const WindowProgram&) = delete;
    WindowProgram& operator=(const WindowProgram&) = delete;

    TApplication& App() { return app_; }

    // Starts the program as for a user; false when the main window is never shown.
    bool Show() {
        StartUp(app_);
        TForm* window = app_.MainForm();
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowExposed(window);
    }

private:
    static char** OffscreenUnlessChosen(char** argv) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return argv;
    }

    int argc_ = 1;
    TApplication app_;
};

} // namespace bench
