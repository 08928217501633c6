#pragma once

// The window font: "MS Sans Serif" 8 pt, bold where the layout says, and the 7 pt of the
// About window's small print, at one resolution (a window on a screen of another resolution
// takes the fonts of that one).
//
// At 96 dpi the face is "MS Sans Serif", the layout's own, where the system gives it with its
// Cyrillic (its code-page-1251 file, mapped only under a Russian system locale; elsewhere it
// draws Cyrillic as bars). Otherwise, and at every other resolution (the raster face has no
// larger sizes), it is Tahoma: TrueType, Cyrillic under any locale, close in its widths, with
// a bold of its own. Both are asked for with the Cyrillic character set. Where the system has
// neither, its own sans-serif face with Cyrillic stands in.
//
// The bold is the face's own where that draws a true bold at the size; elsewhere the regular
// struck again, a pixel further right each time and each letter that much further on, by as
// many pixels as make it as dark as the face's true bold (app/TextInk.h decides from what
// each draws). Texts are measured as the screen draws them: Wine draws TrueType text at the
// sizes that have bitmaps or hinting of their own with other advances than it reports (in
// Tahoma at 16 pixels "Всего для ландшафта:" reports 177 and draws 161).

#include "TextInk.h"

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace vendaro::win32 {

// Where the pen stands after each character of a font as the screen draws it, measured once a
// character.
class DrawnAdvances {
public:
    explicit DrawnAdvances(HFONT font);
    ~DrawnAdvances();
    DrawnAdvances(const DrawnAdvances&) = delete;
    DrawnAdvances& operator=(const DrawnAdvances&) = delete;

    int Of(wchar_t character);
    // Each character's, of a text.
    std::vector<INT> Of(const std::wstring& text);

private:
    struct Canvas; // the one it draws on, made when first needed
    HFONT font_;
    std::unique_ptr<Canvas> canvas_;
    int markerOffset_ = -1; // where the marker letter inks when drawn alone
    std::map<wchar_t, int> advances_;
};

class WindowFonts {
public:
    explicit WindowFonts(int dotsPerInch);
    ~WindowFonts();
    WindowFonts(const WindowFonts&) = delete;
    WindowFonts& operator=(const WindowFonts&) = delete;

    // The font of a size. A bold that the face does not draw as a true bold at this size is a
    // font of the regular weight that DrawLine strikes again (StrikeOf).
    HFONT Get(int points, bool bold);
    HFONT Regular() { return Get(8, false); }

    // The text height of the regular 8-pt font: 13 at 96 dpi for "MS Sans Serif".
    int TextHeight() const { return textHeight_; }
    int DotsPerInch() const { return dotsPerInch_; }
    const std::wstring& Face() const { return face_; }
    BYTE CharSet() const { return charSet_; }

    // Whether the font is one of these, and how many pixels further DrawLine strikes it (0
    // for one drawn as it is).
    bool Owns(HFONT font) const;
    int StrikeOf(HFONT font) const;
    int BoldStrike(int points) { return StrikeOf(Get(points, true)); }

    // A line of text in one of these fonts as the program's labels show it, at x, y in the
    // colour and background mode of `dc`.
    void DrawLine(HDC dc, int x, int y, const std::wstring& text, HFONT font);

    // The width and height of a line as DrawLine draws it: the width is where the pen stands
    // after the text, and at least as far as it inks.
    SIZE Extent(HFONT font, const std::wstring& text);
    SIZE Extent(int points, bool bold, const std::wstring& text) {
        return Extent(Get(points, bold), text);
    }

private:
    struct Made {
        HFONT font;
        int strike;
    };
    DrawnAdvances& AdvancesOf(HFONT font);

    int dotsPerInch_;
    std::wstring face_;
    BYTE charSet_;
    int textHeight_ = 13;
    std::map<std::pair<int, bool>, Made> fonts_;
    std::map<HFONT, DrawnAdvances> advances_;
    std::map<std::pair<HFONT, std::wstring>, SIZE> extents_;
};

// Draws a line struck `strike` pixels further, each character at its drawn advance and that
// much further on (0: as TextOut draws it).
void DrawStruckLine(HDC dc, int x, int y, const std::wstring& text, int strike,
                    DrawnAdvances& advances);

// The samples that decide the bold of a face at a character height (em) in pixels, drawn in
// its regular, its own bold and struck 1 to `strikes` pixels (none for 0).
app::BoldProbe ProbeBold(const std::wstring& face, BYTE charSet, int em, int strikes);

// The resolution of the screen, in dots per inch (96 on a screen of the usual setting).
int ScreenDotsPerInch();

} // namespace vendaro::win32
