/*
 * Turns pictures in memory into the bytes of JPEG, BMP, ICO and PNG files and writes them to disk.
 * The BMP and ICO writers work out their sizes and offsets first, since the headers state them,
 * then append headers, palette, rows and mask to one LittleEndian buffer in file order. Nothing in
 * that buffer is patched later, so the size arithmetic and the Put helpers have to agree byte for
 * byte. JPEG compression goes through libjpeg into memory, and PNG encoding is left to Qt.
 * Failures detected here are thrown as std::runtime_error, while libjpeg's own errors end the
 * process.
 */
#include "PictureFiles.h"

#include <QBuffer>
#include <QFile>

#include <cstdio> // jpeglib.h needs FILE declared first
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

namespace vendaro::picturegen {

namespace {

constexpr int JpegQuality = 92;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t PaletteBytes = 256 * 4;

// Appends little-endian fields, the byte order of every Windows picture header.
class LittleEndian {
public:
    void U8(std::uint8_t v) { bytes_.append(static_cast<char>(v)); }
    void U16(std::uint16_t v) {
        U8(static_cast<std::uint8_t>(v & 0xffu));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v) {
        U16(static_cast<std::uint16_t>(v & 0xffffu));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    // Appends the characters without the terminating zero, so "BM" takes exactly two bytes.
    void Ascii(const char* text) { bytes_.append(text); }

    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// DIB rows are stored bottom-up and padded to a multiple of 4 bytes.
std::uint32_t IndexRowBytes(int width) {
    // One byte per pixel, rounded up by integer division: width 5 gives 8 / 4 * 4 = 8 bytes, while
    // width 32 stays at 32.
    return static_cast<std::uint32_t>((width + 3) / 4 * 4);
}
std::uint32_t MaskRowBytes(int width) {
    // One bit per pixel, rounded up to whole 32-bit groups: width 32 needs 4 bytes, width 33
    // already 8.
    return static_cast<std::uint32_t>((width + 31) / 32 * 4);
}

std::uint32_t IndexBytes(const IndexedPicture& picture) {
    return IndexRowBytes(picture.Width) * static_cast<std::uint32_t>(picture.Height);
}

std::uint32_t MaskBytes(const IndexedPicture& picture) {
    return MaskRowBytes(picture.Width) * static_cast<std::uint32_t>(picture.Height);
}

// An icon's DIB states twice its height: the XOR picture and the AND mask stacked.
void PutInfoHeader(LittleEndian& out, int width, int dibHeight, std::uint16_t bitsPerPixel,
                   std::uint32_t imageBytes, std::uint32_t paletteEntries) {
    // The eleven fields below add up to the 40 bytes stated here; the pixel offsets and resource
    // sizes computed by the callers rely on that.
    out.U32(InfoHeaderSize);
    out.I32(width);
    // A positive height tells readers that the rows run from the bottom up, which is the order the
    // row writers use.
    out.I32(dibHeight);
    out.U16(1); // planes
    out.U16(bitsPerPixel);
    out.U32(0); // BI_RGB, no compression
    out.U32(imageBytes);
    out.I32(0); // no resolution stated
    out.I32(0);
    out.U32(paletteEntries); // all of them written
    out.U32(0);              // all entries important
}

// A palette picture's header: 8 bits, all 256 palette entries.
void PutInfoHeader(LittleEndian& out, const IndexedPicture& picture, int dibHeight,
                   std::uint32_t imageBytes) {
    PutInfoHeader(out, picture.Width, dibHeight, 8, imageBytes, 256);
}

// Each entry is blue, green, red and a reserved zero, the reverse of the usual RGB order. All 256
// are written whether used or not, which makes up PaletteBytes.
void PutPalette(LittleEndian& out, const IndexedPicture& picture) {
    for (QRgb colour : picture.Palette) {
        out.U8(static_cast<std::uint8_t>(qBlue(colour)));
        out.U8(static_cast<std::uint8_t>(qGreen(colour)));
        out.U8(static_cast<std::uint8_t>(qRed(colour)));
        out.U8(0);
    }
}

void PutIndexRows(LittleEndian& out, const IndexedPicture& picture) {
    // Between 0 and 3 filler bytes end each row; a width of 150, for example, gives rows of 152
    // bytes and a padding of 2.
    const std::uint32_t padding =
        IndexRowBytes(picture.Width) - static_cast<std::uint32_t>(picture.Width);
    for (int y = picture.Height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.Width; ++x)
            out.U8(picture.At(x, y));
        for (std::uint32_t i = 0; i < padding; ++i)
            out.U8(0);
    }
}

void PutMaskRows(LittleEndian& out, int width, int height, const std::vector<bool>& transparent) {
    const std::uint32_t rowBytes = MaskRowBytes(width);
    for (int y = height - 1; y >= 0; --y) {
        // Starting each row from zeros leaves the bits past the picture's width, and so the
        // padding, clear.
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < width; ++x) {
            // The flags are indexed from the top row although the rows go out from the bottom. The
            // leftmost pixel takes the highest bit: x = 10 falls in byte 1 with 0x80 >> 2 = 0x20.
            if (transparent[static_cast<std::size_t>(y * width + x)])
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
        }
        for (std::uint8_t byte : row)
            out.U8(byte);
    }
}

// BITMAPFILEHEADER: the file's size and where its pixels begin.
void PutFileHeader(LittleEndian& out, std::uint32_t pixelOffset, std::uint32_t imageBytes) {
    out.Ascii("BM");
    out.U32(pixelOffset + imageBytes);
    out.U16(0);
    out.U16(0);
    out.U32(pixelOffset);
}

// Has to run before the picture's rows are written, because At() indexes Pixels without a bounds
// check and the headers are computed from Width and Height alone.
void CheckIndexed(const IndexedPicture& picture) {
    if (picture.Width <= 0 || picture.Height <= 0 ||
        picture.Pixels.size() != static_cast<std::size_t>(picture.Width * picture.Height))
        throw std::runtime_error("palette picture has inconsistent size");
}

} // namespace

void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Opening already empties an existing file, so a write that fails afterwards does not leave
    // the old contents in place. Accepting fewer bytes than were given also counts as a failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
}

void WriteJpeg(const QImage& picture, const QString& path) {
    // Three bytes per pixel in the order red, green, blue, matching the component count and colour
    // space given to libjpeg below.
    QImage rgb = picture.convertToFormat(QImage::Format_RGB888);

    // libjpeg's standard error handler prints its message and exits, which is
    // what a hand-run generator wants.
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    // The error handler must be in place before the compressor is created, as creation itself can
    // report errors through it.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);

    // Starting from null makes libjpeg allocate the output buffer itself and enlarge it as needed.
    // Both variables must stay alive until compression has finished, when their final values are
    // stored.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);

    cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first. The quality follows,
    // because this call would reset it.
    jpeg_set_defaults(&cinfo); // YCbCr, JFIF header, Huffman baseline, no progressive
    jpeg_set_quality(&cinfo, JpegQuality, TRUE);

    jpeg_start_compress(&cinfo, TRUE);
    // libjpeg advances next_scanline with each row written, which is what ends the loop. Asking
    // for each row by scanLine() skips the padding Qt may keep between rows.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = rgb.scanLine(static_cast<int>(cinfo.next_scanline));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);

    // The constructor copies the data, so the buffer can be released before the file is written.
    // Destroying the compressor does not free that buffer; it belongs to the caller.
    const QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    WriteFileBytes(path, bytes);
}

void WriteBmp8(const IndexedPicture& picture, const QString& path) {
    CheckIndexed(picture);
    constexpr std::uint32_t fileHeaderSize = 14;
    // 14 + 40 + 1024 = 1078 bytes come before the first pixel row.
    const std::uint32_t pixelOffset = fileHeaderSize + InfoHeaderSize + PaletteBytes;
    const std::uint32_t imageBytes = IndexBytes(picture);

    LittleEndian out;
    PutFileHeader(out, pixelOffset, imageBytes);
    PutInfoHeader(out, picture, picture.Height, imageBytes);
    PutPalette(out, picture);
    PutIndexRows(out, picture);
    WriteFileBytes(path, out.Bytes());
}

void WriteIco8(const IndexedPicture& picture, const std::vector<bool>& transparent,
               const QString& path) {
    CheckIndexed(picture);
    // A directory entry has one byte for each dimension, so 256 is the largest size it can
    // express. The mask needs one flag for every pixel, in the same order as Pixels.
    if (picture.Width > 256 || picture.Height > 256 || transparent.size() != picture.Pixels.size())
        throw std::runtime_error("icon picture has inconsistent size");
    constexpr std::uint32_t directorySize = 6 + 16; // ICONDIR and its single entry
    // For a 32 x 32 icon this is 1024 index bytes plus 128 mask bytes, 1152 in all; with header
    // and palette the resource comes to 2216 bytes.
    const std::uint32_t imageBytes = IndexBytes(picture) + MaskBytes(picture);
    const std::uint32_t resourceBytes = InfoHeaderSize + PaletteBytes + imageBytes;

    LittleEndian out;
    out.U16(0);                                             // reserved
    out.U16(1);                                             // type: icon
    out.U16(1);                                             // one image
    out.U8(static_cast<std::uint8_t>(picture.Width % 256)); // 0 stands for 256
    out.U8(static_cast<std::uint8_t>(picture.Height % 256));
    out.U8(0); // 0: 256 colours or more
    out.U8(0);
    out.U16(1); // planes
    out.U16(8); // bits per pixel
    out.U32(resourceBytes);
    // The only image follows the directory directly, so it begins at byte 22.
    out.U32(directorySize);
    PutInfoHeader(out, picture, 2 * picture.Height, imageBytes);
    PutPalette(out, picture);
    PutIndexRows(out, picture);
    PutMaskRows(out, picture.Width, picture.Height, transparent);
    WriteFileBytes(path, out.Bytes());
}

void WriteBmp24(const QImage& picture, const QString& path) {
    // Gives 32 bits per pixel, so that each row can be read as an array of QRgb below.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull())
        throw std::runtime_error("cannot write an empty picture to " + path.toStdString());
    constexpr std::uint32_t fileHeaderSize = 14;
    const std::uint32_t pixelOffset = fileHeaderSize + InfoHeaderSize;
    // Three bytes per pixel, rounded up to a multiple of 4: width 150 gives 450 bytes of colour in
    // a row of 452, while width 164 gives 492 and needs no padding.
    const auto rowBytes = static_cast<std::uint32_t>((rgb.width() * 3 + 3) / 4 * 4);
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(rgb.height());

    LittleEndian out;
    PutFileHeader(out, pixelOffset, imageBytes);
    PutInfoHeader(out, rgb.width(), rgb.height(), 24, imageBytes, 0);
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            out.U8(static_cast<std::uint8_t>(qBlue(line[x])));
            out.U8(static_cast<std::uint8_t>(qGreen(line[x])));
            out.U8(static_cast<std::uint8_t>(qRed(line[x])));
        }
        for (auto i = static_cast<std::uint32_t>(rgb.width() * 3); i < rowBytes; ++i)
            out.U8(0);
    }
    WriteFileBytes(path, out.Bytes());
}

namespace {

// Encodes into memory instead of a file, since the icon's directory must state the length before
// the data follows.
QByteArray PngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode a PNG picture");
    return bytes;
}

// A 32-bit DIB of an icon image: BGRA rows from the bottom, then the AND mask, set where
// the picture is fully transparent (for the programs that still draw with it).
QByteArray IconDib(const QImage& picture) {
    // This format keeps colours unmultiplied by alpha, so the four channels can be copied out as
    // they are.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    const int width = argb.width();
    const int height = argb.height();
    // At 48 x 48 the pixels take 9216 bytes and the mask 8 * 48 = 384, so with its header the DIB
    // is 9640 bytes long.
    const auto pixelBytes = static_cast<std::uint32_t>(width * height * 4);
    const std::uint32_t maskBytes = MaskRowBytes(width) * static_cast<std::uint32_t>(height);
    std::vector<bool> transparent;
    transparent.reserve(static_cast<std::size_t>(width * height));

    LittleEndian out;
    PutInfoHeader(out, width, 2 * height, 32, pixelBytes + maskBytes, 0);
    // The flags are gathered from the top down in a pass of their own, because PutMaskRows expects
    // that order and turns the rows over itself. Only alpha 0 sets a flag; a faintly visible pixel
    // stays unmasked.
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < width; ++x)
            transparent.push_back(qAlpha(line[x]) == 0);
    }
    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            out.U8(static_cast<std::uint8_t>(qBlue(line[x])));
            out.U8(static_cast<std::uint8_t>(qGreen(line[x])));
            out.U8(static_cast<std::uint8_t>(qRed(line[x])));
            out.U8(static_cast<std::uint8_t>(qAlpha(line[x])));
        }
    }
    PutMaskRows(out, width, height, transparent);
    return out.Bytes();
}

} // namespace

void WriteIco32(const std::vector<QImage>& images, const QString& path) {
    // The directory counts its images in a 16-bit field.
    if (images.empty() || images.size() > 0xffffu)
        throw std::runtime_error("an icon needs between 1 and 65535 images: " + path.toStdString());
    std::vector<QByteArray> data;
    for (const QImage& image : images) {
        // A null image has width 0 and is refused here as well.
        if (image.width() < 1 || image.width() > 256 || image.height() < 1 || image.height() > 256)
            throw std::runtime_error("icon image of unusable size for " + path.toStdString());
        // Encoding comes before the directory because each entry needs its image's length. The
        // results keep the order of images, so one index serves both lists.
        data.push_back(image.width() == 256 ? PngBytes(image) : IconDib(image));
    }

    LittleEndian out;
    out.U16(0); // reserved
    out.U16(1); // type: icon
    out.U16(static_cast<std::uint16_t>(images.size()));
    // The data starts after the 6-byte header and one 16-byte entry per image: with four images at
    // byte 70. If the first is a 16 x 16 DIB of 1128 bytes, the second starts at 1198.
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        out.U8(static_cast<std::uint8_t>(images[i].width() % 256)); // 0 stands for 256
        out.U8(static_cast<std::uint8_t>(images[i].height() % 256));
        out.U8(0); // no palette
        out.U8(0);
        out.U16(1);  // planes
        out.U16(32); // bits per pixel
        out.U32(static_cast<std::uint32_t>(data[i].size()));
        out.U32(offset);
        offset += static_cast<std::uint32_t>(data[i].size());
    }
    QByteArray bytes = out.Bytes();
    // The images must follow in directory order without gaps, or the offsets above would point to
    // the wrong bytes.
    for (const QByteArray& image : data)
        bytes += image;
    WriteFileBytes(path, bytes);
}

void WritePng(const QImage& picture, const QString& path) {
    // Converting first gives the file an alpha channel format whatever the input was. A null
    // picture cannot be saved and ends in the exception below.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    if (!argb.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace vendaro::picturegen
