/*
 * Opens and closes the program's windows around a test; closing clears the global form pointers
 * before pending events run.
 */
#include "UiTestSupport.h"

using namespace vendaro::qt;

void StartProgram() {
    StartUp(*App());
    App()->MainForm()->show();
    App()->MainForm()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
}

void EndProgram() {
    App()->DestroyForms();
    fmMain = nullptr;
    AboutBox = nullptr;
    QApplication::processEvents();
}
