/*
 * Tries each position at most once, so the search ends even when no control accepts the focus.
 */
#include "TabOrder.h"

namespace vendaro::app {

std::optional<std::size_t> TabStep(std::size_t count,
                                   const std::function<bool(std::size_t)>& canTakeFocus,
                                   std::optional<std::size_t> focused, bool backwards) {
    if (focused && *focused >= count)
        focused.reset();
    for (std::size_t step = 1; step <= count; ++step) {
        std::size_t next = 0;
        if (!focused)
            next = backwards ? count - step : step - 1;
        else if (backwards)
            next = (*focused + count - step % count) % count;
        else
            next = (*focused + step) % count;
        if (canTakeFocus(next))
            return next;
    }
    return std::nullopt;
}

} // namespace vendaro::app
