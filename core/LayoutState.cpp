#include "LayoutState.h"

#include "PaperFormat.h"
#include "Texts.h"

// Assignments go through a new std::string: assigning a string_view in place trips a
// false -Wrestrict warning of g++ 12 in optimised builds.

namespace vendaro {

void ShowFormat(LayoutState& state) {
    state.lbOutFormat = std::string(FormatListText(state.cbInFormat));
}

void ResetInputs(LayoutState& state) {
    state.cbInFormat = 0;
    ShowFormat(state);
    state.edInTiraj = std::string(texts::DefaultTiraj);
    state.edInHorizField = std::string(texts::DefaultHorizField);
    state.edInVertField = std::string(texts::DefaultVertField);
    state.edInWidth = std::string(texts::DefaultWidth);
    state.edInHeigth = std::string(texts::DefaultHeigth);
    // The turned count has its own placeholder; the other three share one.
    state.lbOutNumForPrtret = std::string(texts::NotCalculated1);
    state.lbOutNumForLndscpe = std::string(texts::NotCalculated2);
    state.lbOutMakedPages = std::string(texts::NotCalculated1);
    state.lbOutOstatok = std::string(texts::NotCalculated1);
}

} // namespace vendaro
