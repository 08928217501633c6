/*
 * Finds controls in a window's table, derives their identifiers from their position there and
 * lists them in Tab order. The pointers handed out point into the table, so they are good only as
 * long as it is.
 */
#include "ControlTable.h"

#include <algorithm>
#include <vector>

namespace vendaro::app {

const ControlSpec* FindControl(const WindowSpec& window, std::string_view name) {
    const auto found = std::find_if(window.Controls.begin(), window.Controls.end(),
                                    [name](const ControlSpec& c) { return c.Name == name; });
    return found == window.Controls.end() ? nullptr : &*found;
}

int ControlId(const WindowSpec& window, const ControlSpec& control) {
    // The index comes from the address, so control must be the table's own element, not a copy;
    // the third entry gets 100 + 2 = 102.
    const auto index = &control - window.Controls.data();
    if (index < 0 || static_cast<std::size_t>(index) >= window.Controls.size())
        return 0;
    return FirstControlId + static_cast<int>(index);
}

int ControlId(const WindowSpec& window, std::string_view name) {
    const ControlSpec* control = FindControl(window, name);
    return control ? ControlId(window, *control) : 0;
}

std::vector<const ControlSpec*> TabCycle(const WindowSpec& window) {
    std::vector<const ControlSpec*> cycle;
    for (const ControlSpec& control : window.Controls)
        if (control.TabOrder >= 0)
            cycle.push_back(&control);
    // Controls with the same TabOrder keep their table order.
    std::stable_sort(cycle.begin(), cycle.end(), [](const ControlSpec* a, const ControlSpec* b) {
        return a->TabOrder < b->TabOrder;
    });
    return cycle;
}

} // namespace vendaro::app
