#include "Unit1.h"

#include "Application.h"
#include "Centring.h"
#include "ClassicStyle.h"
#include "ControlTable.h"
#include "Guarded.h"
#include "LabelAutoSize.h"
#include "MainWindowHandlers.h"
#include "MessageDialog.h"
#include "Resources.h"
#include "Unit2.h"
#include "WindowManagerHints.h"
#include "ui_Unit1.h"

#include <QGuiApplication>
#include <QScreen>

namespace vendaro::qt {

TfmMain* fmMain = nullptr;

namespace {
std::string ToUtf8(const QString& text) {
    return text.toStdString();
}
QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Compared in UTF-8, the form the state holds: a text that does not survive the trip
// unchanged (a leading U+FEFF, half a surrogate pair) is still the user's and stays as
// typed; rewriting an unchanged text would also lose the selection.
void SetEditText(QLineEdit* edit, const std::string& text) {
    if (ToUtf8(edit->text()) != text)
        edit->setText(FromUtf8(text));
}
} // namespace

TfmMain::TfmMain()
    : TForm(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint),
      ui_(BuildControls<Ui::TfmMain>(this)), Panel1(ui_->Panel1), Image1(ui_->Image1),
      cbInFormat(ui_->cbInFormat), edInHorizField(ui_->edInHorizField),
      edInVertField(ui_->edInVertField), edInWidth(ui_->edInWidth), edInHeigth(ui_->edInHeigth),
      Image2(ui_->Image2), GroupBox1(ui_->GroupBox1), edInTiraj(ui_->edInTiraj),
      lbOutFormat(ui_->lbOutFormat), lbOutNumForPrtret(ui_->lbOutNumForPrtret),
      lbOutNumForLndscpe(ui_->lbOutNumForLndscpe), lbOutMakedPages(ui_->lbOutMakedPages),
      lbOutOstatok(ui_->lbOutOstatok), bbCalc(ui_->bbCalc), bbReset(ui_->bbReset),
      bbAbout(ui_->bbAbout), bbExit(ui_->bbExit) {
    setWindowIcon(AppIcon());
    Image1->setPixmap(LoadPicture(QStringLiteral(":/pictures/Image1.jpg")));
    Image2->setPixmap(LoadPicture(QStringLiteral(":/pictures/Image2.jpg")));
    bbCalc->setIcon(LoadGlyph(QStringLiteral(":/glyphs/calc.bmp")));
    bbReset->setIcon(LoadGlyph(QStringLiteral(":/glyphs/reset.bmp")));
    bbAbout->setIcon(LoadGlyph(QStringLiteral(":/glyphs/about.bmp")));
    bbExit->setIcon(LoadGlyph(QStringLiteral(":/glyphs/exit.bmp")));
    ApplySyntheticBold(this);
    LayOutWindow(this, vendaro::app::TfmMainLayout);

    // "activated" comes for every pick by the user, never for the program's own setting.
    connect(cbInFormat, &QComboBox::activated, this, Guarded([this] { cbInFormatChange(); }));
    connect(bbCalc, &QPushButton::clicked, this, Guarded([this] { bbCalcClick(); }));
    connect(bbReset, &QPushButton::clicked, this, Guarded([this] { bbResetClick(); }));
    connect(bbAbout, &QPushButton::clicked, this, Guarded([this] { bbAboutClick(); }));
    connect(bbExit, &QPushButton::clicked, this, Guarded([this] { bbExitClick(); }));
}

TfmMain::~TfmMain() = default;

// The handlers: what they do, in which order, is the window layer's (app/); this window
// carries it out through its view operations below.
void TfmMain::FormCreate() {
    vendaro::app::FormCreate(*this);
}

void TfmMain::FormActivate() {
    vendaro::app::FormActivate(*this);
}

void TfmMain::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    TellWindowManager(this, WindowRole::MainWindow);
    if (!shownBefore_) {
        shownBefore_ = true;
        CentreIn(this, screen()->virtualGeometry()); // the desktop spanning all monitors
    }
}

void TfmMain::cbInFormatChange() {
    vendaro::app::cbInFormatChange(*this);
}

void TfmMain::bbCalcClick() {
    vendaro::app::bbCalcClick(*this);
}

void TfmMain::bbResetClick() {
    vendaro::app::bbResetClick(*this);
}

void TfmMain::bbAboutClick() {
    vendaro::app::bbAboutClick(*this, *AboutBox);
}

void TfmMain::bbExitClick() {
    vendaro::app::bbExitClick(*this);
}

void TfmMain::SetApplicationTitle(std::string_view title) {
    App()->SetTitle(FromUtf8(std::string(title)));
}

void TfmMain::SetCaption(std::string_view caption) {
    setWindowTitle(FromUtf8(std::string(caption)));
}

void TfmMain::ShowMessage(std::string_view text) {
    qt::ShowMessage(App()->Title(), FromUtf8(std::string(text)), this);
}

void TfmMain::FocusInput(vendaro::InputBox box) {
    if (QLineEdit* edit = InputBoxControl(box))
        qt::FocusInput(edit);
}

void TfmMain::SetEnabled(bool enabled) {
    // The window as a whole: it keeps its look (the program's style) and takes no input; an
    // activation that still reaches it goes on to the About window (TApplication).
    setEnabled(enabled);
}

void TfmMain::Close() {
    close();
}

vendaro::LayoutState TfmMain::State() const {
    vendaro::LayoutState state;
    state.cbInFormat = cbInFormat->currentIndex();
    state.edInHorizField = ToUtf8(edInHorizField->text());
    state.edInVertField = ToUtf8(edInVertField->text());
    state.edInWidth = ToUtf8(edInWidth->text());
    state.edInHeigth = ToUtf8(edInHeigth->text());
    state.edInTiraj = ToUtf8(edInTiraj->text());
    state.lbOutFormat = ToUtf8(lbOutFormat->text());
    state.lbOutNumForPrtret = ToUtf8(lbOutNumForPrtret->text());
    state.lbOutNumForLndscpe = ToUtf8(lbOutNumForLndscpe->text());
    state.lbOutMakedPages = ToUtf8(lbOutMakedPages->text());
    state.lbOutOstatok = ToUtf8(lbOutOstatok->text());
    return state;
}

void TfmMain::ShowState(const vendaro::LayoutState& state) {
    if (cbInFormat->currentIndex() != state.cbInFormat)
        cbInFormat->setCurrentIndex(state.cbInFormat);
    SetEditText(edInHorizField, state.edInHorizField);
    SetEditText(edInVertField, state.edInVertField);
    SetEditText(edInWidth, state.edInWidth);
    SetEditText(edInHeigth, state.edInHeigth);
    SetEditText(edInTiraj, state.edInTiraj);
    SetLabelText(lbOutFormat, FromUtf8(state.lbOutFormat));
    SetLabelText(lbOutNumForPrtret, FromUtf8(state.lbOutNumForPrtret));
    SetLabelText(lbOutNumForLndscpe, FromUtf8(state.lbOutNumForLndscpe));
    SetLabelText(lbOutMakedPages, FromUtf8(state.lbOutMakedPages));
    SetLabelText(lbOutOstatok, FromUtf8(state.lbOutOstatok));
}

QLineEdit* TfmMain::InputBoxControl(vendaro::InputBox box) const {
    switch (box) {
    case vendaro::InputBox::edInWidth:
        return edInWidth;
    case vendaro::InputBox::edInHeigth:
        return edInHeigth;
    case vendaro::InputBox::edInHorizField:
        return edInHorizField;
    case vendaro::InputBox::edInVertField:
        return edInVertField;
    case vendaro::InputBox::edInTiraj:
        return edInTiraj;
    case vendaro::InputBox::None:
        break;
    }
    return nullptr;
}

void FocusInput(QLineEdit* edit) {
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

} // namespace vendaro::qt
