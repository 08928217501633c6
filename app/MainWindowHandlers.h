#pragma once

// The handlers of the main window, TfmMain, and the two plain routines of its input state,
// free of any toolkit. A front end calls them from its events with its window as the view.

#include "WindowViews.h"

namespace vendaro::app {

// Keeps the format display in step with the selected format.
void ShowFormat(MainWindowView& main);

// Puts the inputs and results back to the defaults; leaves the focus where it is.
void ResetInputs(MainWindowView& main);

// The creation step: ShowFormat, the application title, the caption, then ResetInputs.
void FormCreate(MainWindowView& main);

// The window became the program's focused window after another one, or none, was:
// the focus goes to the width input.
void FormActivate(MainWindowView& main);

void cbInFormatChange(MainWindowView& main);

// The calculate command: the four results, or one message and then the focus target.
void bbCalcClick(MainWindowView& main);

void bbResetClick(MainWindowView& main);

// Disables the main window, then shows the About window.
void bbAboutClick(MainWindowView& main, AboutBoxView& about);

// Closes the main window, which ends the program. The button's modal result (cancel)
// would matter only to a window shown modally, which the main window never is.
void bbExitClick(MainWindowView& main);

} // namespace vendaro::app
