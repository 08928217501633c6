#pragma once

// The main window: the sheet diagram with the four size inputs and the format list on the
// left; the banner, the print run, the format display and the four results, and the four
// glyph buttons on the right. Its handlers are those of the toolkit-free window layer; this
// class only carries them out on Win32 controls.

#include "Form.h"
#include "Pictures.h"
#include "WindowViews.h"

#include <array>

namespace vendaro::win32 {

class TfmMain : public TForm, public app::MainWindowView {
public:
    explicit TfmMain(const FormContext& context);
    ~TfmMain() override;

    void FormCreate() override;
    void FormActivate() override;
    void FirstFrameShown() override;

    void cbInFormatChange();
    void bbCalcClick();
    void bbResetClick();
    void bbAboutClick();
    void bbExitClick();

    // app::MainWindowView
    LayoutState State() const override;
    void ShowState(const LayoutState& state) override;
    void SetApplicationTitle(std::string_view title) override;
    void SetCaption(std::string_view caption) override;
    void ShowMessage(std::string_view text) override;
    void FocusInput(InputBox box) override;
    void SetEnabled(bool enabled) override;
    void Close() override;

    // Replaces a picture (Image1 or Image2); nullptr leaves it empty. The window owns it.
    // Unless set so, each picture is loaded from the executable's resources just before
    // the window is first shown.
    void SetPicture(std::string_view name, HBITMAP picture);
    HBITMAP Picture(std::string_view name) const;

protected:
    DWORD Style() const override;
    DWORD ButtonStyle(const app::ControlSpec&) const override { return BS_OWNERDRAW; }
    void ControlsCreated() override;
    void BeforeFirstShow() override;
    void ResolutionChanged() override;
    void OnCommand(int id, int code) override;
    void OnDrawItem(const DRAWITEMSTRUCT& item) override;
    void OnClose() override;

private:
    void LoadGlyphs();
    void LoadPictures();
    void SetIcons();
    // The picture in its control, brought to the control's size; the window owns it.
    void ShowPicture(std::string_view name, HBITMAP picture);

    struct ShownPicture {
        HBITMAP bitmap = nullptr;
        bool set = false; // by SetPicture, so not loaded before the first showing
    };
    std::array<ShownPicture, 2> pictures_{}; // Image1, Image2
    std::array<Glyph, 4> glyphs_{};          // bbCalc, bbReset, bbAbout, bbExit
};

// The one main window, filled by the start-up before its creation step runs.
extern TfmMain* fmMain;

} // namespace vendaro::win32
