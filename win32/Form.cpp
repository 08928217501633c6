#include "Form.h"

#include "ControlColours.h"
#include "ControlFactory.h"
#include "ControlProcs.h"
#include "DpiSupport.h"
#include "ErrorGuard.h"
#include "Fonts.h"
#include "TabOrder.h"
#include "Utf.h"
#include "WindowHelpers.h"
#include "WindowIcon.h"

#include <stdexcept>

namespace vendaro::win32 {

TForm::TForm(const app::WindowSpec& layout, const FormContext& context)
    : layout_(layout), context_(context) {}

TForm::~TForm() {
    DestroyHandle();
}

void TForm::DestroyHandle() {
    if (hwnd_) {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
        hwnd_ = nullptr;
    }
    controls_.clear();
}

WindowFonts& TForm::Fonts() const {
    return context_.Fonts.At(dpi_);
}

app::Rect TForm::Scaled(const app::Rect& rect) const {
    return app::ScaledToTextHeight(rect, Fonts().TextHeight());
}

void TForm::CreateHandle() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterPanelClass(instance);
    dpi_ = context_.DotsPerInch;
    const std::wstring className = Widen(layout_.Name);
    WNDCLASSEXW windowClass{};
    if (!GetClassInfoExW(instance, className.c_str(), &windowClass)) {
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        // MAINICON at the sizes of the caption and the task switcher: the same icons the
        // window is given later, so that its caption is drawn once, as it stays.
        windowClass.hIcon = MainIcon(MetricAt(SM_CXICON, dpi_));
        windowClass.hIconSm = MainIcon(MetricAt(SM_CXSMICON, dpi_));
        windowClass.lpszClassName = className.c_str();
        if (!RegisterClassExW(&windowClass))
            throw std::runtime_error("the window class cannot be registered");
    }

    scaled_ = LayoutAt(dpi_);
    const RECT outer = OuterFor(scaled_.ClientWidth, scaled_.ClientHeight, dpi_);
    const std::wstring caption = Widen(layout_.Caption);
    hwnd_ = CreateWindowExW(
        ExStyle(), className.c_str(), caption.c_str(), Style(), 0, 0,
        static_cast<int>(outer.right - outer.left), static_cast<int>(outer.bottom - outer.top),
        context_.Owner ? context_.Owner->Handle() : nullptr, nullptr, instance, this);
    if (!hwnd_)
        throw std::runtime_error("the window cannot be made");
    // The monitor it is made on may have another resolution than the program started with.
    if (const int dpi = WindowDpi(hwnd_); context_.FollowsMonitors && dpi != dpi_) {
        dpi_ = dpi;
        scaled_ = LayoutAt(dpi_);
        SizeClientArea(nullptr);
    }
    CreateControls();
    ControlsCreated();
}

void TForm::CreateControls() {
    WindowFonts& fonts = Fonts();
    std::vector<HWND> pictures;
    for (std::size_t i = 0; i < layout_.Controls.size(); ++i) {
        const app::ControlSpec& stored = layout_.Controls[i];
        HWND parent = stored.Parent == layout_.Name ? hwnd_ : ControlHandle(stored.Parent);
        if (!parent)
            throw std::runtime_error("a control's parent is missing");
        // A list's entries are 13 pixels high, scaled.
        const ControlPlacement placement{parent, scaled_.Bounds[i], app::ControlId(layout_, stored),
                                         ButtonStyle(stored), Scaled({0, 0, 0, 13}).Height};
        HWND control = MakeControl(stored, placement, fonts);
        if (KindOf(stored) == ControlKind::Picture)
            pictures.push_back(control);
        controls_.push_back({&stored, i, control});
    }
    for (HWND picture : pictures)
        SetWindowPos(picture, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TForm::WindowHidden() {
    // The message goes to the window that owns the others, or to this one if it owns them.
    HWND main = context_.Owner ? context_.Owner->Handle() : hwnd_;
    if (main)
        PostMessageW(main, PassActivationMessage, 0, 0);
}

const app::Rect& TForm::Bounds(std::string_view name) const {
    return scaled_.BoundsOf(layout_, name);
}

HWND TForm::ControlHandle(std::string_view name) const {
    for (const Control& control : controls_)
        if (control.stored->Name == name)
            return control.hwnd;
    return nullptr;
}

std::vector<HWND> TForm::ControlHandles() const {
    std::vector<HWND> handles;
    for (const Control& control : controls_)
        handles.push_back(control.hwnd);
    return handles;
}

const app::ControlSpec* TForm::SpecOf(int id) const {
    for (const Control& control : controls_)
        if (app::ControlId(layout_, *control.stored) == id)
            return control.stored;
    return nullptr;
}

std::string TForm::ControlText(std::string_view name) const {
    HWND control = ControlHandle(name);
    if (!control)
        throw std::logic_error("no such control");
    return Narrow(WindowText(control));
}

void TForm::SetControlText(std::string_view name, std::string_view text) {
    for (const Control& control : controls_) {
        if (control.stored->Name != name)
            continue;
        SetWindowTextW(control.hwnd, Widen(text).c_str());
        AutoSize(control);
        return;
    }
    throw std::logic_error("no such control");
}

void TForm::AutoSize(const Control& control) {
    if (KindOf(*control.stored) != ControlKind::Label)
        return;
    const SIZE extent =
        Fonts().Extent(control.stored->PointSize, control.stored->Bold, WindowText(control.hwnd));
    const app::Rect sized =
        app::AutoSizedLabel(scaled_.Anchors[control.index], static_cast<int>(extent.cx),
                            static_cast<int>(extent.cy), control.stored->Anchor);
    SetWindowPos(control.hwnd, nullptr, sized.Left, sized.Top, sized.Width, sized.Height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(control.hwnd, nullptr, TRUE);
}

void TForm::FocusControl(HWND control) {
    if (!control)
        return;
    SetFocus(control);
    if (IsClass(control, L"EDIT"))
        SendMessageW(control, EM_SETSEL, 0, -1);
}

bool TForm::Owns(HWND control) const {
    return control && (control == hwnd_ || IsChild(hwnd_, control));
}

void TForm::NoteFocus(HWND control, int code) {
    // The controls say when they take the focus, however it comes to them (Tab, a click,
    // the program, a dialog manager giving it back): the active control is always current,
    // also when the window is minimised, which sends no deactivation first.
    const bool focused = (code == EN_SETFOCUS && IsClass(control, L"EDIT")) ||
                         (code == CBN_SETFOCUS && IsClass(control, L"COMBOBOX")) ||
                         (code == BN_SETFOCUS && IsClass(control, L"BUTTON"));
    if (focused && Owns(control))
        activeControl_ = control;
}

void TForm::Activated() {
    if (context_.Activation.Activated(this)) {
        FormActivate();
        if (Owns(GetFocus()) && GetFocus() != hwnd_)
            return;
    }
    GiveFocusBack();
}

void TForm::GiveFocusBack() {
    // A window that is activated or restored does not put the focus back on a control by
    // itself. The active control gets it, its selection as it was; failing that, the first
    // control of the Tab cycle.
    if (activeControl_ && IsWindow(activeControl_) && IsWindowVisible(activeControl_) &&
        IsWindowEnabled(activeControl_)) {
        if (GetFocus() != activeControl_)
            SetFocus(activeControl_);
        return;
    }
    if (Owns(GetFocus()) && GetFocus() != hwnd_)
        return;
    const auto cycle = app::TabCycle(layout_);
    if (!cycle.empty())
        FocusControl(ControlHandle(cycle.front()->Name));
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) // not while minimised
            Activated();
        return 0;
    case WM_SETFOCUS:
        // The window itself got the focus (the system's way after a restore): it goes on.
        GiveFocusBack();
        return 0;
    case WM_SIZE:
        if (wParam == SIZE_RESTORED && GetActiveWindow() == hwnd_)
            GiveFocusBack();
        break;
    case WM_COMMAND:
        if (lParam != 0) {
            NoteFocus(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
            OnCommand(LOWORD(wParam), HIWORD(wParam));
        }
        return 0;
    case WM_DRAWITEM:
        OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        if (const auto brush =
                ControlColour(layout_, ControlHandles(), reinterpret_cast<HWND>(lParam),
                              reinterpret_cast<HDC>(wParam)))
            return reinterpret_cast<LRESULT>(*brush);
        break;
    case WM_CLOSE:
        OnClose();
        return 0;
    case WM_SYSCOMMAND:
        // The close command of the taskbar entry comes also while the window is disabled,
        // which the system's own handling would ignore.
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            OnClose();
            return 0;
        }
        break;
    case PassActivationMessage:
        if (context_.PassActivationOn)
            context_.PassActivationOn();
        return 0;
    case DpiScaledSizeMessage: {
        // The size it will take at the resolution of the monitor it is moving to.
        const SIZE size = OuterSizeAt(static_cast<int>(wParam));
        *reinterpret_cast<SIZE*>(lParam) = size;
        return TRUE;
    }
    case DpiChangedMessage:
        ChangeResolution(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK TForm::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* form = static_cast<TForm*>(create->lpCreateParams);
        form->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
        TieContext(hwnd, &form->context_);
    }
    if (message == WM_NCDESTROY) // the last message: its controls are gone before it
        TieContext(hwnd, nullptr);
    auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    LRESULT result = 0;
    const bool done = app::RunGuarded(
        form->Reporter(), [&] { result = form->HandleMessage(message, wParam, lParam); });
    return done ? result : 0;
}

} // namespace vendaro::win32
