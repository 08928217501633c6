#pragma once

// The About window: program, version, author and contact, and what the program is for.
// Shown without a modal loop while the main window is disabled; Ok hides it again. Owned by
// the main window (its context's owner), so it has no taskbar entry and stays above it.

#include "Form.h"
#include "WindowViews.h"

namespace vendaro::win32 {

class TAboutBox : public TForm, public app::AboutBoxView {
public:
    explicit TAboutBox(const FormContext& context);

    void FormCreate() override;
    void Button1Click();

    // app::AboutBoxView
    void SetTexts(const app::AboutTexts& texts) override;
    void Show() override;
    void Hide() override;
    bool IsShown() const override { return TForm::IsShown(); }

protected:
    // A dialog frame with a caption, no window menu and no caption buttons.
    DWORD Style() const override { return WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN; }
    DWORD ExStyle() const override { return WS_EX_DLGMODALFRAME; }
    void OnCommand(int id, int code) override;
    void OnClose() override;

private:
    // The main window, which owns this one.
    app::MainWindowView& MainWindow() const;
};

// The one About window, filled by the start-up before its creation step runs.
extern TAboutBox* AboutBox;

} // namespace vendaro::win32
