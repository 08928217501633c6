#pragma once

#include "Application.h"

#include <utility>

namespace vendaro::qt {

// Wraps an event handler so that an error it throws is reported by the application and
// does not unwind through the toolkit's frames; the program goes on with the next event.
template <class Handler> auto Guarded(Handler handler) {
    return [handler = std::move(handler)]() {
        try {
            handler();
        } catch (...) {
            App()->ReportCurrentError();
        }
    };
}

} // namespace vendaro::qt
