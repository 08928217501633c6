/*
 * Builds the main window from its generated layout and stands between its Qt controls and the
 * handlers in vendaro::app. A click or a pick in the format list runs a method here, which calls
 * the app function of the same name with this window as its view; the view operations further down
 * then read and change the controls. The input and results live in the controls alone, and State
 * and ShowState reach them by layout name through a short-lived adapter. AboutBox must be filled
 * before the About button is used, because its handler dereferences it.
 */
#include "Unit1.h"

#include "Application.h"
#include "Centring.h"
#include "ClassicStyle.h"
#include "ControlTable.h"
#include "LabelAutoSize.h"
#include "MainWindowHandlers.h"
#include "Resources.h"
#include "StateBinding.h"
#include "Unit2.h"
#include "WindowManagerHints.h"
#include "ui_Unit1.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <stdexcept>

namespace vendaro::qt {

// Owns nothing: VendaroMain clears it once the forms are destroyed, and the About window's Ok and
// close handlers dereference it.
TfmMain* fmMain = nullptr;

namespace {
std::string ToUtf8(const QString& text) {
    return text.toStdString();
}
QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// The bound controls of the window, found by their names in the layout. Texts are compared
// in UTF-8, the form the state holds: see app::BoundControls.
class MainWindowControls : public vendaro::app::BoundControls {
public:
    // Keeps a reference only, so the adapter must not outlive the window. The window can be const
    // even for writing, since findChild on a const parent still gives non-const children.
    explicit MainWindowControls(const QWidget& window) : window_(window) {}

    std::int32_t SelectedRow(std::string_view list) const override {
        // With nothing selected the row is -1, passed on unchanged.
        return Find<QComboBox>(list)->currentIndex();
    }
    void SelectRow(std::string_view list, std::int32_t row) override {
        Find<QComboBox>(list)->setCurrentIndex(row);
    }
    std::string Text(std::string_view control) const override {
        // The name may belong to an edit or a label, so it is looked up as a plain QWidget first;
        // asking Find for a QLineEdit straight away would throw for every label. A control of
        // another kind throws in the QLabel lookup.
        if (const auto* edit = qobject_cast<QLineEdit*>(Find<QWidget>(control)))
            return ToUtf8(edit->text());
        return ToUtf8(Find<QLabel>(control)->text());
    }
    void SetText(std::string_view control, const std::string& text) override {
        if (auto* edit = qobject_cast<QLineEdit*>(Find<QWidget>(control)))
            edit->setText(FromUtf8(text));
        else
            SetLabelText(Find<QLabel>(control), FromUtf8(text), vendaro::app::TfmMainLayout);
    }

private:
    // The search is recursive, so controls nested in a panel or group box are found too. The
    // length is passed along because a string_view need not end in a null character.
    template <class T> T* Find(std::string_view name) const {
        T* found = window_.findChild<T*>(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        if (!found)
            throw std::logic_error("no such control");
        return found;
    }

    const QWidget& window_;
};
} // namespace

// ui_ is declared before the control pointers and so is initialised first; declared after them, it
// would be read before it is set. CustomizeWindowHint drops Qt's default hints, which leaves the
// window without a maximise button.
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

// Defined here because unique_ptr needs the complete Ui::TfmMain to delete it, and the header only
// declares that class.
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
    // Only the first show centres the window, so a later one leaves it where the user moved it.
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
    App()->ShowMessage(FromUtf8(std::string(text)));
}

// InputBox::None yields a null edit and leaves the focus alone. The qt:: prefix is needed, as the
// bare name would find this member instead of the free function.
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
    return vendaro::app::ReadState(MainWindowControls(*this));
}

void TfmMain::ShowState(const vendaro::LayoutState& state) {
    MainWindowControls controls(*this);
    vendaro::app::WriteState(controls, state);
}

QLineEdit* TfmMain::InputBoxControl(vendaro::InputBox box) const {
    // Without a default label, a compiler that checks enum switches can report a new InputBox
    // value left out here.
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
    // QLineEdit selects its text by itself on Tab focus but not for OtherFocusReason, hence the
    // explicit call; the next typed character then replaces the old value.
    edit->selectAll();
}

} // namespace vendaro::qt
