#include "Vendaro.h"

#include "Application.h"
#include "BuildSettings.h"
#include "ClassicStyle.h"
#include "DisplayStart.h"
#include "Resources.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QString>

#include <thread>

#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
#endif

namespace vendaro::qt {

namespace {
// Reading the font configuration is the largest single step of the start-up and needs
// nothing of the toolkit, so it runs on a second core while the application object
// connects to the display. fontconfig is thread-safe and comes in with QtGui; it is looked
// up at run time so that the program links nothing but Qt and libjpeg. Without it nothing
// is started and Qt reads the configuration itself when it first needs a font. Where there
// is no dynamic loader to ask (Windows), there is no fontconfig either.
std::jthread StartFontConfiguration() {
#if __has_include(<dlfcn.h>)
    using FcInitFunction = int (*)();
    if (auto fcInit = reinterpret_cast<FcInitFunction>(dlsym(RTLD_DEFAULT, "FcInit")))
        return std::jthread(fcInit);
#endif
    return {};
}
} // namespace

void ApplyLook() {
    QApplication::setStyle(new TClassicStyle);
    QApplication::setFont(WindowFont());
    QApplication::setWindowIcon(AppIcon());
}

void StartUp(TApplication& app) {
    app.SetTitle(QString()); // never a title made from the executable's name
    app.CreateForm(fmMain);
    app.CreateForm(AboutBox);
}

int RunMainLoop(TApplication& app) {
    TForm* main = app.MainForm();
    main->show();
    main->activateWindow();
    return app.exec();
}

int VendaroMain(int argc, char** argv) {
    // The desktop entry, metainfo and icon all carry this id.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(vendaro::build::AppId));
    std::jthread fontConfiguration = StartFontConfiguration();
    // Without a display the program says so in one line and ends with status 1.
    TDisplayStartGuard displayStart(argc > 0 ? argv[0] : nullptr);
    TApplication app(argc, argv);
    displayStart.Finish();
    if (fontConfiguration.joinable())
        fontConfiguration.join(); // before the window font is loaded
    ApplyLook();
    StartUp(app);
    const int status = RunMainLoop(app);
    app.DestroyForms();
    fmMain = nullptr;
    AboutBox = nullptr;
    return status;
}

} // namespace vendaro::qt
