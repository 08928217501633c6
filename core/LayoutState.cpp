#include "LayoutState.h"

#include "PaperFormat.h"
#include "Texts.h"

namespace vendaro {

void ShowFormat(LayoutState& state) {
    state.lbOutFormat = FormatListText(state.cbInFormat);
}

void ResetInputs(LayoutState& state) {
    state.cbInFormat = 0;
    ShowFormat(state);
    state.edInTiraj = texts::DefaultTiraj;
    state.edInHorizField = texts::DefaultHorizField;
    state.edInVertField = texts::DefaultVertField;
    state.edInWidth = texts::DefaultWidth;
    state.edInHeigth = texts::DefaultHeigth;
    // The turned count has its own placeholder; the other three share one.
    state.lbOutNumForPrtret = texts::NotCalculated1;
    state.lbOutNumForLndscpe = texts::NotCalculated2;
    state.lbOutMakedPages = texts::NotCalculated1;
    state.lbOutOstatok = texts::NotCalculated1;
}

} // namespace vendaro
