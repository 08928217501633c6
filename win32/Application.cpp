#include "Application.h"

#include "MessageDialog.h"

#include <stdexcept>

namespace vendaro::win32 {

namespace {
TApplication* theApplication = nullptr;
}

TApplication& App() {
    if (!theApplication)
        throw std::logic_error("no application object");
    return *theApplication;
}

TApplication::TApplication(int dotsPerInch) : pictures_(dotsPerInch), fonts_(dotsPerInch) {
    theApplication = this;
}

TApplication::~TApplication() {
    DestroyForms();
    theApplication = nullptr;
}

void TApplication::DestroyForms() {
    mainForm_ = nullptr;
    while (!forms_.empty()) {
        activation_.Forget(forms_.back().get());
        forms_.pop_back(); // the newest first
    }
}

int TApplication::Run(int showCommand) {
    if (!mainForm_)
        throw std::logic_error("no main window");
    // Centred on the desktop spanning all monitors.
    mainForm_->ShowCentredOnce(GetSystemMetrics(SM_CXVIRTUALSCREEN),
                               GetSystemMetrics(SM_CYVIRTUALSCREEN), showCommand);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TForm* form = FormOf(message.hwnd);
        bool consumed = false;
        app::RunGuarded(*this, [&] { consumed = form && form->HandleKey(message); });
        if (consumed)
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0; // every close of the main window ends the program normally
}

TForm* TApplication::FormOf(HWND window) const {
    if (!window)
        return nullptr;
    HWND root = GetAncestor(window, GA_ROOT);
    for (const auto& form : forms_)
        if (form->Handle() == root)
            return form.get();
    return nullptr;
}

HWND TApplication::MessageOwner() const {
    HWND active = GetActiveWindow();
    if (TForm* form = FormOf(active); form && form->IsShown())
        return form->Handle();
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        if ((*it)->IsShown() && IsWindowEnabled((*it)->Handle()))
            return (*it)->Handle();
    return mainForm_ && mainForm_->IsShown() ? mainForm_->Handle() : nullptr;
}

void TApplication::ShowMessage(std::string_view text) {
    ShowMessageDialog(MessageOwner(), title_, text, MessageIcon::None, fonts_);
}

void TApplication::ReportError(std::string_view text) {
    ShowMessageDialog(MessageOwner(), title_, text, MessageIcon::Stop, fonts_);
}

void TApplication::FormClosed(TForm* form) {
    if (form == mainForm_)
        PostQuitMessage(0);
}

void TApplication::WindowHidden() {
    if (mainForm_ && mainForm_->Handle())
        PostMessageW(mainForm_->Handle(), PassActivationMessage, 0, 0);
}

void TApplication::PassActivationOn() {
    if (TForm* active = FormOf(GetActiveWindow()); active && active->IsShown())
        return;
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        HWND window = (*it)->Handle();
        if ((*it)->IsShown() && IsWindowEnabled(window) && !IsIconic(window)) {
            SetForegroundWindow(window);
            SetActiveWindow(window);
            return;
        }
    }
}

} // namespace vendaro::win32
