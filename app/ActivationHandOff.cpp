/*
 * Picks windows by index from a list ordered oldest first; both rules fall back on one search from
 * the newest window down.
 */
#include "ActivationHandOff.h"

namespace vendaro::app {

namespace {
std::optional<std::size_t> TopmostEnabled(std::span<const WindowFacts> windows, bool minimisedToo) {
    // The test comes before the decrement, so the unsigned index runs from size - 1 down to 0 and
    // an empty list ends at once.
    for (std::size_t i = windows.size(); i-- > 0;) {
        const WindowFacts& window = windows[i];
        if (window.Visible && window.Enabled && (minimisedToo || !window.Minimized))
            return i;
    }
    return std::nullopt;
}
} // namespace

std::optional<std::size_t> ActivationHeir(std::optional<WindowFacts> active,
                                          std::span<const WindowFacts> windows) {
    if (active && active->Visible && active->Enabled)
        return std::nullopt;
    return TopmostEnabled(windows, false);
}

std::optional<std::size_t> MessageBoxOwner(std::optional<std::size_t> focused,
                                           std::span<const WindowFacts> windows) {
    // An index past the end counts as no focus. A disabled window can still own the box here,
    // since only visibility is tested.
    if (focused && *focused < windows.size() && windows[*focused].Visible)
        return focused;
    if (const auto topmost = TopmostEnabled(windows, true))
        return topmost;
    if (!windows.empty() && windows.front().Visible)
        return 0;
    return std::nullopt;
}

} // namespace vendaro::app
