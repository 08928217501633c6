#pragma once

// The support library of the window tests: the program's application object on the
// offscreen platform, a fresh pair of windows per test, input through the window system,
// the answering of message boxes, and what the tests expect to see.

#include "Application.h"
#include "BoxAnswerer.h"
#include "Expectations.h"
#include "MessageDialog.h"
#include "Resources.h"
#include "Unit1.h"
#include "Unit2.h"
#include "UserInput.h"
#include "Vendaro.h"
#include "WindowReadout.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The Qt program's windows and application object.
using namespace vendaro::qt;

// The program's start-up, as for a user, without the event loop that QTest drives itself.
// Fails the running test when the main window does not become active.
void StartProgram();

void EndProgram();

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
