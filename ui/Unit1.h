#pragma once

#include "CalcCommand.h"
#include "Form.h"
#include "LayoutState.h"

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

// The main window: the sheet diagram with the four size inputs and the format list on the
// left; the banner, the print run, the format display and the four results, and the four
// buttons on the right.
class TfmMain : public TForm {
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

    // What the window shows, read from and written to its controls.
    vendaro::LayoutState State() const;
    void ShowState(const vendaro::LayoutState& state);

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

// Keeps the format display of the main window in step with its selected format.
void ShowFormat(TfmMain& window);

// Puts the main window's inputs and results back to the defaults.
void ResetInputs(TfmMain& window);

// Gives an input box the focus as the program does: its whole text selected.
void FocusInput(QLineEdit* edit);
