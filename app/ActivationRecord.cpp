/*
 * Remembers the last activated window by address alone and compares it without ever following the
 * pointer.
 */
#include "ActivationRecord.h"

namespace vendaro::app {

bool ActivationRecord::Activated(const void* window) {
    if (window == nullptr || window == active_)
        return false;
    active_ = window;
    return true;
}

void ActivationRecord::Forget(const void* window) {
    if (active_ == window)
        active_ = nullptr;
}

} // namespace vendaro::app
