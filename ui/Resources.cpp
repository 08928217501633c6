#include "Resources.h"

#include "JpegDecoder.h"

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <cmath>
#include <utility>

namespace vendaro::qt {

namespace {

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// ":/pictures/Image1.jpg" gives ":/pictures/Image1@2x.jpg", as Qt names a picture for a
// screen of 200 %.
QString DoubleSizePath(const QString& path) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (dot <= slash)
        return path + QStringLiteral("@2x");
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

// The device pixel ratio the windows are drawn at. Before any window is shown it is known
// only for the screens as a whole: the highest of them.
qreal ScreenScale() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

// A PNG or BMP read by Qt's own reader for that format: an image read that guesses the
// format asks every image-format plugin installed first, loading each one.
QImage ReadImage(QIODevice* device, const char* format) {
    QImageReader reader(device, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage ReadImage(const QString& path, const char* format) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ReadImage(&file, format);
}

// Whether a BMP holds all the pixel rows its header promises. Qt's reader takes a short
// file and leaves the missing rows as whatever the memory held.
bool BmpIsComplete(const QByteArray& bytes) {
    constexpr qsizetype headers = 14 + 40; // file header and BITMAPINFOHEADER
    if (bytes.size() < headers || !bytes.startsWith("BM"))
        return false;
    const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 pixelOffset = qFromLittleEndian<quint32>(d + 10);
    const qint64 width = qFromLittleEndian<qint32>(d + 18);
    const qint64 height = qAbs(qint64(qFromLittleEndian<qint32>(d + 22)));
    const qint64 bitsPerPixel = qFromLittleEndian<quint16>(d + 28);
    const quint32 compression = qFromLittleEndian<quint32>(d + 30);
    if (compression == 1 || compression == 2) // run-length coded rows: left to the reader
        return true;
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return width > 0 && pixelOffset + rowBytes * height <= bytes.size();
}

QImage ReadBmp(const QByteArray& bytes) {
    if (!BmpIsComplete(bytes))
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    return ReadImage(&buffer, "bmp");
}

// The glyph with every pixel of its bottom-left colour made transparent, as the button
// face shows around the disc.
QPixmap GlyphPixmap(QImage image) {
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
    return QPixmap::fromImage(std::move(image));
}

// Whether large is a sound 2x counterpart of small: exactly twice its size.
bool IsDoubleOf(const QImage& large, const QImage& small) {
    return !large.isNull() && !small.isNull() && large.size() == small.size() * 2;
}

} // namespace

QPixmap PictureForScale(const QByteArray& jpeg1x, const QByteArray& jpeg2x,
                        qreal devicePixelRatio) {
    QImage picture = DecodeJpeg(jpeg1x);
    if (devicePixelRatio <= 1.0 || picture.isNull())
        return picture.isNull() ? QPixmap() : QPixmap::fromImage(std::move(picture));

    QImage large = DecodeJpeg(jpeg2x);
    if (!IsDoubleOf(large, picture))
        return QPixmap::fromImage(std::move(picture));
    // At 150 % and the like the 2x picture is brought to the screen's pixels here, smoothly:
    // drawn at ratio 2 on such a screen, it would lose or double whole rows and columns.
    if (devicePixelRatio != 2.0) {
        const QSize devicePixels(
            static_cast<int>(std::lround(picture.width() * devicePixelRatio)),
            static_cast<int>(std::lround(picture.height() * devicePixelRatio)));
        large = large.convertToFormat(QImage::Format_RGB32)
                    .scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(large));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QPixmap LoadPicture(const QString& path) {
    const qreal scale = ScreenScale();
    // At ratio 1 the 2x file is not even read.
    const QByteArray large = scale > 1.0 ? ReadBytes(DoubleSizePath(path)) : QByteArray();
    return PictureForScale(ReadBytes(path), large, scale);
}

QIcon GlyphFromBmp(const QByteArray& bmp1x, const QByteArray& bmp2x) {
    const QImage glyph = ReadBmp(bmp1x);
    if (glyph.isNull())
        return {};
    QIcon icon(GlyphPixmap(glyph));
    const QImage large = ReadBmp(bmp2x);
    if (IsDoubleOf(large, glyph))
        icon.addPixmap(GlyphPixmap(large));
    return icon;
}

QIcon LoadGlyph(const QString& path) {
    return GlyphFromBmp(ReadBytes(path), ReadBytes(DoubleSizePath(path)));
}

QIcon AppIcon() {
    const QImage icon = ReadImage(QStringLiteral(":/icons/vendaro-32.png"), "png");
    if (icon.isNull())
        return {};
    QIcon appIcon(QPixmap::fromImage(icon));
    // The 64 x 64 hicolor icon is the same picture drawn anew at twice the size.
    const QImage large = ReadImage(QStringLiteral(":/icons/vendaro-64.png"), "png");
    if (IsDoubleOf(large, icon))
        appIcon.addPixmap(QPixmap::fromImage(large));
    return appIcon;
}

namespace {
// The first family of a font file of Debian's fonts-wine, loaded by path (the package
// installs its files outside fontconfig's folders), or the empty text where it is missing.
QString WineFontFamily(const char* file) {
    const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/") +
                                                     QLatin1String(file));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.front();
}
} // namespace

QFont WindowFont() {
    // fonts-wine's "MS Sans Serif" has the widths the window layout was made for, but it
    // holds bitmaps of one size only: on a screen that scales (a device pixel ratio above 1)
    // it would stay small, so its outline companion Tahoma, with a bold of its own, stands in.
    static const QString family = [] {
        const bool scaled = ScreenScale() > 1.0;
        return WineFontFamily(scaled ? "tahoma.ttf" : "ms_sans_serif.ttf");
    }();
    QFont font =
        family.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QFont(family);
    font.setPointSize(8);
    font.setBold(false);
    return font;
}

} // namespace vendaro::qt
