#pragma once

// A window of the program, as the application object knows it: made hidden from its row of
// the control tables (geometry and texts shared with the Qt front end's layouts), laid out by
// the window layer's scaling rule for the resolution of the monitor it is on, then given its
// creation step. It keeps the Tab cycle of the layout, remembers its active control whenever
// the focus moves (as the classic toolkit's form does) and gives the focus back to it
// whenever the window is activated or restored, and tells the application when it becomes
// the program's focused window, which decides whether FormActivate runs.
//
// It comes on the screen whole: the first time it is shown, every control is drawn before the
// screen shows any of it (ShowCentredOnce). Moved to a monitor of another resolution, it lays
// itself out anew there by the same rule, its fonts, pictures and glyphs of that resolution,
// where the system asks it to go (WM_DPICHANGED).
//
// Every message goes through one window procedure that lets no C++ exception out: an error
// that escapes a handler is reported by the application and the program goes on.

#include "ControlTable.h"
#include "FormContext.h"
#include "WindowScaling.h"

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace vendaro::win32 {

class WindowFonts;

// Posted to a window of the program after one of its windows was hidden: once the event in
// hand is done, the activation passes to the program's topmost visible and enabled window.
inline constexpr UINT PassActivationMessage = WM_APP + 1;

class TForm {
public:
    TForm(const app::WindowSpec& layout, const FormContext& context);
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // Makes the window and its controls, hidden. Called once by TApplication::CreateForm.
    void CreateHandle();
    void DestroyHandle();
    HWND Handle() const { return hwnd_; }

    // The creation step, run once after the program-wide reference has been filled.
    virtual void FormCreate() {}
    // Runs when this window becomes the program's focused window after another, or none.
    virtual void FormActivate() {}
    // Once the main window's first frame is on the screen, before any input is handled:
    // what need not be done before (TApplication::FinishStartUp).
    virtual void FirstFrameShown() {}

    const app::WindowSpec& Layout() const { return layout_; }
    // Where the window layer's scaling rule put a control, in its parent's client area.
    const app::Rect& Bounds(std::string_view name) const;
    HWND ControlHandle(std::string_view name) const;
    // Each control's, in the layout's order.
    std::vector<HWND> ControlHandles() const;

    // The resolution the window is laid out for, and its fonts there.
    int DotsPerInch() const { return dpi_; }
    WindowFonts& Fonts() const;
    // The reporter of an error that escapes one of its handlers.
    app::ErrorReporter& Reporter() const { return context_.Reporter; }
    // The window that owns this one; nullptr for the main window.
    TForm* Owner() const { return context_.Owner; }

    // Text of a control; a self-sizing label sizes itself to a text it is given.
    std::string ControlText(std::string_view name) const;
    void SetControlText(std::string_view name, std::string_view text);

    // Focus as the program sets it: an input box gets its whole text selected.
    void FocusControl(HWND control);

    // Tab, Shift+Tab, Enter and Escape for this window's controls; true when consumed.
    bool HandleKey(const MSG& message);

    // Shows the window; on its first showing it is laid out anew for the texts its creation
    // step set (growing, if it must, to show them whole), centred in an area of that size,
    // and drawn whole before the screen shows it.
    void ShowCentredOnce(int areaWidth, int areaHeight, int showCommand);

    bool IsShown() const { return hwnd_ && IsWindowVisible(hwnd_); }

protected:
    virtual DWORD Style() const = 0;
    virtual DWORD ExStyle() const { return 0; }
    virtual DWORD ButtonStyle(const app::ControlSpec&) const { return BS_PUSHBUTTON; }

    // After the controls are made (glyphs, list entries).
    virtual void ControlsCreated() {}
    // Just before the window is shown the first time.
    virtual void BeforeFirstShow() {}
    // Laid out for a new resolution, before it is drawn there (pictures, glyphs, icons).
    virtual void ResolutionChanged() {}
    virtual void OnCommand(int id, int code) {
        (void)id;
        (void)code;
    }
    virtual void OnDrawItem(const DRAWITEMSTRUCT& item) { (void)item; }
    // A close request (close box, window menu, Alt+F4, the taskbar entry's close).
    virtual void OnClose() {}
    // Once a window of the program was hidden: the activation passes on after the event in
    // hand, as the desktop hands it to the owner.
    void WindowHidden();

    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // The layout's rectangle of a control at the window's resolution.
    app::Rect Scaled(const app::Rect& rect) const;
    const app::ControlSpec* SpecOf(int id) const;

private:
    struct Control {
        const app::ControlSpec* stored;
        std::size_t index; // in the layout's table
        HWND hwnd;
    };

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam,
                                       LPARAM lParam) noexcept;
    void CreateControls();
    // The layout at a resolution for the texts the controls hold (FormLayout.cpp).
    app::ScaledWindow LayoutAt(int dpi) const;
    std::vector<app::TextExtent> TextExtents(WindowFonts& fonts) const;
    std::vector<int> ClientInsets(int dpi) const;
    RECT OuterFor(int clientWidth, int clientHeight, int dpi) const;
    void LayOutForTexts();
    void SizeClientArea(const POINT* at);
    void ChangeResolution(int dpi, const RECT* suggested);
    SIZE OuterSizeAt(int dpi) const;
    void ShowDrawnWhole(int showCommand);
    void AutoSize(const Control& control);
    void NoteFocus(HWND control, int code);
    void Activated();
    void GiveFocusBack();
    bool Owns(HWND control) const;

    const app::WindowSpec& layout_;
    FormContext context_;
    HWND hwnd_ = nullptr;
    int dpi_ = app::DesignDotsPerInch;
    std::vector<Control> controls_;
    app::ScaledWindow scaled_;
    HWND activeControl_ = nullptr; // the control that has or last had the focus
    bool shownBefore_ = false;
};

} // namespace vendaro::win32
