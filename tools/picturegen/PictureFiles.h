#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace vendaro::picturegen {

// A picture of palette indexes, as the BMP and ICO writers take it.
struct IndexedPicture {
    int Width = 0;
    int Height = 0;
    std::array<QRgb, 256> Palette{};
    std::vector<std::uint8_t> Pixels; // Width * Height indexes, row by row from the top

    std::uint8_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
};

// Baseline JFIF JPEG, YCbCr, 8 bits per component.
void WriteJpeg(const QImage& picture, const QString& path);

// Windows BMP, 8 bits per pixel, BITMAPINFOHEADER and all 256 palette entries.
void WriteBmp8(const IndexedPicture& picture, const QString& path);

// Windows .ico holding this one picture as an 8-bit DIB with a 1-bit AND mask;
// transparent[y * Width + x] sets the mask bit, and those pixels should use a
// black palette entry so the XOR part leaves the screen unchanged.
void WriteIco8(const IndexedPicture& picture, const std::vector<bool>& transparent,
               const QString& path);

// Windows BMP, 24 bits per pixel, BITMAPINFOHEADER, rows from the bottom (as NSIS takes
// its pictures).
void WriteBmp24(const QImage& picture, const QString& path);

// Windows .ico holding these images (each at most 256 x 256): 32-bit DIBs with alpha and
// an AND mask, and the 256-pixel image as PNG, as Windows expects it.
void WriteIco32(const std::vector<QImage>& images, const QString& path);

// PNG with alpha.
void WritePng(const QImage& picture, const QString& path);

// Writes bytes to path, replacing the file; throws std::runtime_error on failure.
void WriteFileBytes(const QString& path, const QByteArray& bytes);

} // namespace vendaro::picturegen
