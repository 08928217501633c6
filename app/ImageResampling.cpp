/*
 * Resizes 32-bit pictures and prepares glyphs for a button face; each function returns a new
 * picture and leaves its input unchanged. A glyph goes through WithBottomLeftTransparent,
 * Resampled and OnBackground in that order: the first compares exact colours, which filtering
 * would mix, and the last uses the partial alpha that filtering leaves at the edges.
 */
#include "ImageResampling.h"

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#include <stb_image_resize.h>

#include <cstring>

namespace vendaro::app {

namespace {
// The words of the picture as the bytes stb reads: B, G, R, A on a little-endian machine,
// which both Linux and Windows on x86 are; stb only needs to know where alpha is.
constexpr int Channels = 4;
constexpr int AlphaChannel = 3;
} // namespace

Pixels Resampled(const Pixels& source, int width, int height) {
    Pixels result;
    // The word count must match the dimensions, because stb gets a bare pointer and reads Width *
    // Height pixels from it.
    if (source.Width <= 0 || source.Height <= 0 || width <= 0 || height <= 0 ||
        source.Argb.size() !=
            static_cast<std::size_t>(source.Width) * static_cast<std::size_t>(source.Height))
        return result;
    result.Width = width;
    result.Height = height;
    result.Argb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // At the same size the pixels are copied exactly, without passing through the filter.
    if (width == source.Width && height == source.Height) {
        result.Argb = source.Argb;
        return result;
    }
    const int ok = stbir_resize_uint8_generic(
        reinterpret_cast<const unsigned char*>(source.Argb.data()), source.Width, source.Height,
        source.Width * Channels, reinterpret_cast<unsigned char*>(result.Argb.data()), width,
        height, width * Channels, Channels, AlphaChannel, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT,
        STBIR_COLORSPACE_LINEAR, nullptr);
    if (!ok)
        return {};
    return result;
}

Pixels WithBottomLeftTransparent(const Pixels& glyph) {
    Pixels result = glyph;
    if (glyph.Width <= 0 || glyph.Height <= 0 || glyph.Argb.empty())
        return result;
    const std::uint32_t transparent = glyph.At(0, glyph.Height - 1) & 0xFFFFFFu;
    // A matching pixel loses its colour as well as its alpha; any other gets alpha 255, whatever
    // it had before.
    for (std::uint32_t& pixel : result.Argb)
        pixel = (pixel & 0xFFFFFFu) == transparent ? 0u : (pixel | 0xFF000000u);
    return result;
}

Pixels OnBackground(const Pixels& image, std::uint32_t background) {
    Pixels result = image;
    for (std::uint32_t& pixel : result.Argb) {
        const std::uint32_t alpha = pixel >> 24;
        std::uint32_t blended = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            const std::uint32_t front = (pixel >> shift) & 0xFFu;
            const std::uint32_t back = (background >> shift) & 0xFFu;
            // Adding 127 rounds to the nearest value: front 200 over back 100 at alpha 128 gives
            // (25600 + 12700 + 127) / 255 = 150. The result never exceeds 255, so no channel
            // spills into the next.
            blended |= ((front * alpha + back * (255 - alpha) + 127) / 255) << shift;
        }
        pixel = blended;
    }
    return result;
}

} // namespace vendaro::app
