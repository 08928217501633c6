#pragma once

// The arithmetic of the window layouts that does not depend on a toolkit: labels that size
// themselves to their text, centring, and the scaling for screens of other resolutions.

#include "ControlSchema.h"

namespace vendaro::app {

struct Rect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    int Right() const { return Left + Width; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    int X = 0;
    int Y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

using schema::AutoSizeAnchor;

// A label of the layout's rectangle `stored`, sized to a text of the given extent on one
// line: as wide as the text (0 for the empty text), at least as high as stored, keeping the
// anchored edge (the centre for Center). None keeps the stored rectangle.
Rect AutoSizedLabel(const Rect& stored, int textWidth, int textHeight, AutoSizeAnchor anchor);

// The position that puts an outer size of outerWidth x outerHeight in the middle of an area
// of areaWidth x areaHeight, the remainder dropped, each coordinate at least 0.
Point CentredPosition(int areaWidth, int areaHeight, int outerWidth, int outerHeight);

// The layout is made for a text height of 13 pixels (96 dots per inch). On another screen
// the font grows by the dots per inch against 96, and every position and size by the new
// text height against 13, rounded to the nearest pixel (a rectangle's edges are rounded, and
// its size is the distance between them).
inline constexpr int DesignTextHeight = 13;
inline constexpr int DesignDotsPerInch = 96;
int ScaledToTextHeight(int value, int textHeight);
Rect ScaledToTextHeight(const Rect& rect, int textHeight);

// The font's character height in pixels for a size in points at a resolution (8 pt at
// 96 dpi is 11 pixels), rounded to the nearest pixel.
int CharacterHeight(int points, int dotsPerInch);

} // namespace vendaro::app
