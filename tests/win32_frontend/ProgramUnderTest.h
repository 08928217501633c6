#pragma once

// The real vendaro.exe, started as a user would start it and driven from outside through
// its windows: texts read and set with WM_GETTEXT and WM_SETTEXT, buttons pressed with a
// posted BM_CLICK (a sent one would return only when a box it opens closes), keys posted to
// the focused control, the focus read with GetGUIThreadInfo. Controls are found by the
// identifiers that the shared control tables give them.

#include "ControlTable.h"

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace win32test {

// The path of vendaro.exe, from the command line (a Unix path is reached through Z:).
void SetProgramPath(std::wstring path);

// Waits until the condition holds; false after the timeout (which only catches a hang).
bool WaitFor(const std::function<bool()>& condition,
             std::chrono::milliseconds timeout = std::chrono::seconds(10));

// A text of the program's windows as UTF-8.
std::string WindowText(HWND window);

class ProgramUnderTest {
public:
    ProgramUnderTest();  // starts the program and waits for its main window
    ~ProgramUnderTest(); // ends it if it still runs
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    HWND Main() const { return main_; }
    HANDLE Process() const { return process_.hProcess; }
    HWND About() const;                        // the About window, shown or not
    HWND Control(std::string_view name) const; // of the main window
    HWND AboutControl(std::string_view name) const;

    std::string Text(std::string_view name) const { return WindowText(Control(name)); }
    void SetText(std::string_view name, std::string_view text) const;
    int FormatIndex() const;

    void Click(HWND button) const;
    void Click(std::string_view name) const { Click(Control(name)); }
    void PressKey(WPARAM key) const; // to the focused control
    // The same with Shift held down until `handled` holds (or a timeout).
    void PressKeyWithShift(WPARAM key, const std::function<bool()>& handled) const;

    HWND Focus() const;
    HWND Active() const;
    std::pair<int, int> Selection(HWND edit) const;

    // The message box owned by one of the program's windows, once it is shown; nullptr if
    // none came.
    HWND WaitForMessageBox(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    HWND OpenMessageBox() const;

    // Waits for the program to end; its exit status, or -1 if it did not end.
    int WaitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(10));

private:
    PROCESS_INFORMATION process_{};
    HWND main_ = nullptr;
    DWORD thread_ = 0;
};

} // namespace win32test
