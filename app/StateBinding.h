#pragma once

// Which control of the main window shows which field of its state, and the one way a state
// is read from the controls and written back to them. A front end only reads and writes one
// named control (BoundControls); what is bound to what, and that a control already showing
// its field is left alone, is decided here for both.

#include "LayoutState.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vendaro::app {

// One field and the control (its name in the control table) that shows it: the format
// list's selected row, or the text of an input box or a result label.
struct StateBinding {
    std::string_view Control;
    std::int32_t LayoutState::*Row = nullptr;
    std::string LayoutState::*Text = nullptr;
};

inline constexpr std::array<StateBinding, 11> MainWindowBindings{{
    {"cbInFormat", &LayoutState::cbInFormat, nullptr},
    {"edInHorizField", nullptr, &LayoutState::edInHorizField},
    {"edInVertField", nullptr, &LayoutState::edInVertField},
    {"edInWidth", nullptr, &LayoutState::edInWidth},
    {"edInHeigth", nullptr, &LayoutState::edInHeigth},
    {"edInTiraj", nullptr, &LayoutState::edInTiraj},
    {"lbOutFormat", nullptr, &LayoutState::lbOutFormat},
    {"lbOutNumForPrtret", nullptr, &LayoutState::lbOutNumForPrtret},
    {"lbOutNumForLndscpe", nullptr, &LayoutState::lbOutNumForLndscpe},
    {"lbOutMakedPages", nullptr, &LayoutState::lbOutMakedPages},
    {"lbOutOstatok", nullptr, &LayoutState::lbOutOstatok},
}};

// A front end's bound controls, by name. Texts are UTF-8, read the way the front end's own
// control holds them, so a text that does not survive the trip unchanged (a leading U+FEFF,
// half a surrogate pair) still compares equal to what was read and stays as typed.
class BoundControls {
public:
    virtual ~BoundControls() = default;
    virtual std::int32_t SelectedRow(std::string_view list) const = 0;
    virtual void SelectRow(std::string_view list, std::int32_t row) = 0;
    virtual std::string Text(std::string_view control) const = 0;
    virtual void SetText(std::string_view control, const std::string& text) = 0;
};

LayoutState ReadState(const BoundControls& controls);

// Writes every field whose control does not already show it and leaves the others alone: a
// rewritten input would lose its selection, and a list set to its own row would raise a change.
void WriteState(BoundControls& controls, const LayoutState& state);

} // namespace vendaro::app
