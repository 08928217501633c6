#include "Resources.h"

#include "JpegDecoder.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QImageReader>

#include <utility>

namespace {
// A PNG or BMP from the resources, read by Qt's own reader for that format: an image read
// that guesses the format asks every image-format plugin installed first, loading each one.
QImage ReadImage(const QString& path, const char* format) {
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
} // namespace

namespace {
QPixmap PictureFromJpeg(const QByteArray& bytes) {
    QImage image = DecodeJpeg(bytes);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
}
} // namespace

QPixmap LoadPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return PictureFromJpeg(file.readAll());
}

QIcon LoadGlyph(const QString& path) {
    QImage image = ReadImage(path, "bmp");
    if (image.isNull())
        return {};
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (row[x] == transparent)
                row[x] = qRgba(0, 0, 0, 0);
    }
    return QIcon(QPixmap::fromImage(image));
}

QIcon AppIcon() {
    const QImage image = ReadImage(QStringLiteral(":/icons/vendaro-32.png"), "png");
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

QFont WindowFont() {
    // Debian's fonts-wine carries an outline "MS Sans Serif" whose widths match the window
    // layout; it sits outside fontconfig's folders, so it is loaded by path.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.front();
    }();
    QFont font =
        family.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QFont(family);
    font.setPointSize(8);
    font.setBold(false);
    return font;
}
