#include "Unit2.h"

#include "AboutBoxHandlers.h"
#include "Application.h"
#include "Centring.h"
#include "ClassicStyle.h"
#include "ControlTable.h"
#include "LabelAutoSize.h"
#include "Unit1.h"
#include "WindowManagerHints.h"
#include "ui_Unit2.h"

#include <QCloseEvent>
#include <QScreen>
#include <QWindow>

namespace vendaro::qt {

TAboutBox* AboutBox = nullptr;

// A dialog frame with a caption but no window menu and no caption buttons.
TAboutBox::TAboutBox()
    : TForm(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui_(BuildControls<Ui::TAboutBox>(this)), lbPrgName(ui_->lbPrgName),
      lbPrgVersion(ui_->lbPrgVersion), Button1(ui_->Button1), lbPrgAutor(ui_->lbPrgAutor),
      GroupBox1(ui_->GroupBox1), lbPrgContact(ui_->lbPrgContact) {
    // Modal to the main window, shown without a loop of its own: window managers and
    // compositors keep it above the main window and hand a click on the main window to it.
    setWindowModality(Qt::WindowModal);
    ApplySyntheticBold(this);
    LayOutWindow(this, vendaro::app::TAboutBoxLayout);
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::FormCreate() {
    vendaro::app::FormCreate(*this);
    LayOutWindow(this, vendaro::app::TAboutBoxLayout); // room for the texts just set
}

void TAboutBox::Button1Click() {
    vendaro::app::Button1Click(*this, *fmMain);
}

void TAboutBox::SetTexts(const vendaro::app::AboutTexts& texts) {
    const auto text = [](std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    };
    SetLabelText(lbPrgName, text(texts.lbPrgName), vendaro::app::TAboutBoxLayout);
    SetLabelText(lbPrgVersion, text(texts.lbPrgVersion), vendaro::app::TAboutBoxLayout);
    SetLabelText(lbPrgAutor, text(texts.lbPrgAutor), vendaro::app::TAboutBoxLayout);
    SetLabelText(lbPrgContact, text(texts.lbPrgContact), vendaro::app::TAboutBoxLayout);
}

void TAboutBox::Show() {
    show();
    raise();
    activateWindow();
}

void TAboutBox::Hide() {
    hide();
}

bool TAboutBox::IsShown() const {
    return isVisible();
}

void TAboutBox::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    if (!shownBefore_) {
        shownBefore_ = true;
        // Owned like the main window by the program's one taskbar entry.
        if (fmMain && fmMain->windowHandle())
            windowHandle()->setTransientParent(fmMain->windowHandle());
        CentreIn(this, screen()->geometry());
    }
    TellWindowManager(this, WindowRole::OwnedDialog);
    Button1->setFocus(Qt::OtherFocusReason);
}

void TAboutBox::closeEvent(QCloseEvent* event) {
    // The window offers no close of its own; one that still arrives ends as Ok does, so
    // the main window is never left disabled behind a hidden About window.
    event->ignore();
    vendaro::app::AboutCloseRequest(*this, *fmMain);
}

} // namespace vendaro::qt
