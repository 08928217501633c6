#pragma once

// What the end-to-end tests read off the screen about the program's windows, as a user sees
// them, shared by the tests of one resolution and those of a change of resolution.

#include "ControlTable.h"
#include "ProgramUnderTest.h"

#include <windows.h>

#include <functional>
#include <string_view>
#include <vector>

namespace win32test {

// The resolution the program lays its windows out for at its start: that of the screen.
int ScreenDpi();

// A window's rectangle in its parent's client area.
RECT InParent(HWND control);

// The screen's pixels of a window's client rectangle, row by row.
std::vector<COLORREF> ScreenPixels(HWND window);

// Every control of a shown window inside its parent's client area (the About window's frame
// one pixel past it, as laid out), a button's text no wider than the button, a centred label
// in the middle of its parent (off it by what the layout has it off), and every text whole
// as the screen shows it in the program's fonts at `dpi`: each label's ink as wide as the
// same text drawn unclipped, caption columns ending in one line, the bold heavier than the
// regular (the screen is read until it shows them so, or a time runs out that only catches a
// hang).
void ExpectContainedAndUnclipped(HWND window, const vendaro::app::WindowSpec& layout,
                                 const std::function<HWND(std::string_view)>& control, int dpi);

// The four glyphs on the main window's buttons `side` pixels across (their yellow discs,
// inside a rim of about side / 32 pixels).
void ExpectGlyphsOfSide(const ProgramUnderTest& program, int side);

// The focus in the print run with part of its text selected, as a user may leave it; the
// print run, or nullptr if it did not get the focus.
HWND FocusThePrintRunWithASelection(const ProgramUnderTest& program);

} // namespace win32test
