/*
 * Moves the state between controls and fields by walking MainWindowBindings in both directions, so
 * a field added there is both read and written.
 */
#include "StateBinding.h"

namespace vendaro::app {

LayoutState ReadState(const BoundControls& controls) {
    LayoutState state;
    for (const StateBinding& binding : MainWindowBindings) {
        // Each table entry sets exactly one of Row and Text; an entry with neither would
        // dereference a null member pointer.
        if (binding.Row)
            state.*binding.Row = controls.SelectedRow(binding.Control);
        else
            state.*binding.Text = controls.Text(binding.Control);
    }
    return state;
}

void WriteState(BoundControls& controls, const LayoutState& state) {
    for (const StateBinding& binding : MainWindowBindings) {
        if (binding.Row) {
            if (controls.SelectedRow(binding.Control) != state.*binding.Row)
                controls.SelectRow(binding.Control, state.*binding.Row);
        } else if (controls.Text(binding.Control) != state.*binding.Text) {
            controls.SetText(binding.Control, state.*binding.Text);
        }
    }
}

} // namespace vendaro::app
