/*
 * Measures the program's windows from outside, by their rectangles and by the pixels the screen
 * shows, and reports differences as GoogleTest failures. The text check takes one ScreenShot of a
 * window, finds each label's ink in it, and compares that with the same text drawn by DrawnInk
 * into a bitmap in memory. ExpectContainedAndUnclipped checks the geometry once, then repeats the
 * text check until it finds no problem or the wait ends. Pixels are copied from the screen itself,
 * so a window must be shown and uncovered while it is read.
 */
#include "ScreenChecks.h"

#include "Fonts.h"
#include "Pictures.h"
#include "Utf.h"
#include "WindowHelpers.h"
#include "WindowScaling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>

namespace win32test {

using namespace vendaro;

// The figure is the real one only in a DPI-aware process, which is why wmain calls
// SetProcessDPIAware before any test runs.
int ScreenDpi() {
    return GetDeviceCaps(win32::ScreenDC(), LOGPIXELSY);
}

RECT InParent(HWND control) {
    return win32::RectInParent(control);
}

namespace {

// What the screen shows of a window's client area, read at once.
class ScreenShot {
public:
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height. The
    // origin is mapped to the screen because the copy is made from the screen's DC, not the
    // window's.
    explicit ScreenShot(HWND window) {
        RECT client;
        GetClientRect(window, &client);
        width_ = static_cast<int>(client.right);
        height_ = static_cast<int>(client.bottom);
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        pixels_ = Read(origin.x, origin.y, width_, height_);
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    // 0x00RRGGBB.
    std::uint32_t At(int x, int y) const {
        // No range check: x and y must lie inside the shot, and the loops below clamp their
        // rectangles for that. In a shot 100 wide, (5, 2) is element 205.
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                       static_cast<std::size_t>(x)];
    }
    // Text is drawn black: a pixel darker than the middle grey is ink.
    bool Inked(int x, int y) const { return (At(x, y) & 0xFF) < 0x80 && (At(x, y) >> 16) < 0x80; }
    friend bool operator==(const ScreenShot&, const ScreenShot&) = default;

    // The pixels of a rectangle of the screen, row by row.
    static std::vector<std::uint32_t> Read(int left, int top, int width, int height) {
        // Starts as zeros and keeps its full size even if no bitmap could be made, so callers can
        // index it either way; zeros read as black.
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) *
                                          static_cast<std::size_t>(height));
        void* bits = nullptr;
        const win32::ScreenDC screen;
        const win32::MemoryDC dc(screen);
        HBITMAP canvas = win32::CreateCanvas(width, height, &bits);
        if (canvas && width > 0 && height > 0) {
            const win32::SelectedObject onCanvas(dc, canvas);
            BitBlt(dc, 0, 0, width, height, screen, left, top, SRCCOPY);
            // GDI may batch its drawing; the bits are only sure to hold the copy after the flush.
            GdiFlush();
            const auto* words = static_cast<const std::uint32_t*>(bits);
            // The top byte carries no colour, so it is cleared; otherwise equal colours could
            // compare as different.
            for (std::size_t i = 0; i < pixels.size(); ++i)
                pixels[i] = words[i] & 0xFFFFFFu;
        }
        if (canvas)
            DeleteObject(canvas);
        return pixels;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// The columns a text inks, the first and the last (-1 for none), in a rectangle of a shot.
struct InkColumns {
    // Both ends are inclusive and count from the left of the rectangle examined: 3 and 20 make a
    // width of 18.
    int first = -1;
    int last = -1;
    int Width() const { return first < 0 ? 0 : last - first + 1; }
};

// Scans only the part of the rectangle inside the shot, yet counts columns from r.left. With
// r.left at 40, ink in the shot's columns 43 to 60 gives 3 and 20.
InkColumns ShotInk(const ScreenShot& shot, const RECT& r) {
    InkColumns ink;
    for (int x = std::max(0L, r.left); x < std::min<LONG>(shot.Width(), r.right); ++x)
        for (int y = std::max(0L, r.top); y < std::min<LONG>(shot.Height(), r.bottom); ++y)
            if (shot.Inked(x, y)) {
                if (ink.first < 0)
                    ink.first = x - static_cast<int>(r.left);
                ink.last = x - static_cast<int>(r.left);
                // One dark pixel settles a column; the scan goes on with the next.
                break;
            }
    return ink;
}

// The mean length of the horizontal runs of ink in a rectangle of a shot: about the width of
// the letters' stems.
struct Strokes {
    long ink = 0;
    long runs = 0;
    double Mean() const { return runs == 0 ? 0.0 : static_cast<double>(ink) / runs; }
};

// Adds to the totals already in `strokes`, so several labels can share one mean. A row of ink,
// ink, blank, ink adds 3 to ink and 2 to runs, a mean of 1.5.
void AddStrokes(const ScreenShot& shot, const RECT& r, Strokes& strokes) {
    for (int y = std::max(0L, r.top); y < std::min<LONG>(shot.Height(), r.bottom); ++y) {
        // Reset on each row, so a run never continues from the end of one row into the next.
        bool inRun = false;
        for (int x = std::max(0L, r.left); x < std::min<LONG>(shot.Width(), r.right); ++x) {
            const bool inked = shot.Inked(x, y);
            strokes.ink += inked ? 1 : 0;
            strokes.runs += inked && !inRun ? 1 : 0;
            inRun = inked;
        }
    }
}

// The text as the program draws it on a label, in the program's font at this resolution,
// black on white: the columns it inks.
InkColumns DrawnInk(win32::WindowFonts& fonts, const app::ControlSpec& stored,
                    const std::wstring& text) {
    // Two text heights of spare width keep ink that reaches past the measured extent on the
    // canvas: an extent of 50 x 13 gives a canvas 76 wide.
    const SIZE extent = fonts.Extent(stored.PointSize, stored.Bold, text);
    const int width = static_cast<int>(extent.cx) + 2 * static_cast<int>(extent.cy);
    const int height = static_cast<int>(extent.cy);
    void* bits = nullptr;
    const win32::MemoryDC dc;
    HBITMAP canvas = win32::CreateCanvas(width, height, &bits);
    InkColumns ink;
    if (canvas) {
        {
            const win32::SelectedObject onCanvas(dc, canvas);
            // The ground must be white before the text is drawn, as any pixel left dark would
            // count as ink.
            PatBlt(dc, 0, 0, width, height, WHITENESS);
            SetBkMode(dc, TRANSPARENT);
            fonts.DrawLine(dc, 0, 0, text, fonts.Get(stored.PointSize, stored.Bold));
            GdiFlush();
            const auto* words = static_cast<const std::uint32_t*>(bits);
            for (int x = 0; x < width; ++x)
                for (int y = 0; y < height; ++y)
                    if ((words[static_cast<std::size_t>(y * width + x)] & 0xFF) < 0x80) {
                        if (ink.first < 0)
                            ink.first = x;
                        ink.last = x;
                        break;
                    }
        }
        DeleteObject(canvas); // once no longer selected
    }
    return ink;
}

// Maps both corners straight from the screen to the window, whatever parents lie between, so the
// result fits a shot of that window's client area even for a control nested in a group box.
RECT InWindow(HWND control, HWND window) {
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// What is wrong with the texts of a shown window as the screen shows them: each label's ink
// must be as wide as the same text drawn unclipped in the program's font and begin where
// that does; a column of right-aligned captions must end in one line; a bold must be heavier
// than the regular.
std::vector<std::string> DrawnTextProblems(HWND window, const app::WindowSpec& layout,
                                           const std::function<HWND(std::string_view)>& control,
                                           win32::WindowFonts& fonts) {
    // One shot serves all labels, so they are compared as they stood at one moment.
    const ScreenShot shot(window);
    std::vector<std::string> problems;
    const auto problem = [&](std::string_view name, const std::string& what) {
        problems.push_back(std::string(name) + ": " + what);
    };
    // Labels with the same parent and the same scaled right edge in the layout form one column;
    // the values are the last inked columns in the parent's coordinates.
    std::map<std::pair<HWND, int>, std::vector<int>> captionEnds; // by parent and column
    Strokes bold, regular;
    for (const app::ControlSpec& stored : layout.Controls) {
        HWND hwnd = control(stored.Name);
        const std::wstring text = win32::Widen(WindowText(hwnd));
        if (stored.Class != app::ControlClass::Label ||
            stored.Anchor == app::AutoSizeAnchor::None || text.empty())
            continue;
        const RECT at = InWindow(hwnd, window);
        // A label not yet painted has no ink and a width of 0, so it is reported as a problem, and
        // the caller's wait reads the screen again.
        const InkColumns onScreen = ShotInk(shot, at);
        const InkColumns whole = DrawnInk(fonts, stored, text);
        // Nothing cut off at either end (a pixel's difference where edges are smoothed).
        if (std::abs(onScreen.Width() - whole.Width()) > 1 ||
            std::abs(onScreen.first - whole.first) > 1)
            problem(stored.Name, "inks columns " + std::to_string(onScreen.first) + ".." +
                                     std::to_string(onScreen.last) + " of its " +
                                     std::to_string(at.right - at.left) + ", the whole text " +
                                     std::to_string(whole.first) + ".." +
                                     std::to_string(whole.last));
        AddStrokes(shot, at, stored.Bold ? bold : regular);
        if (stored.Anchor == app::AutoSizeAnchor::Right)
            captionEnds[{GetParent(hwnd),
                         app::ScaledToTextHeight(stored.Bounds.Right(), fonts.TextHeight())}]
                .push_back(static_cast<int>(InParent(hwnd).left) + onScreen.last);
    }
    // Each list has at least one entry, since it is created by a push_back, so both iterators can
    // be dereferenced. A column of one label passes by itself.
    for (const auto& [column, ends] : captionEnds) {
        const auto [shortest, longest] = std::minmax_element(ends.begin(), ends.end());
        if (*longest - *shortest > 1)
            problem("a caption column",
                    "ends at " + std::to_string(*shortest) + ".." + std::to_string(*longest));
    }
    // Compared only when both weights were seen in this window. With regular strokes of 1.2
    // pixels, the bold needs a mean of at least 1.5.
    if (bold.runs > 0 && regular.runs > 0 && bold.Mean() < regular.Mean() * 1.25)
        problem("the bold", "strokes of " + std::to_string(bold.Mean()) + " px against " +
                                std::to_string(regular.Mean()) + " px in the regular");
    return problems;
}

} // namespace

// The ASSERT inside returns from the whole function, so a missing control also skips the controls
// after it and the text check.
void ExpectContainedAndUnclipped(HWND window, const app::WindowSpec& layout,
                                 const std::function<HWND(std::string_view)>& control, int dpi) {
    win32::WindowFonts fonts(dpi);
    for (const app::ControlSpec& stored : layout.Controls) {
        SCOPED_TRACE(std::string(stored.Name));
        HWND hwnd = control(stored.Name);
        ASSERT_NE(hwnd, nullptr);
        const RECT shown = InParent(hwnd);
        RECT parent;
        GetClientRect(GetParent(hwnd), &parent);
        const bool frame = layout.Name == "TAboutBox" && stored.Name == "GroupBox1";
        EXPECT_GE(shown.left, 0);
        EXPECT_GE(shown.top, 0);
        EXPECT_LE(shown.right, parent.right + (frame ? 1 : 0));
        EXPECT_LE(shown.bottom, parent.bottom);
        const std::wstring text = win32::Widen(WindowText(hwnd));
        const SIZE extent = fonts.Extent(stored.PointSize, stored.Bold, text);
        if (stored.Class == app::ControlClass::PushButton) {
            // Buttons of the main window need room for the glyph and a scaled gap besides the
            // text: a text of 40, a glyph of 16 and a gap of 4 need 60.
            int needed = static_cast<int>(extent.cx);
            if (layout.Name == "TfmMain")
                needed += app::GlyphSide(dpi) + app::ScaledToTextHeight(4, fonts.TextHeight());
            EXPECT_LE(needed, shown.right - shown.left);
        }
        if (stored.Anchor == app::AutoSizeAnchor::Center) {
            // Stays null when the parent is not among the layout's controls; the width is then
            // that of the window's client area.
            const app::ControlSpec* box = nullptr;
            for (const app::ControlSpec& other : layout.Controls)
                if (other.Name == stored.Parent)
                    box = &other;
            const int storedParent = box ? box->Bounds.Width : layout.ClientWidth;
            // Kept doubled to avoid halving odd widths, so the tolerance of 2 below is one pixel.
            // A stored left of 10 and width of 50 in a parent of 72 give -2; on screen, a text of
            // 60 in a parent of 90 then belongs at 14, as 28 + 60 = 90 - 2.
            const int offCentre = 2 * stored.Bounds.Left + stored.Bounds.Width - storedParent;
            EXPECT_NEAR(2 * shown.left + extent.cx, parent.right + offCentre, 2)
                << "off the middle of its parent";
        }
    }
    std::vector<std::string> problems;
    // The result of the wait is not needed: `problems` holds the last reading, empty on success,
    // and only that one is reported.
    WaitFor([&] {
        problems = DrawnTextProblems(window, layout, control, fonts);
        return problems.empty();
    });
    for (const std::string& problem : problems)
        ADD_FAILURE() << problem;
}

// Read gives red in the high byte, while a COLORREF has it in the low one, so 0x00FFCC33 becomes
// 0x0033CCFF.
std::vector<COLORREF> ScreenPixels(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::vector<COLORREF> pixels;
    for (const std::uint32_t pixel :
         ScreenShot::Read(origin.x, origin.y, client.right, client.bottom))
        pixels.push_back(RGB(pixel >> 16, (pixel >> 8) & 0xFF, pixel & 0xFF));
    return pixels;
}

// Counts its Tabs from the width input, so it must be called while the focus is still there, as
// after the program's start.
HWND FocusThePrintRunWithASelection(const ProgramUnderTest& program) {
    HWND run = program.Control("edInTiraj");
    program.PressKey(VK_TAB); // from the width to the height
    program.PressKey(VK_TAB); // to the print run
    if (!WaitFor([&] { return program.Focus() == run; }))
        return nullptr;
    // Set only after the focus has arrived, because tabbing into an input selects its whole text.
    // Selecting just the second character lets a test tell a kept selection from a renewed one.
    SendMessageW(run, EM_SETSEL, 1, 2);
    return run;
}

void ExpectGlyphsOfSide(const ProgramUnderTest& program, int side) {
    for (const char* name : {"bbCalc", "bbReset", "bbAbout", "bbExit"}) {
        HWND button = program.Control(name);
        RECT client;
        GetClientRect(button, &client);
        const std::vector<COLORREF> pixels = ScreenPixels(button);
        // The disc's yellow fill.
        int left = client.right, right = -1, top = client.bottom, bottom = -1;
        // Grows the box around every yellow pixel. If none is found, right stays -1 and left stays
        // at the client width, so the extent is negative and fails the lower bound.
        for (int y = 0; y < client.bottom; ++y)
            for (int x = 0; x < client.right; ++x) {
                const COLORREF c = pixels[static_cast<std::size_t>(y * client.right + x)];
                // White and light grey fail on blue, dark text fails on red, so only the yellow
                // widens the box.
                if (GetRValue(c) > 180 && GetGValue(c) > 100 && GetBValue(c) < 120) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        // Inside a rim of about side / 32 pixels.
        for (const int extent : {right - left + 1, bottom - top + 1}) {
            // For a side of 32 the disc may measure 28 to 32 pixels, for 16 it may measure 14 to
            // 16.
            EXPECT_GE(extent, side - side / 8) << name;
            EXPECT_LE(extent, side) << name;
        }
    }
}

} // namespace win32test
