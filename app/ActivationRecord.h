#pragma once

// The record of the program's focused window, which decides when a window's activation
// handler (FormActivate) runs: when the focus enters one of the program's windows while
// another of them, or none, was the focused one. A message box is not one of these
// windows, and another program's window does not change the record, so coming back from
// either leaves it as it was and runs no handler.

namespace vendaro::app {

class ActivationRecord {
public:
    // A window of the program took the focus. True when its activation handler is to run.
    bool Activated(const void* window);

    // The window is going away; a later window that takes the focus counts as a change.
    void Forget(const void* window);

    const void* Active() const { return active_; }

private:
    const void* active_ = nullptr;
};

} // namespace vendaro::app
