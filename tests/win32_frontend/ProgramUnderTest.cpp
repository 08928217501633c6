#include "ProgramUnderTest.h"

#include "Utf.h"

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace win32test {

using vendaro::win32::Narrow;
using vendaro::win32::Widen;
namespace app = vendaro::app;

namespace {
std::wstring programPath;

struct Search {
    DWORD process;
    const wchar_t* className;
    HWND found;
};

// Hidden windows match too, so callers that need a visible one test that themselves.
HWND FindProgramWindow(DWORD process, const wchar_t* className) {
    Search search{process, className, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            // The process is compared as well because every standard dialog box on the desktop
            // shares the class #32770.
            if (owner == s.process && lstrcmpW(name, s.className) == 0) {
                s.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

struct ChildSearch {
    int id;
    HWND found;
};

// EnumChildWindows also descends into nested children, so a control inside a panel or group box is
// found from the top window.
HWND FindChild(HWND window, int id) {
    ChildSearch search{id, nullptr};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<ChildSearch*>(data);
            if (GetDlgCtrlID(child) == s.id) {
                s.found = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}
} // namespace

void SetProgramPath(std::wstring path) {
    // Wine maps Z: to the Unix root: /tmp/a.exe becomes Z:/tmp/a.exe.
    if (!path.empty() && path.front() == L'/')
        path = L"Z:" + path;
    programPath = std::move(path);
}

// The condition is tested before the clock, so it runs at least once even with a zero timeout.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::string WindowText(HWND window) {
    if (!window)
        throw std::runtime_error("no such window");
    // The message is sent directly because GetWindowTextW cannot read a control's text in another
    // process.
    const auto length = static_cast<int>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
    // One more character for the terminating null: a text of 7 needs 8, and the resize below drops
    // the null again.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied =
        static_cast<int>(SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(length + 1),
                                      reinterpret_cast<LPARAM>(text.data())));
    text.resize(static_cast<std::size_t>(copied));
    return Narrow(text);
}

ProgramUnderTest::ProgramUnderTest() {
    if (programPath.empty())
        throw std::runtime_error("no program path given");
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    std::wstring commandLine = L"\"" + programPath + L"\"";
    // Wine under load may refuse a start now and then (an internal error, 1359) while the
    // program started before is still being taken down: a few tries before giving up.
    DWORD error = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (CreateProcessW(programPath.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                           nullptr, nullptr, &startup, &process_)) {
            error = 0;
            break;
        }
        error = GetLastError();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    if (error != 0)
        throw std::runtime_error("vendaro.exe cannot be started (error " + std::to_string(error) +
                                 ")");
    const bool shown = WaitFor([this] {
        main_ = FindProgramWindow(process_.dwProcessId, L"TfmMain");
        return main_ && IsWindowVisible(main_) && Focus() != nullptr;
    });
    if (!shown)
        throw std::runtime_error("the main window did not appear");
    thread_ = GetWindowThreadProcessId(main_, nullptr);
}

ProgramUnderTest::~ProgramUnderTest() {
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 99);
        // TerminateProcess only starts the ending, so this waits for it, at most five seconds.
        WaitForSingleObject(process_.hProcess, 5000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND ProgramUnderTest::About() const {
    return FindProgramWindow(process_.dwProcessId, L"TAboutBox");
}

HWND ProgramUnderTest::Control(std::string_view name) const {
    return FindChild(main_, app::ControlId(app::TfmMainLayout, name));
}

HWND ProgramUnderTest::AboutControl(std::string_view name) const {
    return FindChild(About(), app::ControlId(app::TAboutBoxLayout, name));
}

void ProgramUnderTest::SetText(std::string_view name, std::string_view text) const {
    const std::wstring wide = Widen(text);
    SendMessageW(Control(name), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

int ProgramUnderTest::FormatIndex() const {
    return static_cast<int>(SendMessageW(Control("cbInFormat"), CB_GETCURSEL, 0, 0));
}

void ProgramUnderTest::Click(HWND button) const {
    PostMessageW(button, BM_CLICK, 0, 0);
}

void ProgramUnderTest::PressKey(WPARAM key) const {
    // Read once, so that the release reaches the same control even if the press moves the focus.
    HWND target = Focus();
    PostMessageW(target, WM_KEYDOWN, key, 1);
    // Repeat count 1, with bits 30 and 31 set: the key was down and is now released.
    PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
}

void ProgramUnderTest::PressKeyWithShift(WPARAM key, const std::function<bool()>& handled) const {
    const DWORD self = GetCurrentThreadId();
    // A posted key does not change the key state. Attaching the threads makes them share it, so
    // the program sees Shift as down.
    AttachThreadInput(self, thread_, TRUE);
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = 0x80;
    keys[VK_LSHIFT] = 0x80;
    SetKeyboardState(keys);
    PressKey(key);
    // Shift must stay down until the program has taken the posted key from its queue.
    WaitFor(handled);
    keys[VK_SHIFT] = 0;
    keys[VK_LSHIFT] = 0;
    SetKeyboardState(keys);
    AttachThreadInput(self, thread_, FALSE);
}

HWND ProgramUnderTest::Focus() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    // For GetGUIThreadInfo a thread of 0 would mean the foreground thread, whichever program owns
    // it.
    const DWORD thread = thread_ ? thread_ : GetWindowThreadProcessId(main_, nullptr);
    if (!GetGUIThreadInfo(thread, &info))
        return nullptr;
    return info.hwndFocus;
}

HWND ProgramUnderTest::Active() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(thread_, &info))
        return nullptr;
    return info.hwndActive;
}

std::pair<int, int> ProgramUnderTest::Selection(HWND edit) const {
    const auto packed = static_cast<DWORD>(SendMessageW(edit, EM_GETSEL, 0, 0));
    // Start in the low word, end in the high one: 0x00050002 gives {2, 5}.
    return {LOWORD(packed), HIWORD(packed)};
}

HWND ProgramUnderTest::OpenMessageBox() const {
    HWND box = FindProgramWindow(process_.dwProcessId, L"#32770");
    return box && IsWindowVisible(box) ? box : nullptr;
}

HWND ProgramUnderTest::WaitForMessageBox(std::chrono::milliseconds timeout) const {
    HWND box = nullptr;
    WaitFor(
        [&] {
            box = OpenMessageBox();
            return box != nullptr;
        },
        timeout);
    return box;
}

int ProgramUnderTest::WaitForExit(std::chrono::milliseconds timeout) {
    if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(timeout.count())) !=
        WAIT_OBJECT_0)
        return -1;
    // Read only after the wait succeeded, since a running process would report STILL_ACTIVE.
    DWORD status = 0;
    GetExitCodeProcess(process_.hProcess, &status);
    return static_cast<int>(status);
}

} // namespace win32test
