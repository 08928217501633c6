#pragma once

namespace vendaro::qt {

class TApplication;

// The program's look: the classic style, the window font and the application icon.
void ApplyLook();

// The program's start-up: title empty, the main window created, then the About window,
// both hidden.
void StartUp(TApplication& app);

// Shows the main window as the active window and runs the event loop until the main
// window closes; gives the exit status.
int RunMainLoop(TApplication& app);

// The whole program, from the toolkit's start to its end.
int VendaroMain(int argc, char** argv);

} // namespace vendaro::qt
