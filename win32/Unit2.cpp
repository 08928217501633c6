/*
 * Carries out the About window on Win32 controls. Clicks and close requests arrive through
 * OnCommand and OnClose and are passed to app:: functions, which get this window and its owner,
 * the main window, as views. SetTexts, Show and Hide are this window's side of that interface.
 */
#include "Unit2.h"

#include "AboutBoxHandlers.h"
#include "CommandTable.h"

#include <array>
#include <stdexcept>

namespace vendaro::win32 {

TAboutBox* AboutBox = nullptr;

namespace {
constexpr std::array<Command<TAboutBox>, 1> Commands = {{
    {"Button1", BN_CLICKED, &TAboutBox::Button1Click},
}};
} // namespace

TAboutBox::TAboutBox(const FormContext& context) : TForm(app::TAboutBoxLayout, context) {}

void TAboutBox::FormCreate() {
    app::FormCreate(*this);
}

void TAboutBox::Button1Click() {
    app::Button1Click(*this, MainWindow());
}

app::MainWindowView& TAboutBox::MainWindow() const {
    if (!Owner())
        throw std::logic_error("the About window is made after the main window, which owns it");
    // A cast across to another base of the owner's class, so it needs the run-time type; an owner
    // without that view throws std::bad_cast.
    return dynamic_cast<app::MainWindowView&>(*Owner());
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
    // Only the z-order changes: the flags make the zero position and size ignored.
    SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(Handle());
    SetActiveWindow(Handle());
    // Last, because activation by default puts the focus on the window itself.
    FocusControl(ControlHandle("Button1"));
}

void TAboutBox::Hide() {
    ShowWindow(Handle(), SW_HIDE);
    WindowHidden();
}

void TAboutBox::OnCommand(int id, int code) {
    RunCommand(*this, Commands, id, code);
}

void TAboutBox::OnClose() {
    app::AboutCloseRequest(*this, MainWindow());
}

} // namespace vendaro::win32
