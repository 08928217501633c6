/*
 * Shows the About window and hides it again without destroying it, so its position survives
 * between showings. Button clicks arrive through the command table and close requests through
 * OnClose; both are passed to app handlers together with the main window. Both paths dereference
 * fmMain, so it must be filled before either runs.
 */
#include "Unit2.h"

#include "AboutBoxHandlers.h"
#include "Application.h"
#include "CommandTable.h"
#include "Unit1.h"

#include <array>

namespace vendaro::win32 {

TAboutBox* AboutBox = nullptr;

namespace {
constexpr std::array<Command<TAboutBox>, 1> Commands = {{
    {"Button1", BN_CLICKED, &TAboutBox::Button1Click},
}};
} // namespace

TAboutBox::TAboutBox() : TForm(app::TAboutBoxLayout) {}

// Gives null while there is no main window, which would leave this one unowned.
HWND TAboutBox::Owner() const {
    return fmMain ? fmMain->Handle() : nullptr;
}

void TAboutBox::FormCreate() {
    app::FormCreate(*this);
}

void TAboutBox::Button1Click() {
    app::Button1Click(*AboutBox, *fmMain);
}

void TAboutBox::SetTexts(const app::AboutTexts& texts) {
    SetControlText("lbPrgName", texts.lbPrgName);
    SetControlText("lbPrgVersion", texts.lbPrgVersion);
    SetControlText("lbPrgAutor", texts.lbPrgAutor);
    SetControlText("lbPrgContact", texts.lbPrgContact);
}

void TAboutBox::Show() {
    // In the middle of the screen on the first showing only; later where it was left.
    ShowCentredOnce(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), SW_SHOW);
    // The two flags make Windows ignore the zeros, so only the stacking order changes.
    SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(Handle());
    SetActiveWindow(Handle());
    FocusControl(ControlHandle("Button1"));
}

void TAboutBox::Hide() {
    ShowWindow(Handle(), SW_HIDE);
    App().WindowHidden();
}

void TAboutBox::OnCommand(int id, int code) {
    RunCommand(*this, Commands, id, code);
}

void TAboutBox::OnClose() {
    app::AboutCloseRequest(*this, *fmMain);
}

} // namespace vendaro::win32
