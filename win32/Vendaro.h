#pragma once

// The program module: the start-up and the event loop.

namespace vendaro::win32 {

class TApplication;

// Title empty and the main window created, hidden; the About window is asked for, to be
// made hidden once the main window's first frame is on the screen (TApplication::Run makes
// it before handling any input; without the loop, TApplication::FinishStartUp does).
void StartUp(TApplication& app);

// The whole program, from the start-up to the end; gives the exit status.
int VendaroMain(int showCommand);

} // namespace vendaro::win32
