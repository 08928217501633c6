#include "Application.h"

#include "MessageDialog.h"

#include <optional>
#include <stdexcept>

namespace vendaro::win32 {

namespace {
TApplication* theApplication = nullptr;
// Milliseconds: about one frame of a 60 Hz display.
constexpr ULONGLONG FirstFrameWait = 16;

app::WindowFacts FactsOf(const TForm& form) {
    return {form.IsShown(), IsWindowEnabled(form.Handle()) != FALSE,
            IsIconic(form.Handle()) != FALSE};
}
} // namespace

TApplication& App() {
    if (!theApplication)
        throw std::logic_error("no application object");
    return *theApplication;
}

TApplication::TApplication() : dotsPerInch_(ScreenDotsPerInch()), followsMonitors_(true) {
    theApplication = this;
}

TApplication::TApplication(int dotsPerInch) : dotsPerInch_(dotsPerInch), followsMonitors_(false) {
    theApplication = this;
}

WindowFonts& TApplication::FontsAt(int dotsPerInch) {
    return fonts_.At(dotsPerInch);
}

FormContext TApplication::ContextOfNewForm() {
    FormContext context(fonts_, activation_, *this);
    context.DotsPerInch = dotsPerInch_;
    context.FollowsMonitors = followsMonitors_;
    context.Owner = mainForm_;
    context.PassActivationOn = [this] { PassActivationOn(); };
    return context;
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
    // The frame just painted reaches the screen while the thread looks for messages and the
    // display answers (under Wine, mapping the window takes round trips to the X server):
    // for about a frame's time the thread looks and waits, handling no message of its own
    // (what other threads send is answered). Then the rest of the start-up, before the
    // first message is handled.
    MSG message;
    const ULONGLONG until = GetTickCount64() + FirstFrameWait;
    for (ULONGLONG now = GetTickCount64(); now < until; now = GetTickCount64()) {
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(until - now), QS_ALLINPUT,
                                    MWMO_INPUTAVAILABLE);
    }
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    FinishStartUp();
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

void TApplication::FinishStartUp() {
    if (startUpFinished_)
        return;
    startUpFinished_ = true;
    for (const auto& form : forms_)
        form->FirstFrameShown();
    // CreateForm adds to forms_, so the list is taken first.
    const std::vector<std::function<void()>> creations = std::move(afterFirstFrame_);
    afterFirstFrame_.clear();
    for (const auto& create : creations)
        create();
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

std::vector<app::WindowFacts> TApplication::FormFacts() const {
    std::vector<app::WindowFacts> windows;
    for (const auto& form : forms_)
        windows.push_back(FactsOf(*form));
    return windows;
}

std::optional<std::size_t> TApplication::IndexOf(const TForm* form) const {
    for (std::size_t i = 0; i < forms_.size(); ++i)
        if (forms_[i].get() == form)
            return i;
    return std::nullopt;
}

HWND TApplication::MessageOwner() const {
    const auto owner = app::MessageBoxOwner(IndexOf(FormOf(GetActiveWindow())), FormFacts());
    return owner ? forms_[*owner]->Handle() : nullptr;
}

void TApplication::ShowMessage(std::string_view text) {
    ShowMessageDialog(MessageOwner(), title_, text, MessageIcon::None,
                      [this](int dpi) -> WindowFonts& { return FontsAt(dpi); });
}

void TApplication::ReportError(std::string_view text) {
    ShowMessageDialog(MessageOwner(), title_, text, MessageIcon::Stop,
                      [this](int dpi) -> WindowFonts& { return FontsAt(dpi); });
}

void TApplication::FormClosed(TForm* form) {
    if (form == mainForm_)
        PostQuitMessage(0);
}

void TApplication::PassActivationOn() {
    std::optional<app::WindowFacts> active;
    if (const TForm* form = FormOf(GetActiveWindow()))
        active = FactsOf(*form);
    const auto heir = app::ActivationHeir(active, FormFacts());
    if (!heir)
        return;
    HWND window = forms_[*heir]->Handle();
    SetForegroundWindow(window);
    SetActiveWindow(window);
}

} // namespace vendaro::win32
