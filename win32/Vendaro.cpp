#include "Vendaro.h"

#include "Application.h"
#include "DpiSupport.h"
#include "ErrorGuard.h"
#include "Unit1.h"
#include "Unit2.h"

#include <windows.h>

namespace vendaro::win32 {

void StartUp(TApplication& app) {
    app.SetTitle({}); // never a title made from the executable's name
    app.CreateForm(fmMain);
    app.CreateFormAfterFirstFrame(AboutBox);
}

int VendaroMain(int showCommand) {
    // Positions and fonts in real pixels of the screen, each window at its monitor's
    // resolution; the layout scales itself (the manifest says the same; this covers a start
    // without it).
    BecomeDpiAware();
    int status = 1; // a start-up that fails ends the program with its report
    TApplication app;
    app::RunGuarded(app, [&] {
        StartUp(app);
        status = app.Run(showCommand);
    });
    app.DestroyForms();
    fmMain = nullptr;
    AboutBox = nullptr;
    return status;
}

} // namespace vendaro::win32
