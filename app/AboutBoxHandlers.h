#pragma once

// The handlers of the About window, TAboutBox, free of any toolkit.

#include "WindowViews.h"

namespace vendaro::app {

// The texts of the build: program name, version, author line, contact line.
AboutTexts BuildAboutTexts();

// The creation step: sets the four texts, once.
void FormCreate(AboutBoxView& about);

// Dismiss (the Ok button): hides the About window, then enables the main window. The
// front end then hands the activation back to the main window, whose FormActivate runs.
void Button1Click(AboutBoxView& about, MainWindowView& main);

// A close request that the platform still delivers (the window has no close box) ends as
// Dismiss does, so the main window is never left disabled behind a hidden About window.
void AboutCloseRequest(AboutBoxView& about, MainWindowView& main);

} // namespace vendaro::app
