#include "JpegDecoder.h"

#include "RgbDecoder.h"

#include <cstring>

namespace vendaro::qt {

QImage DecodeJpeg(const QByteArray& bytes) {
    const jpeg::RgbPicture rgb =
        jpeg::DecodeRgb(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (rgb.Empty())
        return {};
    // QImage pads each row to four bytes, so the packed rows go in one at a time.
    QImage image(rgb.Width, rgb.Height, QImage::Format_RGB888);
    if (image.isNull())
        return {};
    for (int y = 0; y < rgb.Height; ++y)
        std::memcpy(image.scanLine(y), rgb.Row(y), rgb.RowBytes());
    return image;
}

} // namespace vendaro::qt
