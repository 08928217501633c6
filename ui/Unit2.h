#pragma once

#include "Form.h"
#include "WindowViews.h"

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;

namespace Ui {
class TAboutBox;
}

namespace vendaro::qt {

// The About window: program, version, author and contact, and what the program is for.
// Shown without a modal loop while the main window is disabled; Ok hides it again. Its
// handlers run the window layer's; it is the layer's view.
class TAboutBox : public TForm, public vendaro::app::AboutBoxView {
    Q_OBJECT
public:
    TAboutBox();
    ~TAboutBox() override;

    void FormCreate() override;
    void Button1Click();

    // The view.
    void SetTexts(const vendaro::app::AboutTexts& texts) override;
    void Show() override;
    void Hide() override;
    bool IsShown() const override;

private:
    std::unique_ptr<Ui::TAboutBox> ui_;

public:
    // The controls, named as in the window layout.
    QLabel* const lbPrgName;
    QLabel* const lbPrgVersion;
    QPushButton* const Button1;
    QLabel* const lbPrgAutor;
    QGroupBox* const GroupBox1;
    QLabel* const lbPrgContact;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool shownBefore_ = false;
};

// The one About window, filled by the start-up before its creation step runs.
extern TAboutBox* AboutBox;

} // namespace vendaro::qt
