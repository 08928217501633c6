#pragma once

// The program module: the start-up and the event loop.

namespace vendaro::win32 {

class TApplication;

// Title empty, the main window created, then the About window, both hidden.
void StartUp(TApplication& app);

// The whole program, from the start-up to the end; gives the exit status.
int VendaroMain(int showCommand);

} // namespace vendaro::win32
