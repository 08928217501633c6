#pragma once

// Pictures and glyphs brought to the size they are shown at on a screen of another
// resolution, with a proper filter (stb_image_resize: Mitchell when shrinking, Catmull-Rom
// when enlarging, each colour weighted by its pixel's opacity), and the glyphs' transparent
// colour made to survive that: it becomes transparency before the filter runs, so that it
// never blends into the edge of the disc, and the button face is laid under afterwards.

#include <cstdint>
#include <vector>

namespace vendaro::app {

// Pixels as 0xAARRGGBB words, rows top down: the layout of a 32-bit Windows DIB and of
// Qt's ARGB32 images.
struct Pixels {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Argb;

    std::uint32_t At(int x, int y) const {
        return Argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                    static_cast<std::size_t>(x)];
    }
};

// The image at width x height; an empty image for an empty source or size.
Pixels Resampled(const Pixels& source, int width, int height);

// Every pixel of the colour of the bottom-left one (its RGB, the alpha ignored) fully
// transparent, every other one opaque: the button's rule for a glyph.
Pixels WithBottomLeftTransparent(const Pixels& glyph);

// The image laid over an opaque background colour (0xRRGGBB): what the button face shows.
Pixels OnBackground(const Pixels& image, std::uint32_t background);

} // namespace vendaro::app
