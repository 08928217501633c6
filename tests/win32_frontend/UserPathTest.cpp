// The user's path through the real vendaro.exe under Wine, with every expected value taken
// from the core and the shared texts, so that the Windows front end is checked against them.
//   vendaro_win32_e2e PATH/vendaro.exe [GoogleTest options]
//   vendaro_win32_e2e PATH/vendaro.exe --pose calc|moved|about|message|bold UNTIL_FILE
//                                                                        (screenshots)

#include "BoldSheet.h"
#include "ProgramUnderTest.h"
#include "ResolutionChange.h"
#include "ScreenChecks.h"

#include "CalcCommand.h"
#include "Fonts.h"
#include "LayoutState.h"
#include "PaperFormat.h"
#include "Pictures.h"
#include "Texts.h"
#include "UiTexts.h"
#include "Utf.h"
#include "WindowHelpers.h"
#include "WindowScaling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <thread>

namespace {

using namespace vendaro;
using namespace win32test;

using namespace std::chrono_literals;

LayoutState Defaults() {
    LayoutState state;
    ResetInputs(state);
    return state;
}

std::array<std::string, 4> Results(const ProgramUnderTest& program) {
    return {program.Text("lbOutNumForPrtret"), program.Text("lbOutNumForLndscpe"),
            program.Text("lbOutMakedPages"), program.Text("lbOutOstatok")};
}

std::array<std::string, 4> Placeholders() {
    const LayoutState d = Defaults();
    return {d.lbOutNumForPrtret, d.lbOutNumForLndscpe, d.lbOutMakedPages, d.lbOutOstatok};
}

// What the core calculates for the defaults on a format.
std::array<std::string, 4> CoreResults(int format) {
    const LayoutState d = Defaults();
    const CalcOutcome outcome = CalcCommand(
        format, {d.edInWidth, d.edInHeigth, d.edInHorizField, d.edInVertField, d.edInTiraj});
    const ResultLabelTexts& texts = std::get<CalcResults>(outcome).Texts;
    return {texts.lbOutNumForPrtret, texts.lbOutNumForLndscpe, texts.lbOutMakedPages,
            texts.lbOutOstatok};
}

// The code points of a UTF-8 text.
std::u32string CodePoints(std::string_view utf8) {
    std::u32string points;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            point = (point << 6) |
                    (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

bool HasIcon(HWND box) {
    bool found = false;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM data) -> BOOL {
            wchar_t name[16] = {};
            GetClassNameW(child, name, 16);
            if (lstrcmpiW(name, L"Static") == 0 &&
                (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
                *reinterpret_cast<bool*>(data) = true;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

TEST(StartState, CaptionDefaultsPlaceholdersAndTheFocusInTheWidth) {
    ProgramUnderTest program;
    EXPECT_EQ(WindowText(program.Main()), app::Title());
    const LayoutState d = Defaults();
    EXPECT_EQ(program.FormatIndex(), d.cbInFormat);
    EXPECT_EQ(program.Text("lbOutFormat"), d.lbOutFormat);
    EXPECT_EQ(program.Text("edInTiraj"), d.edInTiraj);
    EXPECT_EQ(program.Text("edInHorizField"), d.edInHorizField);
    EXPECT_EQ(program.Text("edInVertField"), d.edInVertField);
    EXPECT_EQ(program.Text("edInWidth"), d.edInWidth);
    EXPECT_EQ(program.Text("edInHeigth"), d.edInHeigth);
    EXPECT_EQ(Results(program), Placeholders());
    // The two placeholders by code point: Cyrillic es then Latin c, and the other way round.
    const std::u32string upright = CodePoints(program.Text("lbOutNumForPrtret"));
    const std::u32string turned = CodePoints(program.Text("lbOutNumForLndscpe"));
    ASSERT_EQ(upright.size(), 13u);
    ASSERT_EQ(turned.size(), 13u);
    EXPECT_EQ(upright[5], U'\u0441');
    EXPECT_EQ(upright[6], U'c');
    EXPECT_EQ(turned[5], U'c');
    EXPECT_EQ(turned[6], U'\u0441');
    EXPECT_EQ(upright[2], U' ');

    EXPECT_EQ(program.Focus(), program.Control("edInWidth"));
    EXPECT_EQ(program.Selection(program.Control("edInWidth")), std::make_pair(0, 2));
    EXPECT_EQ(program.Active(), program.Main());
    EXPECT_EQ(GetWindow(program.Main(), GW_OWNER), nullptr); // the one taskbar entry
}

TEST(WorkedExamples, A3ThenA4AsTheCoreCalculates) {
    ProgramUnderTest program;
    program.Click("bbCalc");
    ASSERT_TRUE(WaitFor([&] { return Results(program) == CoreResults(0); }));

    // A pick of A4 with the keyboard shows it at once and leaves the results as they were.
    PostMessageW(program.Control("cbInFormat"), WM_KEYDOWN, VK_DOWN, 1);
    ASSERT_TRUE(WaitFor([&] { return program.FormatIndex() == 1; }));
    ASSERT_TRUE(WaitFor([&] { return program.Text("lbOutFormat") == texts::FormatA4; }));
    EXPECT_EQ(Results(program), CoreResults(0));

    program.Click("bbCalc");
    ASSERT_TRUE(WaitFor([&] { return Results(program) == CoreResults(1); }));

    // Reset: A3 again, the defaults and the placeholders; the focus stays on the button.
    program.Click("bbReset");
    ASSERT_TRUE(WaitFor([&] { return Results(program) == Placeholders(); }));
    EXPECT_EQ(program.FormatIndex(), 0);
    EXPECT_EQ(program.Text("lbOutFormat"), texts::FormatA3);
    EXPECT_EQ(program.Text("edInWidth"), Defaults().edInWidth);
    EXPECT_EQ(program.Focus(), program.Control("bbReset"));
}

struct MessageCase {
    const char* name;
    const char* field;
    const char* text;
};

class Messages : public ::testing::TestWithParam<MessageCase> {};

// Each check's message in a box captioned with the title, with one "OK" button and no icon,
// sized to its text and centred on the screen; after it the focus is where the core says.
TEST_P(Messages, OneBoxThenTheFocusTarget) {
    ProgramUnderTest program;
    program.SetText(GetParam().field, GetParam().text);
    LayoutState state = Defaults();
    LayoutState input = state;
    const std::string_view field = GetParam().field;
    for (auto [name, member] : {std::pair{"edInWidth", &LayoutState::edInWidth},
                                {"edInHeigth", &LayoutState::edInHeigth},
                                {"edInHorizField", &LayoutState::edInHorizField},
                                {"edInVertField", &LayoutState::edInVertField},
                                {"edInTiraj", &LayoutState::edInTiraj}})
        if (field == name)
            input.*member = GetParam().text;
    const CalcOutcome outcome =
        CalcCommand(input.cbInFormat, {input.edInWidth, input.edInHeigth, input.edInHorizField,
                                       input.edInVertField, input.edInTiraj});
    const auto* expected = std::get_if<CalcMessage>(&outcome);
    ASSERT_NE(expected, nullptr) << "the core gives no message for this input";

    program.Click("bbCalc");
    HWND box = program.WaitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowText(box), app::Title());
    EXPECT_EQ(WindowText(GetDlgItem(box, 0xFFFF)), expected->Text);
    HWND ok = GetDlgItem(box, IDOK);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(WindowText(ok), "OK");
    EXPECT_FALSE(HasIcon(box));
    EXPECT_EQ(GetWindow(box, GW_OWNER), program.Main());
    EXPECT_FALSE(IsWindowEnabled(program.Main())); // modal
    RECT outer;
    GetWindowRect(box, &outer);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    EXPECT_LE(std::abs((outer.left + outer.right) - screenWidth), 1);
    EXPECT_LE(std::abs((outer.top + outer.bottom) - GetSystemMetrics(SM_CYSCREEN)), 1);
    EXPECT_LT(outer.right - outer.left, screenWidth / 2 + 100);

    // Enter closes it; Escape does too (every other case).
    const bool byEscape = (GetParam().name[0] % 2) == 1;
    PostMessageW(ok, WM_KEYDOWN, byEscape ? VK_ESCAPE : VK_RETURN, 1);
    ASSERT_TRUE(WaitFor([&] { return program.OpenMessageBox() == nullptr; }));
    HWND target = expected->Focus == InputBox::None
                      ? program.Control("bbCalc")
                      : program.Control(InputBoxName(expected->Focus));
    ASSERT_TRUE(WaitFor([&] { return program.Focus() == target; }));
    if (expected->Focus != InputBox::None) {
        const int length = static_cast<int>(SendMessageW(target, WM_GETTEXTLENGTH, 0, 0));
        EXPECT_EQ(program.Selection(target), std::make_pair(0, length));
    }
    EXPECT_TRUE(IsWindowEnabled(program.Main()));
    EXPECT_EQ(Results(program), Placeholders());
    // No activation handler after a message box: the focus stays on its target.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(program.Focus(), target);
}

INSTANTIATE_TEST_SUITE_P(EightChecks, Messages,
                         ::testing::Values(MessageCase{"BadWidth", "edInWidth", "9O"},
                                           MessageCase{"BadHeight", "edInHeigth", "5,0"},
                                           MessageCase{"BadHorizField", "edInHorizField", " 4 "},
                                           MessageCase{"BadVertField", "edInVertField", "abc"},
                                           MessageCase{"ZeroWidth", "edInWidth", "-0"},
                                           MessageCase{"ZeroHeight", "edInHeigth", "$0"},
                                           MessageCase{"BadTiraj", "edInTiraj", ""},
                                           MessageCase{"NoCopyPerSheet", "edInWidth", "500"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Keys, TheTabCycleEnterAndEscape) {
    ProgramUnderTest program;
    // From the width input round the whole cycle, in the layout's order.
    const std::vector<const app::ControlSpec*> cycle = app::TabCycle(app::TfmMainLayout);
    std::size_t at = 0;
    while (cycle[at]->Name != "edInWidth")
        ++at;
    for (std::size_t step = 1; step <= cycle.size(); ++step) {
        const app::ControlSpec* next = cycle[(at + step) % cycle.size()];
        program.PressKey(VK_TAB);
        HWND expected = program.Control(next->Name);
        ASSERT_TRUE(WaitFor([&] { return program.Focus() == expected; })) << next->Name;
        if (next->Class == app::ControlClass::LineEdit) {
            const int length = static_cast<int>(SendMessageW(expected, WM_GETTEXTLENGTH, 0, 0));
            EXPECT_EQ(program.Selection(expected), std::make_pair(0, length)) << next->Name;
        }
    }
    // Shift+Tab goes the other way, from the width input back to the vertical margin and on
    // round to the exit button. Shift is held in the keyboard state the program's thread
    // shares with this one while the Tab is handled.
    for (const char* expectedName : {"edInVertField", "edInHorizField", "cbInFormat", "bbExit"}) {
        HWND expected = program.Control(expectedName);
        program.PressKeyWithShift(VK_TAB, [&] { return program.Focus() == expected; });
        ASSERT_EQ(program.Focus(), expected) << expectedName;
    }
    for (int i = 0; i < 4; ++i)
        program.PressKey(VK_TAB);
    ASSERT_TRUE(WaitFor([&] { return program.Focus() == program.Control("edInWidth"); }));

    // Enter in an input does not calculate, Escape does not close the window.
    program.PressKey(VK_RETURN);
    program.PressKey(VK_ESCAPE);
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(program.OpenMessageBox(), nullptr);
    EXPECT_EQ(Results(program), Placeholders());
    EXPECT_TRUE(IsWindowVisible(program.Main()));
    // Enter on a focused button clicks it.
    program.PressKey(VK_TAB);
    program.PressKey(VK_TAB);
    program.PressKey(VK_TAB);
    ASSERT_TRUE(WaitFor([&] { return program.Focus() == program.Control("bbCalc"); }));
    program.PressKey(VK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return Results(program) == CoreResults(0); }));
    // Space on a focused button clicks it too.
    program.PressKey(VK_TAB);
    ASSERT_TRUE(WaitFor([&] { return program.Focus() == program.Control("bbReset"); }));
    program.PressKey(VK_SPACE);
    ASSERT_TRUE(WaitFor([&] { return Results(program) == Placeholders(); }));
}

TEST(Scale, EveryControlInsideItsParentAndEveryTextWhole) {
    ProgramUnderTest program;
    program.Click("bbCalc");
    ASSERT_TRUE(WaitFor([&] { return Results(program) == CoreResults(0); }));
    ExpectContainedAndUnclipped(
        program.Main(), app::TfmMainLayout,
        [&](std::string_view name) { return program.Control(name); }, ScreenDpi());
    // The buttons under the group box span it, as in the layout, however the box grew.
    const RECT box = InParent(program.Control("GroupBox1"));
    for (const char* left : {"bbCalc", "bbAbout"})
        EXPECT_EQ(InParent(program.Control(left)).left, box.left) << left;
    for (const char* right : {"bbReset", "bbExit"})
        EXPECT_EQ(InParent(program.Control(right)).right, box.right) << right;
    program.Click("bbAbout");
    ASSERT_TRUE(WaitFor([&] { return program.About() && IsWindowVisible(program.About()); }));
    ExpectContainedAndUnclipped(
        program.About(), app::TAboutBoxLayout,
        [&](std::string_view name) { return program.AboutControl(name); }, ScreenDpi());
    // The Ok button centred in the About window.
    RECT client;
    GetClientRect(program.About(), &client);
    const RECT ok = InParent(program.AboutControl("Button1"));
    EXPECT_LE(std::abs(ok.left + ok.right - client.right), 2);
}

TEST(Pictures, ARepaintOfTheDiagramAloneLeavesTheSizeInputsDrawn) {
    ProgramUnderTest program;
    HWND diagram = program.Control("Image1");
    // The focus on a button, so that no caret blinks in an input while its pixels are read.
    for (int i = 0; i < 3; ++i)
        program.PressKey(VK_TAB);
    ASSERT_TRUE(WaitFor([&] { return program.Focus() == program.Control("bbCalc"); }));
    // At the bottom of the z-order, under the inputs that lie on it.
    EXPECT_EQ(GetWindow(diagram, GW_HWNDLAST), diagram);
    std::this_thread::sleep_for(300ms); // drawn
    std::map<std::string, std::vector<COLORREF>> before;
    for (const char* input : {"edInHorizField", "edInVertField", "edInWidth", "edInHeigth"})
        before[input] = ScreenPixels(program.Control(input));
    // The diagram alone: invalidated, then painted at once.
    RedrawWindow(diagram, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    std::this_thread::sleep_for(300ms);
    for (const auto& [input, pixels] : before) {
        const std::vector<COLORREF> after = ScreenPixels(program.Control(input));
        EXPECT_EQ(after, pixels) << input << " was painted over";
        // And it shows an input: its white inside and its dark digits.
        EXPECT_NE(std::count(after.begin(), after.end(), RGB(255, 255, 255)), 0) << input;
        EXPECT_NE(std::count_if(after.begin(), after.end(),
                                [](COLORREF c) { return GetRValue(c) < 0x60; }),
                  0)
            << input;
    }
}

TEST(Pictures, TheGlyphsAtTheirSizeOnTheButtons) {
    ProgramUnderTest program;
    std::this_thread::sleep_for(300ms); // drawn
    ExpectGlyphsOfSide(program, app::GlyphSide(ScreenDpi()));
}

TEST(Activation, AfterMinimiseAndRestoreTheFocusIsWhereItWasWithItsSelection) {
    ProgramUnderTest program;
    HWND run = FocusThePrintRunWithASelection(program);
    ASSERT_NE(run, nullptr);
    PostMessageW(program.Main(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(WaitFor([&] { return IsIconic(program.Main()) != FALSE; }));
    std::this_thread::sleep_for(100ms);
    PostMessageW(program.Main(), WM_SYSCOMMAND, SC_RESTORE, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsIconic(program.Main()); }));
    // Neither the format list nor, by an activation handler, the width: the print run.
    EXPECT_TRUE(WaitFor([&] { return program.Focus() == run; }));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(program.Focus(), run);
    EXPECT_EQ(program.Selection(run), std::make_pair(1, 2));
    EXPECT_EQ(program.Active(), program.Main());
}

// Another program's window, to switch to and back from.
HWND OtherProgramWindow() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"VendaroTestOtherProgram";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"other", WS_OVERLAPPEDWINDOW, 0, 0,
                                  200, 100, nullptr, nullptr, windowClass.hInstance, nullptr);
    ShowWindow(window, SW_SHOW);
    return window;
}

void PumpOwnMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
}

TEST(Activation, ASwitchToAnotherProgramAndBackLeavesTheFocusWhereItWas) {
    ProgramUnderTest program;
    HWND run = FocusThePrintRunWithASelection(program);
    ASSERT_NE(run, nullptr);

    HWND other = OtherProgramWindow();
    SetForegroundWindow(other);
    // Away once this thread has the activation with its own messages handled, and the
    // program has let the activation go.
    ASSERT_TRUE(WaitFor([&] {
        PumpOwnMessages();
        return GetForegroundWindow() == other && GetActiveWindow() == other &&
               program.Active() != program.Main();
    }));
    // Back. Under Wine the X server's news of the switch away may still be on its way to
    // either program, and arriving late it hands the activation on once more (a late
    // "focus in" to this window takes it, a late "focus out" from the program's gives it to
    // the desktop). So the switch back is done when the program holds the activation with
    // what both programs had to handle handled, and is asked for again until then.
    ASSERT_TRUE(WaitFor([&] {
        PumpOwnMessages();
        if (GetForegroundWindow() != program.Main()) {
            SetForegroundWindow(program.Main());
            return false;
        }
        SendMessageTimeoutW(program.Main(), WM_NULL, 0, 0, SMTO_BLOCK, 1000, nullptr);
        PumpOwnMessages();
        return GetForegroundWindow() == program.Main();
    }));
    // The focus comes back to the print run once the program has handled its reactivation (the
    // thread has no focus at all for a moment before that); the activation handler would
    // have put it into the width instead, and nothing may move it afterwards.
    EXPECT_TRUE(WaitFor([&] { return program.Focus() == run; }));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(program.Focus(), run);
    EXPECT_EQ(program.Selection(run), std::make_pair(1, 2));
    DestroyWindow(other);
}

TEST(About, ShownOverADisabledMainWindowThenDismissedWithTheFocusBack) {
    ProgramUnderTest program;
    program.Click("bbAbout");
    ASSERT_TRUE(WaitFor([&] { return program.About() && IsWindowVisible(program.About()); }));
    HWND about = program.About();
    EXPECT_FALSE(IsWindowEnabled(program.Main()));
    EXPECT_EQ(GetWindow(about, GW_OWNER), program.Main());
    EXPECT_EQ(WindowText(about), "\u041e \u043f\u0440\u043e\u0433\u0440\u0430\u043c\u043c\u0435");
    EXPECT_EQ(WindowText(program.AboutControl("lbPrgName")), app::ProgramName());
    EXPECT_EQ(WindowText(program.AboutControl("lbPrgVersion")), app::Version());
    ASSERT_TRUE(WaitFor([&] { return program.Focus() == program.AboutControl("Button1"); }));
    EXPECT_EQ(program.Active(), about);
    // Escape leaves it shown.
    program.PressKey(VK_ESCAPE);
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(IsWindowVisible(about));
    EXPECT_FALSE(IsWindowEnabled(program.Main()));

    program.Click(program.AboutControl("Button1"));
    ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(about); }));
    ASSERT_TRUE(WaitFor([&] { return program.Focus() == program.Control("edInWidth"); }));
    EXPECT_TRUE(IsWindowEnabled(program.Main()));
    EXPECT_EQ(program.Active(), program.Main());
    EXPECT_EQ(program.Selection(program.Control("edInWidth")), std::make_pair(0, 2));
}

TEST(About, ReappearsWhereItWasLeft) {
    ProgramUnderTest program;
    program.Click("bbAbout");
    ASSERT_TRUE(WaitFor([&] { return program.About() && IsWindowVisible(program.About()); }));
    HWND about = program.About();
    RECT first;
    GetWindowRect(about, &first);
    // Centred on the screen on its first showing.
    EXPECT_EQ(first.left,
              std::max(0L, (GetSystemMetrics(SM_CXSCREEN) - (first.right - first.left)) / 2));
    EXPECT_EQ(first.top,
              std::max(0L, (GetSystemMetrics(SM_CYSCREEN) - (first.bottom - first.top)) / 2));
    SetWindowPos(about, nullptr, 40, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    program.Click(program.AboutControl("Button1"));
    ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(about); }));
    ASSERT_TRUE(WaitFor([&] { return program.Focus() == program.Control("edInWidth"); }));
    program.Click("bbAbout");
    ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(about); }));
    RECT again;
    GetWindowRect(about, &again);
    EXPECT_EQ(again.left, 40);
    EXPECT_EQ(again.top, 50);
}

TEST(About, AfterDismissTheWidthHasTheFocusWhateverHadItBefore) {
    ProgramUnderTest program;
    program.PressKey(VK_TAB); // to edInHeigth
    ASSERT_TRUE(WaitFor([&] { return program.Focus() == program.Control("edInHeigth"); }));
    program.Click("bbAbout");
    ASSERT_TRUE(WaitFor([&] { return program.About() && IsWindowVisible(program.About()); }));
    // A close request (the window has no close box, but Alt+F4 still asks) ends as Dismiss.
    PostMessageW(program.About(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(program.About()); }));
    ASSERT_TRUE(WaitFor([&] { return program.Focus() == program.Control("edInWidth"); }));
    EXPECT_TRUE(IsWindowEnabled(program.Main()));
}

TEST(Exit, TheExitButtonEndsWithStatus0) {
    ProgramUnderTest program;
    program.Click("bbExit");
    EXPECT_EQ(program.WaitForExit(), 0);
}

TEST(Exit, TheCloseBoxEndsWithStatus0EvenWhileAboutIsShown) {
    ProgramUnderTest program;
    program.Click("bbAbout");
    ASSERT_TRUE(WaitFor([&] { return program.About() && IsWindowVisible(program.About()); }));
    PostMessageW(program.Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(program.WaitForExit(), 0);
}

// Puts the program in a state worth a screenshot and holds it there until `until` exists:
//   calc     the main window after "Считать макет"
//   moved    the same moved to a monitor of another resolution (ResolutionChange.h)
//   bold     no program: the bold texts as the program draws them beside the face's own
//            bold (BoldSheet.h)
//   about    the About window over the disabled main window (the main window's rectangle)
//   message  a message box of the calculate command
// Prints "READY left top width height" of the window to photograph.
int Pose(std::wstring_view pose, const std::wstring& until) {
    const auto holdUntil = [&until] {
        WaitFor(
            [&] {
                MSG message; // the test's own window, if any, keeps drawing itself
                while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                    DispatchMessageW(&message);
                return GetFileAttributesW(until.c_str()) != INVALID_FILE_ATTRIBUTES;
            },
            60s);
    };
    const auto ready = [](HWND subject) {
        RECT outer;
        GetWindowRect(subject, &outer);
        printf("READY %ld %ld %ld %ld\n", outer.left, outer.top, outer.right - outer.left,
               outer.bottom - outer.top);
        fflush(stdout);
    };
    if (pose == L"bold") {
        HWND sheet = ShowBoldSheet(ScreenDpi());
        std::this_thread::sleep_for(300ms); // drawn
        ready(sheet);
        holdUntil();
        return 0;
    }
    ProgramUnderTest program;
    HWND subject = program.Main();
    if (pose == L"calc" || pose == L"moved") {
        program.Click("bbCalc");
        if (!WaitFor([&] { return Results(program) == CoreResults(0); }))
            return 1;
        if (pose == L"moved")
            MoveToResolution(program, program.Main(), OtherDpi(), {20, 20});
    } else if (pose == L"about") {
        program.Click("bbAbout");
        if (!WaitFor([&] { return program.About() && IsWindowVisible(program.About()); }))
            return 1;
        // The About window over the disabled main window, which keeps its look.
    } else if (pose == L"message") {
        program.SetText("edInHorizField", "4,5");
        program.Click("bbCalc");
        subject = program.WaitForMessageBox();
        if (!subject)
            return 1;
    } else {
        return 2;
    }
    std::this_thread::sleep_for(500ms); // drawn
    ready(subject);
    holdUntil();
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    // In the program's own pixels: it is DPI-aware, and so must its reader be.
    SetProcessDPIAware();
    ::testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        fprintf(stderr, "usage: vendaro_win32_e2e PATH/vendaro.exe [GoogleTest options]\n");
        return 2;
    }
    win32test::SetProgramPath(argv[1]);
    if (argc == 5 && std::wstring_view(argv[2]) == L"--pose") {
        std::wstring until = argv[4];
        if (!until.empty() && until.front() == L'/')
            until = L"Z:" + until;
        return Pose(argv[3], until);
    }
    return RUN_ALL_TESTS();
}
