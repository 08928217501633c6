#include "Form.h"

#include "Application.h"
#include "ErrorGuard.h"
#include "Fonts.h"
#include "TabOrder.h"
#include "Utf.h"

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

std::wstring TextOf(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(std::max(0, GetWindowTextW(window, text.data(), length + 1))));
    return text;
}

// Text in a bold whose face draws it no heavier than regular: struck `overstrike` more
// times, a pixel further right each time.
void DrawBoldText(HDC dc, int x, int y, const std::wstring& text, int overstrike) {
    for (int k = 0; k <= overstrike; ++k)
        TextOutW(dc, x + k, y, text.c_str(), static_cast<int>(text.size()));
}

// A control of a system class that the program partly handles itself (a bold it strikes, a
// frame's inside) has its window procedure replaced, the classic way; the class's own, the
// same for every control of the class, takes the rest. The window's user data holds how many
// pixels its bold is struck again. (comctl32's SetWindowSubclass would do the same, but
// importing comctl32 costs Wine's loader milliseconds before the program even starts.)
WNDPROC systemLabelProc = nullptr;
WNDPROC systemFrameProc = nullptr;

void Subclass(HWND control, WNDPROC replacement, WNDPROC& system, int overstrike) {
    system = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(control, GWLP_WNDPROC));
    SetWindowLongPtrW(control, GWLP_USERDATA, overstrike);
    SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(replacement));
}

int OverstrikeOf(HWND control) {
    return static_cast<int>(GetWindowLongPtrW(control, GWLP_USERDATA));
}

// A bold label drawn by the program (see WindowFonts::SyntheticBold): on the colour its
// parent gives it, as the system's label would be.
void PaintBoldLabel(HWND label, HDC dc, int overstrike) {
    RECT client;
    GetClientRect(label, &client);
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(label), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(label)));
    FillRect(dc, &client, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    DrawBoldText(dc, 0, 0, TextOf(label), overstrike);
    SelectObject(dc, old);
}

LRESULT CALLBACK BoldLabelProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    LRESULT result = 0;
    const int overstrike = OverstrikeOf(label);
    const bool done = app::RunGuarded(App(), [&] {
        switch (message) {
        case WM_ERASEBKGND:
            result = 1; // painted whole below
            return;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(label, &paint);
            PaintBoldLabel(label, dc, overstrike);
            EndPaint(label, &paint);
            return;
        }
        case WM_PRINTCLIENT:
            PaintBoldLabel(label, reinterpret_cast<HDC>(wParam), overstrike);
            return;
        default:
            result = CallWindowProcW(systemLabelProc, label, message, wParam, lParam);
        }
    });
    return done ? result : 0;
}

// The group frame with a bold caption, drawn as the system's classic frame is (an etched
// edge from the middle of the caption's height down, the caption 8 pixels in on the face
// colour), for a bold that the program strikes itself.
void PaintGroupBox(HWND box, HDC dc, int overstrike) {
    RECT client;
    GetClientRect(box, &client);
    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    FillRect(dc, &client, face);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    RECT frame = client;
    frame.top += metrics.tmHeight / 2 - 1;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    const std::wstring caption = TextOf(box);
    const SIZE extent = WindowFonts::Extent(
        reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)), caption, overstrike);
    RECT behind{7, 0, 8 + extent.cx + 1, metrics.tmHeight};
    FillRect(dc, &behind, face);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    DrawBoldText(dc, 8, 0, caption, overstrike);
    SelectObject(dc, old);
}

// A bold caption struck again by the program, or none (0: the system draws the caption).
LRESULT CALLBACK GroupBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    LRESULT result = 0;
    const int overstrike = OverstrikeOf(box);
    const bool done = app::RunGuarded(App(), [&] {
        if (overstrike > 0 && (message == WM_PAINT || message == WM_PRINTCLIENT)) {
            PAINTSTRUCT paint{};
            HDC dc = message == WM_PAINT ? BeginPaint(box, &paint) : reinterpret_cast<HDC>(wParam);
            PaintGroupBox(box, dc, overstrike);
            if (message == WM_PAINT)
                EndPaint(box, &paint);
            return;
        }
        if (message == WM_ERASEBKGND) {
            // The frame paints no inside of its own; the window's button face shows there.
            RECT client;
            GetClientRect(box, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
            result = 1;
            return;
        }
        result = ForwardsToWindow(message)
                     ? Forward(box, message, wParam, lParam)
                     : CallWindowProcW(systemFrameProc, box, message, wParam, lParam);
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
        if (stored.Class != "QLabel" || stored.Anchor == app::AutoSizeAnchor::None) {
            extents.push_back({});
            continue;
        }
        const std::wstring text =
            i < controls_.size() ? TextOf(controls_[i].hwnd) : Widen(stored.Text);
        const SIZE extent = fonts.Extent(stored.PointSize, stored.Bold, text);
        extents.push_back({static_cast<int>(extent.cx), static_cast<int>(extent.cy)});
    }
    return extents;
}

std::vector<int> TForm::ClientInsets() const {
    // The panel's sunken edge lies inside its rectangle, around its client area.
    std::vector<int> insets;
    for (const app::ControlSpec& stored : layout_.Controls)
        insets.push_back(stored.Class == "QFrame" ? GetSystemMetrics(SM_CXEDGE) : 0);
    return insets;
}

void TForm::CreateControls() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WindowFonts& fonts = App().Fonts();
    std::vector<HWND> pictures;
    for (std::size_t i = 0; i < layout_.Controls.size(); ++i) {
        const app::ControlSpec& stored = layout_.Controls[i];
        HWND parent = stored.Parent == layout_.Name ? hwnd_ : ControlHandle(stored.Parent);
        if (!parent)
            throw std::runtime_error("a control's parent is missing");
        const app::Rect& bounds = scaled_.Bounds[i];
        const wchar_t* windowClass = L"STATIC";
        DWORD style = WS_CHILD | WS_VISIBLE;
        DWORD exStyle = 0;
        int height = bounds.Height;
        const bool picture = stored.Class == "QLabel" && stored.Anchor == app::AutoSizeAnchor::None;
        if (stored.Class == "QFrame") {
            windowClass = PanelClass;
            style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
            exStyle |= WS_EX_CLIENTEDGE | WS_EX_CONTROLPARENT;
        } else if (picture) {
            // Under every control that overlaps it: at the bottom of the z-order and clipped
            // by its siblings, so that a repaint of the picture alone leaves them drawn.
            style |= SS_OWNERDRAW | WS_CLIPSIBLINGS;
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
            // BS_NOTIFY: the button tells its window when it takes the focus.
            style |= ButtonStyle(stored) | WS_TABSTOP | BS_NOTIFY;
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
        const int overstrike = stored.Bold ? fonts.SyntheticBold() : 0;
        if (stored.Class == "QGroupBox")
            Subclass(control, GroupBoxProc, systemFrameProc, overstrike);
        if (stored.Class == "QLabel" && !picture && overstrike > 0)
            Subclass(control, BoldLabelProc, systemLabelProc, overstrike);
        if (picture)
            pictures.push_back(control);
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
        RECT shown;
        GetWindowRect(control.hwnd, &shown);
        MapWindowPoints(nullptr, GetParent(control.hwnd), reinterpret_cast<POINT*>(&shown), 2);
        const bool list = control.stored->Class == "QComboBox"; // its height is its own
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
    const SIZE extent =
        App().Fonts().Extent(control.stored->PointSize, control.stored->Bold, TextOf(control.hwnd));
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
