/*
 * Fills the About window at creation and sends both ways of closing it through Button1Click.
 */
#include "AboutBoxHandlers.h"

#include "BuildSettings.h"
#include "UiTexts.h"

namespace vendaro::app {

AboutTexts BuildAboutTexts() {
    return {ProgramName(), Version(), build::AuthorLine, build::ContactLine};
}

void FormCreate(AboutBoxView& about) {
    about.SetTexts(BuildAboutTexts());
}

void Button1Click(AboutBoxView& about, MainWindowView& main) {
    about.Hide();
    main.SetEnabled(true);
}

void AboutCloseRequest(AboutBoxView& about, MainWindowView& main) {
    // A window that is already hidden is left alone, and so is the main window's enabled state.
    if (about.IsShown())
        Button1Click(about, main);
}

} // namespace vendaro::app
