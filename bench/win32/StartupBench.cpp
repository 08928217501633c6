// Start-up benchmark of the Windows program under Wine: the time from starting vendaro.exe to
// its first drawn frame, against a bare Win32 window of the same controls (Baseline.cpp), in
// interleaved runs; then the size of vendaro.exe. A benchmark, not a test:
//   vendaro_win32_startup_bench VENDARO.exe BASELINE.exe [BASELINE_WITH_MANIFEST.exe] [RUNS]
// The third program is the same bare window carrying the program's manifest (Common-Controls
// 6): it shows what the visual styles cost by themselves.
//
// "Drawn" is read off the screen: the program's thread has gone idle with nothing left to
// paint (WaitForInputIdle), and the screen shows the window's white panel and its banner at
// their places (two pixels of the desktop, read through the screen's device context).

#include "Statistics.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

using bench::Summarise;
using bench::Summary;
using Clock = std::chrono::steady_clock;

std::wstring WindowsPath(std::wstring path) {
    if (!path.empty() && path.front() == L'/')
        path = L"Z:" + path;
    return path;
}

struct Found {
    DWORD process;
    HWND window;
};

HWND TopWindowOf(DWORD process) {
    Found found{process, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& f = *reinterpret_cast<Found*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == f.process && IsWindowVisible(window) && !GetWindow(window, GW_OWNER)) {
                f.window = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found.window;
}

COLORREF ScreenPixel(HWND window, int x, int y) {
    POINT at{x, y};
    ClientToScreen(window, &at);
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, at.x, at.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

bool LooksDrawn(HWND window) {
    // Inside the white panel (left 5, top 5, a 2-pixel edge and a 1-pixel bevel), and inside
    // the banner (left 367, top 5), which is yellow in both programs.
    const COLORREF panel = ScreenPixel(window, 12, 12);
    const COLORREF banner = ScreenPixel(window, 367 + 140, 5 + 3);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    return panel == RGB(255, 255, 255) && banner != face && GetRValue(banner) > 200 &&
           GetBValue(banner) < 100;
}

// Milliseconds to the first drawn frame; a negative value when the window never came.
double TimeToFirstFrame(const std::wstring& program) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + program + L"\"";
    const auto start = Clock::now();
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
        return -1;
    double elapsed = -1;
    WaitForInputIdle(process.hProcess, 10000);
    const auto deadline = start + std::chrono::seconds(10);
    HWND window = nullptr;
    while (Clock::now() < deadline) {
        window = TopWindowOf(process.dwProcessId);
        if (window && LooksDrawn(window)) {
            elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (window)
        PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 5000) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return elapsed;
}

long long FileSize(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return -1;
    return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: vendaro_win32_startup_bench VENDARO.exe BASELINE.exe "
                             "[BASELINE_WITH_MANIFEST.exe] [RUNS]\n");
        return 2;
    }
    // The programs, measured in turn: ours first, then the baselines.
    std::vector<std::wstring> programs{WindowsPath(argv[1]), WindowsPath(argv[2])};
    int runs = 21;
    for (int i = 3; i < argc; ++i) {
        const std::wstring arg = argv[i];
        if (!arg.empty() && arg.find_first_not_of(L"0123456789") == std::wstring::npos)
            runs = std::max(3, _wtoi(arg.c_str()));
        else
            programs.push_back(WindowsPath(arg));
    }
    const char* const names[] = {"vendaro.exe", "bare Win32 window", "bare window + manifest"};

    // One warm-up of each, unmeasured: the first start of a program loads its DLLs from disk.
    for (const std::wstring& program : programs)
        TimeToFirstFrame(program);
    std::vector<std::vector<double>> times(programs.size());
    for (int run = 0; run < runs; ++run) {
        // Interleaved, the order turning with each run so that none always goes first.
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t which = (k + static_cast<std::size_t>(run)) % programs.size();
            const double ms = TimeToFirstFrame(programs[which]);
            if (ms < 0) {
                std::fprintf(stderr, "no drawn frame from %ls\n", programs[which].c_str());
                return 1;
            }
            times[which].push_back(ms);
        }
    }
    std::printf("time to the first drawn frame under Wine, %d interleaved runs each\n", runs);
    std::printf("                           median      Q1      Q3   (ms)\n");
    std::vector<Summary> summaries;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        summaries.push_back(Summarise(times[i]));
        std::printf("  %-24s %7.1f %7.1f %7.1f\n", names[i], summaries[i].median, summaries[i].q1,
                    summaries[i].q3);
    }
    std::printf("ratio of medians vendaro / bare window: %.3f\n",
                summaries[0].median / summaries[1].median);
    // The goal is against the bare window that carries the same manifest.
    if (summaries.size() > 2)
        std::printf("ratio of medians vendaro / bare window with the same manifest: %.3f "
                    "(goal <= 1.05)\n",
                    summaries[0].median / summaries[2].median);
    const long long size = FileSize(programs[0]);
    std::printf("vendaro.exe: %lld bytes (%.2f MB; goal < 2 MB)\n", size,
                static_cast<double>(size) / (1024.0 * 1024.0));
    return 0;
}
