#pragma once

// The window font: "MS Sans Serif" 8 pt, bold where the layout says, and the 7 pt of the
// About window's small print, at the screen's resolution.
//
// "MS Sans Serif" is a raster font whose Cyrillic lives in its code-page-1251 file, which the
// system maps only under a Russian system locale; elsewhere it draws Cyrillic as bars, and
// asking it for the Cyrillic character set gives some other face. So the face is "MS Sans
// Serif" where the system gives it with Cyrillic, else Tahoma (TrueType, Cyrillic under any
// locale, close in its widths), both with the Cyrillic character set. A resolution at which
// the raster face has no size of the wanted height takes Tahoma too, and one at which
// Tahoma's bold draws no heavier than its regular (Wine's own Tahoma above 11 pixels) takes
// the system's sans-serif face with Cyrillic. Labels size themselves
// to their text, so the columns stay aligned in either face.

#include <windows.h>

#include <map>
#include <string>
#include <utility>

namespace vendaro::win32 {

class WindowFonts {
public:
    explicit WindowFonts(int dotsPerInch);
    ~WindowFonts();
    WindowFonts(const WindowFonts&) = delete;
    WindowFonts& operator=(const WindowFonts&) = delete;

    HFONT Get(int points, bool bold);
    HFONT Regular() { return Get(8, false); }

    // The text height of the regular 8-pt font: 13 at 96 dpi for "MS Sans Serif".
    int TextHeight() const { return textHeight_; }
    int DotsPerInch() const { return dotsPerInch_; }
    const std::wstring& Face() const { return face_; }
    BYTE CharSet() const { return charSet_; }

    // The width and height of a text on one line in a font.
    static SIZE Extent(HFONT font, const std::wstring& text);

private:
    int dotsPerInch_;
    std::wstring face_;
    BYTE charSet_;
    int textHeight_ = 13;
    std::map<std::pair<int, bool>, HFONT> fonts_;
};

// The resolution of the screen, in dots per inch (96 on a screen of the usual setting).
int ScreenDotsPerInch();

} // namespace vendaro::win32
