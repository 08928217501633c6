#pragma once

// Shared by the window tests: the program's application object on the offscreen
// platform, a fresh pair of windows per test, and the answering of modal boxes.

#include "Application.h"
#include "MessageDialog.h"
#include "Resources.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Vendaro.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

// What a modal box showed while it was open.
struct SeenBox {
    QString title;
    QString text;
    bool hasIcon = false;
    int openBoxes = 0; // message boxes open at that moment, this one included
};

inline int OpenMessageBoxes() {
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TMessageDialog*>(w) && w->isVisible())
            ++open;
    return open;
}

// Runs action; every message box it opens is recorded and then closed with the key
// given (Enter by default), as a user would.
inline std::vector<SeenBox> AnswerBoxes(const std::function<void()>& action,
                                        Qt::Key key = Qt::Key_Return) {
    std::vector<SeenBox> seen;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<TMessageDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        seen.push_back({box->windowTitle(), box->Text(),
                        box->findChild<QWidget*>(QStringLiteral("icon")) != nullptr,
                        OpenMessageBoxes()});
        QTest::keyClick(box, key);
    });
    timer.start();
    action();
    timer.stop();
    return seen;
}

// The program's start-up, as for a user, without the event loop that QTest drives itself.
inline void StartProgram() {
    StartUp(*App());
    App()->MainForm()->show();
    App()->MainForm()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fmMain));
}

inline void EndProgram() {
    App()->DestroyForms();
    fmMain = nullptr;
    AboutBox = nullptr;
    QApplication::processEvents();
}

// main() for a window test class: the offscreen platform unless the caller chose one,
// the program's style and font.
#define VENDARO_UI_TEST_MAIN(TestClass)                                                            \
    int main(int argc, char** argv) {                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        TApplication app(argc, argv);                                                              \
        ApplyLook();                                                                               \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
