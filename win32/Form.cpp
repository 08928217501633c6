#include "Form.h"

#include "Application.h"
#include "ControlColours.h"
#include "ControlFactory.h"
#include "ControlProcs.h"
#include "ErrorGuard.h"
#include "Fonts.h"
#include "TabOrder.h"
#include "Utf.h"
#include "WindowHelpers.h"

#include <stdexcept>

namespace vendaro::win32 {

namespace {
bool IsClass(HWND window, const wchar_t* name) {
    wchar_t found[32] = {};
    GetClassNameW(window, found, 32);
    return lstrcmpiW(found, name) == 0;
}
} // namespace

TForm::TForm(const app::WindowSpec& layout) : layout_(layout) {}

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

app::Rect TForm::Scaled(const app::Rect& rect) const {
    return app::ScaledToTextHeight(rect, App().Fonts().TextHeight());
}

void TForm::CreateHandle() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterPanelClass(instance);
    const std::wstring className = Widen(layout_.Name);
    WNDCLASSEXW windowClass{};
    if (!GetClassInfoExW(instance, className.c_str(), &windowClass)) {
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.hIcon = LoadIconW(instance, L"MAINICON");
        windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                                            GetSystemMetrics(SM_CXSMICON),
                                                            GetSystemMetrics(SM_CYSMICON), 0));
        windowClass.lpszClassName = className.c_str();
        if (!RegisterClassExW(&windowClass))
            throw std::runtime_error("the window class cannot be registered");
    }

    scaled_ = app::ScaleWindow(layout_, App().Fonts().TextHeight(), TextExtents(), ClientInsets());
    RECT outer{0, 0, scaled_.ClientWidth, scaled_.ClientHeight};
    AdjustWindowRectEx(&outer, Style(), FALSE, ExStyle());
    const std::wstring caption = Widen(layout_.Caption);
    hwnd_ = CreateWindowExW(ExStyle(), className.c_str(), caption.c_str(), Style(), 0, 0,
                            static_cast<int>(outer.right - outer.left),
                            static_cast<int>(outer.bottom - outer.top), Owner(), nullptr, instance,
                            this);
    if (!hwnd_)
        throw std::runtime_error("the window cannot be made");
    CreateControls();
    ControlsCreated();
}

std::vector<app::TextExtent> TForm::TextExtents() const {
    // A label's text as it stands, or as the layout stores it before the label is made.
    WindowFonts& fonts = App().Fonts();
    std::vector<app::TextExtent> extents;
    for (std::size_t i = 0; i < layout_.Controls.size(); ++i) {
        const app::ControlSpec& stored = layout_.Controls[i];
        if (KindOf(stored) != ControlKind::Label) {
            extents.push_back({});
            continue;
        }
        const std::wstring text =
            i < controls_.size() ? WindowText(controls_[i].hwnd) : Widen(stored.Text);
        const SIZE extent = fonts.Extent(stored.PointSize, stored.Bold, text);
        extents.push_back({static_cast<int>(extent.cx), static_cast<int>(extent.cy)});
    }
    return extents;
}

std::vector<int> TForm::ClientInsets() const {
    // The panel's sunken edge lies inside its rectangle, around its client area.
    std::vector<int> insets;
    for (const app::ControlSpec& stored : layout_.Controls)
        insets.push_back(KindOf(stored) == ControlKind::Panel ? GetSystemMetrics(SM_CXEDGE) : 0);
    return insets;
}

void TForm::CreateControls() {
    WindowFonts& fonts = App().Fonts();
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

void TForm::LayOutForTexts() {
    // The texts the creation step set may need more room than the stored ones did.
    scaled_ = app::ScaleWindow(layout_, App().Fonts().TextHeight(), TextExtents(), ClientInsets());
    for (const Control& control : controls_) {
        const app::Rect& wanted = scaled_.Bounds[control.index];
        const RECT shown = RectInParent(control.hwnd);
        const bool list = KindOf(*control.stored) == ControlKind::List; // its height is its own
        if (shown.left == wanted.Left && shown.top == wanted.Top &&
            shown.right - shown.left == wanted.Width &&
            (list || shown.bottom - shown.top == wanted.Height))
            continue;
        SetWindowPos(control.hwnd, nullptr, wanted.Left, wanted.Top, wanted.Width,
                     list ? static_cast<int>(shown.bottom - shown.top) : wanted.Height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RECT client;
    GetClientRect(hwnd_, &client);
    if (client.right == scaled_.ClientWidth && client.bottom == scaled_.ClientHeight)
        return;
    RECT outer{0, 0, scaled_.ClientWidth, scaled_.ClientHeight};
    AdjustWindowRectEx(&outer, Style(), FALSE, ExStyle());
    SetWindowPos(hwnd_, nullptr, 0, 0, static_cast<int>(outer.right - outer.left),
                 static_cast<int>(outer.bottom - outer.top),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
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
    const SIZE extent = App().Fonts().Extent(control.stored->PointSize, control.stored->Bold,
                                             WindowText(control.hwnd));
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

// The window does its keys itself rather than hand its messages to the dialog manager
// (IsDialogMessage). That would step Tab in the order the controls were made, not in the
// layout's Tab order (the two agree today, but the layout decides), and would turn Enter and
// Escape into the default and cancel commands (IDOK, IDCANCEL) of a window that has neither
// button: here Enter clicks a focused button and does nothing elsewhere, and Escape closes
// nothing. The focus that a dialog manager keeps and gives back on activation, the window
// keeps itself (NoteFocus, GiveFocusBack).
bool TForm::HandleKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || !Owns(message.hwnd))
        return false;
    HWND focus = GetFocus();
    const bool dropped =
        focus && IsClass(focus, L"COMBOBOX") && SendMessageW(focus, CB_GETDROPPEDSTATE, 0, 0) != 0;
    switch (message.wParam) {
    case VK_TAB: {
        if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
            return false;
        const auto cycle = app::TabCycle(layout_);
        if (cycle.empty())
            return true;
        const auto handle = [&](std::size_t at) { return ControlHandle(cycle[at]->Name); };
        std::optional<std::size_t> focused;
        for (std::size_t i = 0; i < cycle.size(); ++i)
            if (Owns(focus) && handle(i) == focus)
                focused = i;
        const auto next = app::TabStep(
            cycle.size(),
            [&](std::size_t at) {
                HWND candidate = handle(at);
                return candidate && IsWindowVisible(candidate) && IsWindowEnabled(candidate);
            },
            focused, GetKeyState(VK_SHIFT) < 0);
        if (next)
            FocusControl(handle(*next));
        return true;
    }
    case VK_RETURN:
        if (dropped)
            return false;
        // A focused button is clicked; anywhere else Enter does nothing: no default button.
        if (focus && IsClass(focus, L"BUTTON"))
            SendMessageW(focus, BM_CLICK, 0, 0);
        return true;
    case VK_ESCAPE:
        // No cancel button: Escape closes nothing.
        return !dropped;
    default:
        return false;
    }
}

void TForm::ShowCentredOnce(int areaWidth, int areaHeight, int showCommand) {
    if (!shownBefore_) {
        shownBefore_ = true;
        BeforeFirstShow();
        LayOutForTexts();
        RECT outer;
        GetWindowRect(hwnd_, &outer);
        const app::Point at =
            app::CentredPosition(areaWidth, areaHeight, static_cast<int>(outer.right - outer.left),
                                 static_cast<int>(outer.bottom - outer.top));
        SetWindowPos(hwnd_, nullptr, at.X, at.Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(hwnd_, showCommand);
    UpdateWindow(hwnd_);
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
    if (App().Activation().Activated(this)) {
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
                ControlColour(*this, reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)))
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
        App().PassActivationOn();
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
    }
    auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    LRESULT result = 0;
    const bool done =
        app::RunGuarded(App(), [&] { result = form->HandleMessage(message, wParam, lParam); });
    return done ? result : 0;
}

} // namespace vendaro::win32
