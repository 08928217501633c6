// The main window's first showing draws every control at once, each into a canvas of its own
// (win32/WholeWindowDrawing.h), rather than letting the system ask each control to draw
// itself. What it draws so must be what the window shows whenever the system does ask: the
// window as it came on the screen, against the same window once the system has drawn it all
// again, pixel for pixel but for the caret that blinks in the width input.

#include "ProgramUnderTest.h"
#include "ScreenChecks.h"

#include "Pictures.h"
#include "WindowHelpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

namespace {

using namespace vendaro;
using namespace win32test;
using namespace std::chrono_literals;

// The screen's pixels of a window with its frame, row by row.
std::vector<std::uint32_t> WholeWindowPixels(HWND window, RECT& outer) {
    GetWindowRect(window, &outer);
    const int width = static_cast<int>(outer.right - outer.left);
    const int height = static_cast<int>(outer.bottom - outer.top);
    std::vector<std::uint32_t> pixels;
    void* bits = nullptr;
    const win32::ScreenDC screen;
    const win32::MemoryDC dc(screen);
    HBITMAP canvas = win32::CreateCanvas(width, height, &bits);
    if (!canvas)
        return pixels;
    {
        const win32::SelectedObject onCanvas(dc, canvas);
        BitBlt(dc, 0, 0, width, height, screen, outer.left, outer.top, SRCCOPY);
        GdiFlush();
        const auto* words = static_cast<const std::uint32_t*>(bits);
        pixels.assign(words, words + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    }
    DeleteObject(canvas);
    return pixels;
}

TEST(FirstShow, WhatItDrewIsWhatTheSystemHasTheWindowDrawAgain) {
    ProgramUnderTest program;
    std::this_thread::sleep_for(300ms); // on the screen, and nothing drawn since
    RECT outer;
    const std::vector<std::uint32_t> first = WholeWindowPixels(program.Main(), outer);
    ASSERT_FALSE(first.empty());

    RedrawWindow(program.Main(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    // Drawn once the program has handled what came before this.
    SendMessageTimeoutW(program.Main(), WM_NULL, 0, 0, SMTO_BLOCK, 5000, nullptr);
    std::this_thread::sleep_for(300ms);
    RECT again;
    const std::vector<std::uint32_t> redrawn = WholeWindowPixels(program.Main(), again);
    ASSERT_EQ(again.right - again.left, outer.right - outer.left);
    ASSERT_EQ(redrawn.size(), first.size());

    // Where they differ: only inside the width input, and no more than the caret's column.
    RECT width;
    GetWindowRect(program.Control("edInWidth"), &width);
    OffsetRect(&width, -outer.left, -outer.top);
    const int stride = static_cast<int>(outer.right - outer.left);
    long unlike = 0;
    long outsideTheInput = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        if ((first[i] & 0xFFFFFFu) == (redrawn[i] & 0xFFFFFFu))
            continue;
        ++unlike;
        const POINT at{static_cast<LONG>(static_cast<int>(i) % stride),
                       static_cast<LONG>(static_cast<int>(i) / stride)};
        outsideTheInput += PtInRect(&width, at) ? 0 : 1;
    }
    EXPECT_EQ(outsideTheInput, 0);
    EXPECT_LE(unlike, width.bottom - width.top);
}

} // namespace
