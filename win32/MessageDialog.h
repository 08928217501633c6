#pragma once

// The program's simple message box: caption the application title, the text, and one button
// reading "OK" that is both the default and the cancel button, so Enter and Escape close the
// box too. It is sized to its text (wrapped at half the screen's width) and centred on the
// screen. The plain box shows no icon and makes no sound; the error report shows the stop
// icon. Built here rather than with MessageBoxW, whose button text follows the system's
// language and which plays a sound.
//
// It is a dialog of the system's dialog class (#32770), modal over its owner; its text is the
// static control with identifier 65535, as in the system's own message box. It is laid out by
// the window layer's rule (app/MessageBoxGeometry.h, and margins and the button scaled by the
// text height as every window is) at the resolution of the monitor it shows on.

#include <windows.h>

#include <functional>
#include <string_view>

namespace vendaro::win32 {

class WindowFonts;

enum class MessageIcon { None, Stop };

inline constexpr int MessageTextId = 0xFFFF;
inline constexpr int MessageIconId = 20;

// The window fonts at a resolution: the box lays itself out for the resolution of the monitor
// it is on, and again when it is moved to a monitor of another one.
using FontsAtResolution = std::function<WindowFonts&(int dotsPerInch)>;

// Shows the box and returns once it closed.
void ShowMessageDialog(HWND owner, std::string_view caption, std::string_view text,
                       MessageIcon icon, const FontsAtResolution& fontsAt);

} // namespace vendaro::win32
