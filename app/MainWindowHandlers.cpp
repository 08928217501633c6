/*
 * Carries out the main window's events. Handlers that change fields read the whole state from the
 * view, alter that local copy and hand it back through ShowState; the rules themselves lie in
 * routines that know no window.
 */
#include "MainWindowHandlers.h"

#include "UiTexts.h"

#include <variant>

namespace vendaro::app {

void ShowFormat(MainWindowView& main) {
    LayoutState state = main.State();
    vendaro::ShowFormat(state);
    main.ShowState(state);
}

void ResetInputs(MainWindowView& main) {
    LayoutState state = main.State();
    vendaro::ResetInputs(state);
    main.ShowState(state);
}

void FormCreate(MainWindowView& main) {
    ShowFormat(main);
    const std::string title = Title();
    main.SetApplicationTitle(title);
    main.SetCaption(title);
    ResetInputs(main);
}

void FormActivate(MainWindowView& main) {
    main.FocusInput(InputBox::edInWidth);
}

void cbInFormatChange(MainWindowView& main) {
    ShowFormat(main);
}

void bbCalcClick(MainWindowView& main) {
    LayoutState state = main.State();
    // The inputs go by position, in an order that differs from MainWindowBindings; two swapped
    // texts would still compile.
    const CalcOutcome outcome =
        CalcCommand(state.cbInFormat, {state.edInWidth, state.edInHeigth, state.edInHorizField,
                                       state.edInVertField, state.edInTiraj});
    if (const auto* results = std::get_if<CalcResults>(&outcome)) {
        // Only the four results are replaced, so the inputs go back just as they were read.
        state.lbOutNumForPrtret = results->Texts.lbOutNumForPrtret;
        state.lbOutNumForLndscpe = results->Texts.lbOutNumForLndscpe;
        state.lbOutMakedPages = results->Texts.lbOutMakedPages;
        state.lbOutOstatok = results->Texts.lbOutOstatok;
        main.ShowState(state);
        return;
    }
    // On this path ShowState is not called, so results of an earlier calculation stay on display.
    const auto& message = std::get<CalcMessage>(outcome);
    main.ShowMessage(message.Text);
    if (message.Focus != InputBox::None)
        main.FocusInput(message.Focus);
}

void bbResetClick(MainWindowView& main) {
    ResetInputs(main);
}

void bbAboutClick(MainWindowView& main, AboutBoxView& about) {
    // The main window stays disabled until Button1Click of the About window enables it again.
    main.SetEnabled(false);
    about.Show();
}

void bbExitClick(MainWindowView& main) {
    main.Close();
}

} // namespace vendaro::app
