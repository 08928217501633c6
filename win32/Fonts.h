#pragma once

// The window font: "MS Sans Serif" 8 pt, bold where the layout says, and the 7 pt of the
// About window's small print, at the screen's resolution.
//
// At 96 dpi the face is "MS Sans Serif", the layout's own, where the system gives it with its
// Cyrillic (its code-page-1251 file, mapped only under a Russian system locale; elsewhere it
// draws Cyrillic as bars). Otherwise, and at every other resolution (the raster face has no
// larger sizes), it is Tahoma: TrueType, Cyrillic under any locale, close in its widths, with
// a bold of its own. Both are asked for with the Cyrillic character set. Where the system has
// neither, its own sans-serif face with Cyrillic stands in.
//
// A bold that draws no heavier than the regular (Wine's own Tahoma above 13 pixels carries
// bold widths over regular outlines) is made heavy by the program: its text is struck again,
// SyntheticBold() pixels to the right, as the classic desktop makes a bold of a face without
// one. Labels size themselves to their text, so the columns stay aligned in any face.

#include <windows.h>

#include <map>
#include <string>
#include <tuple>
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

    // How many pixels to the right bold text is struck again, where the face's bold draws
    // no heavier than its regular; 0 where it does.
    int SyntheticBold() const { return syntheticBold_; }

    // The width and height of a text on one line as the screen draws it in a font, struck
    // `overstrike` more times a pixel further right each time; the width is where the pen
    // stands after the text, and at least as far as the text inks.
    static SIZE Extent(HFONT font, const std::wstring& text, int overstrike = 0);
    // The same in the window font of a size, a bold struck as the program strikes it.
    SIZE Extent(int points, bool bold, const std::wstring& text);

private:
    int dotsPerInch_;
    std::wstring face_;
    BYTE charSet_;
    int textHeight_ = 13;
    int syntheticBold_ = 0;
    std::map<std::pair<int, bool>, HFONT> fonts_;
    std::map<std::tuple<int, bool, std::wstring>, SIZE> extents_;
};

// The resolution of the screen, in dots per inch (96 on a screen of the usual setting).
int ScreenDotsPerInch();

} // namespace vendaro::win32
