#pragma once

// Stepping through a window's Tab cycle (TabCycle in ControlTable.h), for a front end that
// moves the focus with Tab itself rather than through a toolkit.

#include <cstddef>
#include <functional>
#include <optional>

namespace vendaro::app {

// The position in the cycle that Tab (or Shift+Tab, backwards) gives the focus to: the next
// one after the focused position that can take the focus, round the end; with no position
// focused, the first (or the last) that can. The focused one itself when no other can; none
// when no control can. canTakeFocus(position) tells whether the control there can take the
// focus now (visible and enabled); it is asked in the order of the steps, until one can.
std::optional<std::size_t> TabStep(std::size_t count,
                                   const std::function<bool(std::size_t)>& canTakeFocus,
                                   std::optional<std::size_t> focused, bool backwards);

} // namespace vendaro::app
