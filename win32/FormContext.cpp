/*
 * Keeps a context's address, not a copy, as a window property, so the context must outlive the
 * tie.
 */
#include "FormContext.h"

namespace vendaro::win32 {

namespace {
constexpr wchar_t ContextProperty[] = L"VendaroFormContext";
}

void TieContext(HWND window, const FormContext* context) {
    if (context)
        SetPropW(window, ContextProperty,
                 reinterpret_cast<HANDLE>(const_cast<FormContext*>(context)));
    else
        RemovePropW(window, ContextProperty);
}

const FormContext* ContextOf(HWND windowOrControl) {
    // GA_ROOT climbs parents but not owners, so an owned window finds its own context.
    HWND window = GetAncestor(windowOrControl, GA_ROOT);
    return window ? static_cast<const FormContext*>(GetPropW(window, ContextProperty)) : nullptr;
}

} // namespace vendaro::win32
