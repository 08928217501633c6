// A window of the real vendaro.exe moved to a monitor of another resolution. Wine moves no
// window between monitors of different resolutions, so the test tells the windows what
// Windows would: it asks the size the window takes at the new resolution
// (WM_GETDPISCALEDSIZE), then sends the change with the rectangle the system suggests
// (WM_DPICHANGED), and checks at the new resolution what the scale tests check at the screen's:
// every control inside its parent and every text whole in that resolution's fonts, the glyphs
// of that size, the focus where it was, and the About window and a message box laid out anew.

#include "ProgramUnderTest.h"
#include "ResolutionChange.h"
#include "ScreenChecks.h"

#include "Fonts.h"
#include "LayoutGeometry.h"
#include "Utf.h"
#include "WindowHelpers.h"
#include "WindowScaling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace {

using namespace vendaro;
using namespace win32test;
using namespace std::chrono_literals;

// The client area as the layout makes it at the resolution, and the window where the system
// asked it to go.
void ExpectLaidOutAt(HWND window, const app::WindowSpec& layout, int dpi, const RECT& suggested) {
    const win32::WindowFonts fonts(dpi);
    RECT outer;
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.left, suggested.left);
    EXPECT_EQ(outer.top, suggested.top);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_GE(client.right, app::ScaledToTextHeight(layout.ClientWidth, fonts.TextHeight()));
    EXPECT_EQ(client.bottom, app::ScaledToTextHeight(layout.ClientHeight, fonts.TextHeight()));
}

TEST(ResolutionChange, TheMainWindowLaysItselfOutAnewWhereTheSystemAsks) {
    ProgramUnderTest program;
    HWND run = FocusThePrintRunWithASelection(program);
    ASSERT_NE(run, nullptr);
    const int dpi = OtherDpi();
    RECT before;
    GetWindowRect(program.Main(), &before);

    const RECT suggested = MoveToResolution(program, program.Main(), dpi, {40, 30});
    ExpectLaidOutAt(program.Main(), app::TfmMainLayout, dpi, suggested);
    RECT after;
    GetWindowRect(program.Main(), &after);
    EXPECT_EQ(after.right - after.left > before.right - before.left, dpi > ScreenDpi());
    ExpectContainedAndUnclipped(
        program.Main(), app::TfmMainLayout,
        [&](std::string_view name) { return program.Control(name); }, dpi);
    std::this_thread::sleep_for(300ms); // drawn
    ExpectGlyphsOfSide(program, app::GlyphSide(dpi));
    // The diagram brought to its control's new size: its sheet's cream fills it to the edges
    // the layout gives it.
    const std::vector<COLORREF> diagram = ScreenPixels(program.Control("Image1"));
    EXPECT_GT(std::count(diagram.begin(), diagram.end(), RGB(255, 252, 199)),
              static_cast<long>(diagram.size() / 3));

    // The focus stays where it was, its selection too, and Tab goes on from there.
    EXPECT_EQ(program.Focus(), run);
    EXPECT_EQ(program.Selection(run), std::make_pair(1, 2));
    program.PressKey(VK_TAB);
    EXPECT_TRUE(WaitFor([&] { return program.Focus() == program.Control("bbCalc"); }));
    // And comes back after minimise and restore.
    PostMessageW(program.Main(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(WaitFor([&] { return IsIconic(program.Main()) != FALSE; }));
    PostMessageW(program.Main(), WM_SYSCOMMAND, SC_RESTORE, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsIconic(program.Main()); }));
    EXPECT_TRUE(WaitFor([&] { return program.Focus() == program.Control("bbCalc"); }));

    // Back at the screen's resolution, as it was.
    MoveToResolution(program, program.Main(), ScreenDpi(), {before.left, before.top});
    RECT back;
    GetWindowRect(program.Main(), &back);
    EXPECT_EQ(back.right - back.left, before.right - before.left);
    EXPECT_EQ(back.bottom - back.top, before.bottom - before.top);
}

TEST(ResolutionChange, TheAboutWindowLaysItselfOutAnew) {
    ProgramUnderTest program;
    program.Click("bbAbout");
    ASSERT_TRUE(WaitFor([&] { return program.About() && IsWindowVisible(program.About()); }));
    const int dpi = OtherDpi();
    const RECT suggested = MoveToResolution(program, program.About(), dpi, {60, 40});
    ExpectLaidOutAt(program.About(), app::TAboutBoxLayout, dpi, suggested);
    ExpectContainedAndUnclipped(
        program.About(), app::TAboutBoxLayout,
        [&](std::string_view name) { return program.AboutControl(name); }, dpi);
    EXPECT_TRUE(WaitFor([&] { return program.Focus() == program.AboutControl("Button1"); }));
}

TEST(ResolutionChange, AMessageBoxLaysItselfOutAnew) {
    ProgramUnderTest program;
    program.SetText("edInWidth", "9O");
    program.Click("bbCalc");
    HWND box = program.WaitForMessageBox();
    ASSERT_NE(box, nullptr);
    const int dpi = OtherDpi();
    const RECT suggested{50, 20, 450, 220}; // a box tells the system no size of its own
    ASSERT_TRUE(SendDpiChange(program, box, dpi, suggested));
    RECT outer;
    GetWindowRect(box, &outer);
    EXPECT_EQ(outer.left, suggested.left);
    EXPECT_EQ(outer.top, suggested.top);
    // Its button and its text in the sizes of the new resolution, the text whole.
    win32::WindowFonts fonts(dpi);
    const int h = fonts.TextHeight();
    RECT ok;
    GetClientRect(GetDlgItem(box, IDOK), &ok);
    EXPECT_EQ(ok.right, app::ScaledToTextHeight(75, h));
    EXPECT_EQ(ok.bottom, app::ScaledToTextHeight(23, h));
    HWND text = GetDlgItem(box, 0xFFFF);
    RECT shown;
    GetClientRect(text, &shown);
    const SIZE extent = fonts.Extent(8, false, win32::Widen(WindowText(text)));
    EXPECT_GE(shown.right + 1, extent.cx);
    EXPECT_GE(shown.bottom, h);
    RECT client;
    GetClientRect(box, &client);
    const RECT button = InParent(GetDlgItem(box, IDOK));
    EXPECT_LE(button.bottom, client.bottom);
    EXPECT_LE(button.right, client.right);
    PostMessageW(GetDlgItem(box, IDOK), WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_TRUE(WaitFor([&] { return program.OpenMessageBox() == nullptr; }));
}

} // namespace
