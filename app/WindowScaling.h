#pragma once

// The one rule by which a window's stored layout meets a screen, for both front ends.
//
// The layout is made for 96 dots per inch and a text height of 13 pixels. On another screen
// the font grows by the dots per inch against 96, and then every position and size by the
// font's new text height against 13. Labels size themselves to their texts. Where the face is
// wider than the layout's and a right-aligned caption would reach into its parent's margin,
// that parent's caption and value columns move right together rather than clip. A parent too
// narrow for what it holds grows, and the window with it, so that every control keeps the room
// its layout gives it on the right (a label, whose width is its text's, at least the parent's
// narrowest margin; a centred line that much on either side). Where the layout declares it
// (schema/ControlSchema.h), what spans a parent grows with it, keeping its overhang in pixels
// of the layout; what ends with a container beside it keeps ending there; what is centred in
// it stays centred.

#include "ControlTable.h"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace vendaro::app {

// The width and height of a text on one line in a control's font.
struct TextExtent {
    int Width = 0;
    int Height = 0;
};

struct ScaledWindow {
    int ClientWidth = 0;
    int ClientHeight = 0;
    // One rectangle a control, in the order of the window's table, in its parent's client
    // coordinates.
    std::vector<Rect> Bounds;
    // The rectangle each self-sizing label sizes itself from (AutoSizedLabel) when its text
    // changes later; the control's own rectangle for any other control.
    std::vector<Rect> Anchors;

    const Rect& BoundsOf(const WindowSpec& window, std::string_view name) const;
};

// The layout at a text height, for the texts the controls hold now: extents gives each
// control's text extent in its font, in table order (read for self-sizing labels only).
// clientInset gives, in table order, the border a container draws inside its rectangle around
// its client area (a sunken panel's edge); empty for none anywhere.
ScaledWindow ScaleWindow(const WindowSpec& window, int textHeight,
                         std::span<const TextExtent> extents,
                         std::span<const int> clientInset = {});

// A picture or glyph at a scale: the side in pixels that a square glyph of 32 x 32 at
// 96 dpi takes at a resolution (64 at 192 dpi), and whether an image of a size is drawn from
// its 1x file or from its @2x file, the nearest one at least as large.
using schema::DesignGlyphSide;
int GlyphSide(int dotsPerInch);
enum class ImageFile { OneX, TwoX };
ImageFile ImageFor(int designWidth, int designHeight, int shownWidth, int shownHeight);

} // namespace vendaro::app
