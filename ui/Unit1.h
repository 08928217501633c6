#pragma once

#include "CalcCommand.h"
#include "Form.h"
#include "LayoutState.h"
#include "WindowViews.h"

#include <memory>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class TfmMain;
}

namespace vendaro::qt {

// The main window: the sheet diagram with the four size inputs and the format list on the
// left; the banner, the print run, the format display and the four results, and the four
// buttons on the right. Its handlers run the window layer's; it is the layer's view.
class TfmMain : public TForm, public vendaro::app::MainWindowView {
    Q_OBJECT
public:
    TfmMain();
    ~TfmMain() override;

    void FormCreate() override;
    void FormActivate() override;

    void cbInFormatChange();
    void bbCalcClick();
    void bbResetClick();
    void bbAboutClick();
    void bbExitClick();

    // The view: what the window shows, read from and written to its controls, and what the
    // handlers do to it.
    vendaro::LayoutState State() const override;
    void ShowState(const vendaro::LayoutState& state) override;
    void SetApplicationTitle(std::string_view title) override;
    void SetCaption(std::string_view caption) override;
    void ShowMessage(std::string_view text) override;
    void FocusInput(vendaro::InputBox box) override;
    void SetEnabled(bool enabled) override;
    void Close() override;

    QLineEdit* InputBoxControl(vendaro::InputBox box) const;

private:
    std::unique_ptr<Ui::TfmMain> ui_;

public:
    // The controls, named as in the window layout.
    QFrame* const Panel1;
    QLabel* const Image1;
    QComboBox* const cbInFormat;
    QLineEdit* const edInHorizField;
    QLineEdit* const edInVertField;
    QLineEdit* const edInWidth;
    QLineEdit* const edInHeigth;
    QLabel* const Image2;
    QGroupBox* const GroupBox1;
    QLineEdit* const edInTiraj;
    QLabel* const lbOutFormat;
    QLabel* const lbOutNumForPrtret;
    QLabel* const lbOutNumForLndscpe;
    QLabel* const lbOutMakedPages;
    QLabel* const lbOutOstatok;
    QPushButton* const bbCalc;
    QPushButton* const bbReset;
    QPushButton* const bbAbout;
    QPushButton* const bbExit;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool shownBefore_ = false;
};

// The one main window, filled by the start-up before its creation step runs.
extern TfmMain* fmMain;

// Gives an input box the focus as the program does: its whole text selected.
void FocusInput(QLineEdit* edit);

} // namespace vendaro::qt
