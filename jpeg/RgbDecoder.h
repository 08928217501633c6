#pragma once

// The program's one JPEG decoder, shared by both front ends: a baseline JPEG picture held in
// memory, decoded with libjpeg into 24-bit RGB rows. No toolkit and no platform header; the Qt
// program wraps the rows into a QImage, the Windows program into a DIB section.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vendaro::jpeg {

// A picture wider or taller than this is no picture of the program's; it is refused before
// anything is allocated for it.
inline constexpr int MaxSide = 4096;

// Height rows of Width pixels, top down, each pixel three bytes (red, green, blue), the rows
// packed one after the other. Empty when nothing was decoded.
struct RgbPicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    bool Empty() const { return Pixels.empty(); }
    std::size_t RowBytes() const { return static_cast<std::size_t>(Width) * 3; }
    const std::uint8_t* Row(int y) const {
        return Pixels.data() + static_cast<std::size_t>(y) * RowBytes();
    }
};

// Decodes the picture in bytes[0, size). Empty, damaged or truncated data (even what libjpeg
// only warns about), a picture of other than three colour components and one larger than
// MaxSide give an empty picture; nothing here ends the process.
RgbPicture DecodeRgb(const void* bytes, std::size_t size);

} // namespace vendaro::jpeg
