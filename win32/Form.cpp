#include "Form.h"

#include "Application.h"
#include "ErrorGuard.h"
#include "Fonts.h"
#include "Utf.h"

#include <commctrl.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

namespace vendaro::win32 {

namespace {
constexpr wchar_t PanelClass[] = L"TPanel";

bool IsClass(HWND window, const wchar_t* name) {
    wchar_t found[32] = {};
    GetClassNameW(window, found, 32);
    return lstrcmpiW(found, name) == 0;
}

// Panels and group boxes hold controls of their own; the notifications of those controls
// are the window's business, so they go on to it.
bool ForwardsToWindow(UINT message) {
    switch (message) {
    case WM_COMMAND:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
        return true;
    default:
        return false;
    }
}

LRESULT Forward(HWND from, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessageW(GetAncestor(from, GA_ROOT), message, wParam, lParam);
}

// The panel of the sheet diagram, in its layout's colour: a sunken 3-D border (the window
// edge) with a one-pixel lowered bevel inside it.
LRESULT CALLBACK PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    LRESULT result = 0;
    const bool done = app::RunGuarded(App(), [&] {
        if (ForwardsToWindow(message)) {
            result = Forward(panel, message, wParam, lParam);
            return;
        }
        switch (message) {
        case WM_ERASEBKGND: {
            // In the colour the window gives it, as every control asks its colour.
            RECT client;
            GetClientRect(panel, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client,
                     reinterpret_cast<HBRUSH>(Forward(panel, WM_CTLCOLORSTATIC, wParam,
                                                      reinterpret_cast<LPARAM>(panel))));
            result = 1;
            return;
        }
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(panel, &paint);
            RECT client;
            GetClientRect(panel, &client);
            DrawEdge(dc, &client, BDR_SUNKENOUTER, BF_RECT);
            EndPaint(panel, &paint);
            return;
        }
        default:
            result = DefWindowProcW(panel, message, wParam, lParam);
        }
    });
    return done ? result : 0;
}

LRESULT CALLBACK GroupBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR) noexcept {
    LRESULT result = 0;
    const bool done = app::RunGuarded(App(), [&] {
        if (message == WM_ERASEBKGND) {
            // The frame paints no inside of its own; the window's button face shows there.
            RECT client;
            GetClientRect(box, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
            result = 1;
            return;
        }
        result = ForwardsToWindow(message) ? Forward(box, message, wParam, lParam)
                                           : DefSubclassProc(box, message, wParam, lParam);
    });
    return done ? result : 0;
}

// The control of the window's table that a handle is; nullptr for none.
const app::ControlSpec* SpecOfHandle(const TForm& form, HWND control) {
    const auto& controls = form.Layout().Controls;
    const int index = GetDlgCtrlID(control) - app::FirstControlId;
    if (index < 0 || index >= static_cast<int>(controls.size()))
        return nullptr;
    const app::ControlSpec& stored = controls[static_cast<std::size_t>(index)];
    return form.ControlHandle(stored.Name) == control ? &stored : nullptr;
}

// The colour a control shows behind what it draws where the layout gives one: its own (a
// panel's face; a list's field and its dropped entries), or a label's or picture's parent's.
// None: the system's.
std::optional<app::Rgb> ShownBackground(const TForm& form, HWND control) {
    if (const app::ControlSpec* stored = SpecOfHandle(form, control)) {
        if (stored->Background || stored->Class != "QLabel")
            return stored->Background;
        const app::ControlSpec* parent = app::FindControl(form.Layout(), stored->Parent);
        return parent ? parent->Background : std::nullopt;
    }
    for (const app::ControlSpec& stored : form.Layout().Controls) {
        COMBOBOXINFO list{};
        list.cbSize = sizeof(list);
        if (stored.Class == "QComboBox" && GetComboBoxInfo(form.ControlHandle(stored.Name), &list) &&
            list.hwndList == control)
            return stored.Background;
    }
    return std::nullopt;
}

// One solid brush a colour, made when first asked for and kept while the program runs, as
// its windows are.
HBRUSH SolidBrush(COLORREF colour) {
    static std::map<COLORREF, HBRUSH> brushes;
    auto [entry, added] = brushes.try_emplace(colour, nullptr);
    if (added)
        entry->second = CreateSolidBrush(colour);
    return entry->second;
}

void RegisterPanelClass(HINSTANCE instance) {
    WNDCLASSEXW panel{};
    if (GetClassInfoExW(instance, PanelClass, &panel))
        return;
    panel.cbSize = sizeof(panel);
    panel.lpfnWndProc = PanelProc;
    panel.hInstance = instance;
    panel.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    panel.lpszClassName = PanelClass;
    if (!RegisterClassExW(&panel))
        throw std::runtime_error("the panel class cannot be registered");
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

    const app::Rect client = Scaled({0, 0, layout_.ClientWidth, layout_.ClientHeight});
    RECT outer{0, 0, client.Width, client.Height};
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

void TForm::CreateControls() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WindowFonts& fonts = App().Fonts();
    for (const app::ControlSpec& stored : layout_.Controls) {
        HWND parent = stored.Parent == layout_.Name ? hwnd_ : ControlHandle(stored.Parent);
        if (!parent)
            throw std::runtime_error("a control's parent is missing");
        const app::Rect bounds = Scaled(stored.Bounds);
        const wchar_t* windowClass = L"STATIC";
        DWORD style = WS_CHILD | WS_VISIBLE;
        DWORD exStyle = 0;
        int height = bounds.Height;
        if (stored.Class == "QFrame") {
            windowClass = PanelClass;
            style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
            exStyle |= WS_EX_CLIENTEDGE | WS_EX_CONTROLPARENT;
        } else if (stored.Class == "QLabel" && stored.Anchor == app::AutoSizeAnchor::None) {
            style |= SS_OWNERDRAW; // a picture
        } else if (stored.Class == "QLabel") {
            style |= SS_LEFTNOWORDWRAP | SS_NOPREFIX;
        } else if (stored.Class == "QComboBox") {
            windowClass = L"COMBOBOX";
            style |= CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
            height = bounds.Height * 6; // the dropped list below the field
        } else if (stored.Class == "QLineEdit") {
            windowClass = L"EDIT";
            style |= ES_AUTOHSCROLL | ES_LEFT | WS_TABSTOP;
            if (stored.Flat)
                style |= WS_BORDER;
            else
                exStyle |= WS_EX_CLIENTEDGE;
        } else if (stored.Class == "QGroupBox") {
            windowClass = L"BUTTON";
            style |= BS_GROUPBOX | WS_CLIPSIBLINGS;
            exStyle |= WS_EX_CONTROLPARENT;
        } else if (stored.Class == "QPushButton") {
            windowClass = L"BUTTON";
            style |= ButtonStyle(stored) | WS_TABSTOP;
        } else {
            throw std::runtime_error("a control of an unknown kind");
        }
        if (!app::TakesFocusByTab(stored.Focus))
            style &= ~static_cast<DWORD>(WS_TABSTOP); // a click alone gives it the focus
        const std::wstring text = Widen(stored.Text);
        HWND control = CreateWindowExW(
            exStyle, windowClass, text.c_str(), style, bounds.Left, bounds.Top, bounds.Width,
            height, parent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(app::ControlId(layout_, stored))),
            instance, nullptr);
        if (!control)
            throw std::runtime_error("a control cannot be made");
        SendMessageW(control, WM_SETFONT,
                     reinterpret_cast<WPARAM>(fonts.Get(stored.PointSize, stored.Bold)), FALSE);
        if (stored.Class == "QGroupBox")
            SetWindowSubclass(control, GroupBoxProc, 1, 0);
        if (stored.Class == "QLineEdit")
            // Qt's longest, 2^31 - 1, is the edit box's own "no limit" (0 gives 2^31 - 2).
            SendMessageW(control, EM_SETLIMITTEXT,
                         stored.MaxLength >= 0x7FFFFFFE ? 0 : static_cast<WPARAM>(stored.MaxLength),
                         0);
        if (stored.Class == "QComboBox") {
            // The field as high as the layout says, the entries 13 pixels (scaled).
            SendMessageW(control, CB_SETITEMHEIGHT, 0, Scaled({0, 0, 0, 13}).Height);
            for (int attempt = 0; attempt < 3; ++attempt) {
                RECT shown;
                GetWindowRect(control, &shown);
                const int surplus = static_cast<int>(shown.bottom - shown.top) - bounds.Height;
                if (surplus == 0)
                    break;
                const auto field = static_cast<int>(
                    SendMessageW(control, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
                SendMessageW(control, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field - surplus);
            }
        }
        controls_.push_back({&stored, control});
        AutoSize(controls_.back());
    }
    ShiftCaptionColumns();
}

int TForm::ColumnShift(std::string_view parent) const {
    const auto found = columnShift_.find(parent);
    return found == columnShift_.end() ? 0 : found->second;
}

void TForm::ShiftCaptionColumns() {
    // Captions that keep their right edge grow to the left; in a face wider than the
    // layout's one may reach past its parent's left edge. Then the parent's captions and
    // values move right together, the captions still ending 5 pixels before the values.
    const int margin = Scaled({0, 0, 2, 0}).Width;
    std::map<std::string_view, int, std::less<>> leftmost;
    for (const Control& control : controls_) {
        if (control.stored->Anchor != app::AutoSizeAnchor::Right)
            continue;
        RECT label;
        GetWindowRect(control.hwnd, &label);
        MapWindowPoints(nullptr, GetParent(control.hwnd), reinterpret_cast<POINT*>(&label), 2);
        auto [entry, added] =
            leftmost.emplace(control.stored->Parent, static_cast<int>(label.left));
        if (!added)
            entry->second = std::min(entry->second, static_cast<int>(label.left));
    }
    for (const auto& [parent, left] : leftmost) {
        if (left >= margin)
            continue;
        const int shift = margin - left;
        columnShift_[std::string(parent)] = shift;
        for (const Control& control : controls_) {
            if (control.stored->Parent != parent)
                continue;
            if (control.stored->Class == "QLabel" &&
                control.stored->Anchor != app::AutoSizeAnchor::None) {
                AutoSize(control);
                continue;
            }
            RECT moved;
            GetWindowRect(control.hwnd, &moved);
            MapWindowPoints(nullptr, GetParent(control.hwnd), reinterpret_cast<POINT*>(&moved), 2);
            SetWindowPos(control.hwnd, nullptr, moved.left + shift, moved.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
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
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(control, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(0, copied)));
    return Narrow(text);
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
    if (control.stored->Class != "QLabel" || control.stored->Anchor == app::AutoSizeAnchor::None)
        return;
    const int length = GetWindowTextLengthW(control.hwnd);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control.hwnd, text.data(), length + 1)));
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control.hwnd, WM_GETFONT, 0, 0));
    const SIZE extent = WindowFonts::Extent(font, text);
    app::Rect sized =
        app::AutoSizedLabel(Scaled(control.stored->Bounds), static_cast<int>(extent.cx),
                            static_cast<int>(extent.cy), control.stored->Anchor);
    sized.Left += ColumnShift(control.stored->Parent);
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
        const bool backwards = GetKeyState(VK_SHIFT) < 0;
        const auto count = static_cast<int>(cycle.size());
        int at = -1;
        for (int i = 0; i < count; ++i)
            if (Owns(focus) && ControlHandle(cycle[static_cast<std::size_t>(i)]->Name) == focus)
                at = i;
        for (int step = 1; step <= count; ++step) {
            const int next = at < 0 ? (backwards ? count - step : step - 1)
                                    : ((at + (backwards ? -step : step)) % count + count) % count;
            HWND candidate = ControlHandle(cycle[static_cast<std::size_t>(next)]->Name);
            if (candidate && IsWindowVisible(candidate) && IsWindowEnabled(candidate)) {
                FocusControl(candidate);
                break;
            }
        }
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

void TForm::GrowToFitLabels() {
    // A face wider than the layout's (the stand-in for "MS Sans Serif" at some resolutions)
    // can push a label of the window itself past its right edge: the window grows instead
    // of clipping it.
    RECT client;
    GetClientRect(hwnd_, &client);
    int needed = static_cast<int>(client.right);
    for (const Control& control : controls_) {
        if (control.stored->Parent != layout_.Name ||
            control.stored->Anchor == app::AutoSizeAnchor::None)
            continue;
        RECT label;
        GetWindowRect(control.hwnd, &label);
        MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&label), 2);
        needed = std::max(needed, static_cast<int>(label.right));
    }
    if (needed == client.right)
        return;
    RECT outer{0, 0, needed, client.bottom};
    AdjustWindowRectEx(&outer, Style(), FALSE, ExStyle());
    SetWindowPos(hwnd_, nullptr, 0, 0, static_cast<int>(outer.right - outer.left),
                 static_cast<int>(outer.bottom - outer.top),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::ShowCentredOnce(int areaWidth, int areaHeight, int showCommand) {
    if (!shownBefore_) {
        shownBefore_ = true;
        BeforeFirstShow();
        GrowToFitLabels();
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

void TForm::Deactivated() {
    HWND focus = GetFocus();
    if (Owns(focus) && focus != hwnd_)
        savedFocus_ = focus;
}

void TForm::Activated() {
    // A window that is activated does not put the focus back on a control by itself.
    if (App().Activation().Activated(this))
        FormActivate();
    if (Owns(GetFocus()) && GetFocus() != hwnd_)
        return;
    if (savedFocus_ && IsWindow(savedFocus_) && IsWindowVisible(savedFocus_)) {
        SetFocus(savedFocus_);
        return;
    }
    const auto cycle = app::TabCycle(layout_);
    if (!cycle.empty())
        FocusControl(ControlHandle(cycle.front()->Name));
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            Deactivated();
        } else if (!HIWORD(wParam)) { // not while minimised
            Activated();
        }
        return 0;
    case WM_COMMAND:
        if (lParam != 0)
            OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_DRAWITEM:
        OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        // A control with a colour of its own in the layout paints on it (the panel, the
        // format list's field and entries), a label or picture on its parent's; the text
        // keeps the system's colour, as the default handling gives it.
        if (const auto colour = ShownBackground(*this, reinterpret_cast<HWND>(lParam))) {
            const COLORREF rgb = RGB(colour->Red, colour->Green, colour->Blue);
            SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(reinterpret_cast<HDC>(wParam), rgb);
            return reinterpret_cast<LRESULT>(SolidBrush(rgb));
        }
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
