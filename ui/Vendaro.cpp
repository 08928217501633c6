#include "Vendaro.h"

#include "Application.h"
#include "ClassicStyle.h"
#include "Resources.h"
#include "Unit1.h"
#include "Unit2.h"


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
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vendaro.Vendaro"));
    TApplication app(argc, argv);
    ApplyLook();
    StartUp(app);
    const int status = RunMainLoop(app);
    app.DestroyForms();
    fmMain = nullptr;
    AboutBox = nullptr;
    return status;
}
