#include "UiTestSupport.h"

#include "JpegDecoder.h"
#include "RgbDecoder.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>

#include <cmath>
#include <cstring>

namespace {

QByteArray Resource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Walks the JPEG markers up to the first frame header.
struct JpegHeader {
    bool jfif = false;
    int frameMarker = 0; // 0xC0 for a baseline frame
    int precision = 0;
    int components = 0;
};

JpegHeader ReadHeader(const QByteArray& bytes) {
    JpegHeader header;
    const auto* d = reinterpret_cast<const unsigned char*>(bytes.constData());
    qsizetype i = 2; // after SOI
    while (i + 4 <= bytes.size() && d[i] == 0xFF) {
        const int marker = d[i + 1];
        const int length = (d[i + 2] << 8) | d[i + 3];
        if (marker == 0xE0 && bytes.mid(i + 4, 5) == QByteArray("JFIF\0", 5))
            header.jfif = true;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            header.frameMarker = marker;
            header.precision = d[i + 4];
            header.components = d[i + 9];
            break;
        }
        i += 2 + length;
    }
    return header;
}

bool IsDark(QRgb c) {
    return qRed(c) < 110 && qGreen(c) < 110 && qBlue(c) < 110;
}

bool IsNear(QRgb c, int r, int g, int b, int tolerance = 14) {
    return std::abs(qRed(c) - r) <= tolerance && std::abs(qGreen(c) - g) <= tolerance &&
           std::abs(qBlue(c) - b) <= tolerance;
}

// The mean difference per colour channel of two pictures of the same size, alpha included.
double MeanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * x.width() * x.height());
}

// A 2x picture brought down to the 1x size by averaging each 2 x 2 block.
QImage Halved(const QImage& picture) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage half(source.size() / 2, QImage::Format_ARGB32);
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width(); ++x) {
            int sum[4] = {};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb p = source.pixel(2 * x + dx, 2 * y + dy);
                    sum[0] += qRed(p);
                    sum[1] += qGreen(p);
                    sum[2] += qBlue(p);
                    sum[3] += qAlpha(p);
                }
            half.setPixel(x, y, qRgba(sum[0] / 4, sum[1] / 4, sum[2] / 4, sum[3] / 4));
        }
    return half;
}

// The pixels alone, whatever the format and device pixel ratio; premultiplied, as a
// pixmap holds them.
QImage Pixels(const QImage& image) {
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    pixels.setDevicePixelRatio(1.0);
    return pixels;
}

// What a glyph shows on its button: the BMP with its bottom-left colour transparent.
QImage TransparentGlyph(const QString& path) {
    QImage image = Pixels(QImage(path, "bmp"));
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == transparent)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return image;
}

QByteArray Damaged(QByteArray bytes) {
    for (qsizetype i = 600; i < bytes.size(); i += 7)
        bytes[i] = char(bytes[i] ^ 0x5A);
    return bytes;
}

const char* const kGlyphNames[] = {"calc", "reset", "about", "exit"};

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void picturesAreBaselineJfifWithThreeEightBitComponents_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("diagram") << ":/pictures/Image1.jpg" << QSize(290, 210);
        QTest::newRow("banner") << ":/pictures/Image2.jpg" << QSize(265, 43);
        QTest::newRow("diagram 2x") << ":/pictures/Image1@2x.jpg" << QSize(580, 420);
        QTest::newRow("banner 2x") << ":/pictures/Image2@2x.jpg" << QSize(530, 86);
    }
    void picturesAreBaselineJfifWithThreeEightBitComponents() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QByteArray bytes = Resource(path);
        const JpegHeader header = ReadHeader(bytes);
        QVERIFY(header.jfif);
        QCOMPARE(header.frameMarker, 0xC0);
        QCOMPARE(header.precision, 8);
        QCOMPARE(header.components, 3);
        QCOMPARE(DecodeJpeg(bytes).size(), size);
    }

    // The image holds exactly the rows of the program's decoder, which the Windows program
    // shows too: red, green, blue, top down.
    void theImageHoldsTheDecodedRows_data() {
        QTest::addColumn<QString>("path");
        for (const char* name : {"Image1", "Image1@2x", "Image2", "Image2@2x"})
            QTest::newRow(name) << QStringLiteral(":/pictures/%1.jpg").arg(name);
    }
    void theImageHoldsTheDecodedRows() {
        QFETCH(QString, path);
        const QByteArray bytes = Resource(path);
        const vendaro::jpeg::RgbPicture rows =
            vendaro::jpeg::DecodeRgb(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        QVERIFY(!rows.Empty());
        const QImage image = DecodeJpeg(bytes);
        QCOMPARE(image.format(), QImage::Format_RGB888);
        QCOMPARE(image.size(), QSize(rows.Width, rows.Height));
        for (int y = 0; y < rows.Height; ++y)
            QVERIFY2(std::memcmp(image.constScanLine(y), rows.Row(y), rows.RowBytes()) == 0,
                     qPrintable(QStringLiteral("row %1").arg(y)));
    }

    void diagramDrawsEachArrowWhereItsInputSits_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << ":/pictures/Image1.jpg" << 1;
        QTest::newRow("2x") << ":/pictures/Image1@2x.jpg" << 2;
    }
    void diagramDrawsEachArrowWhereItsInputSits() {
        QFETCH(QString, path);
        QFETCH(int, scale);
        const QImage diagram = DecodeJpeg(Resource(path));
        QVERIFY(!diagram.isNull());
        // Positions are in pixels of the 290 x 210 picture; at 2x each is a 2 x 2 block,
        // sampled at its lower-right pixel.
        const auto at = [&](int x, int y) {
            return diagram.pixel(x * scale + scale / 2, y * scale + scale / 2);
        };
        QVERIFY(IsNear(at(100, 170), 255, 252, 199)); // the sheet
        QVERIFY(IsNear(at(120, 90), 248, 195, 1));    // the layout
        QVERIFY(IsNear(at(5, 200), 255, 255, 255));   // white around it
        // Shafts: horizontal margin above the sheet (x 30..58), vertical margin left of it
        // (y 27..54), width under the layout (x 58..191), height right of it (y 53..134).
        for (int x = 40; x <= 48; ++x)
            QVERIFY2(IsDark(at(x, 6)), "horizontal margin arrow");
        for (int y = 36; y <= 45; ++y)
            QVERIFY2(IsDark(at(11, y)), "vertical margin arrow");
        for (int x = 80; x <= 170; x += 5)
            QVERIFY2(IsDark(at(x, 150)), "width arrow");
        for (int y = 70; y <= 120; y += 5)
            QVERIFY2(IsDark(at(208, y)), "height arrow");
    }

    // The 2x files are the same drawings: averaged down to 1x they match the 1x files,
    // apart from the finer edges and the JPEG noise. The tolerances lie well under the
    // difference that the 1x picture shifted by 3 pixels makes, or another glyph's.
    void theTwiceSizeFilesShowTheSamePictures_data() {
        QTest::addColumn<QImage>("small");
        QTest::addColumn<QImage>("large");
        QTest::addColumn<double>("tolerance");
        const auto picture = [](const char* name) {
            return DecodeJpeg(Resource(QStringLiteral(":/pictures/%1").arg(name)));
        };
        QTest::newRow("Image1") << picture("Image1.jpg") << picture("Image1@2x.jpg") << 3.0;
        QTest::newRow("Image2") << picture("Image2.jpg") << picture("Image2@2x.jpg") << 8.0;
        for (const char* name : kGlyphNames)
            QTest::newRow(name) << QImage(QStringLiteral(":/glyphs/%1.bmp").arg(name), "bmp")
                                << QImage(QStringLiteral(":/glyphs/%1@2x.bmp").arg(name), "bmp")
                                << 12.0;
    }
    void theTwiceSizeFilesShowTheSamePictures() {
        QFETCH(QImage, small);
        QFETCH(QImage, large);
        QFETCH(double, tolerance);
        QVERIFY(!small.isNull());
        QCOMPARE(large.size(), small.size() * 2);
        const double difference = MeanDifference(Halved(large), small);
        qInfo("mean difference %.2f", difference);
        QVERIFY2(difference < tolerance, qPrintable(QString::number(difference)));
    }

    // Drawn anew, not enlarged: the 2x glyph is not the 1x one with each pixel doubled.
    void twiceSizeGlyphsAreDrawnAtTheirOwnResolution() {
        for (const char* name : kGlyphNames) {
            const QImage small(QStringLiteral(":/glyphs/%1.bmp").arg(name), "bmp");
            QImage large(QStringLiteral(":/glyphs/%1@2x.bmp").arg(name), "bmp");
            QCOMPARE(large.format(), QImage::Format_Indexed8); // 8 bits a pixel, as the 1x ones
            QCOMPARE(large.colorCount(), 256);
            const QImage doubled = Pixels(small.scaled(small.size() * 2));
            QVERIFY2(Pixels(large) != doubled, name);
        }
    }

    void aDamagedPictureDecodesToNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = Resource(":/pictures/Image1.jpg");
        QTest::newRow("truncated") << good.left(good.size() / 2);
        QTest::newRow("header only") << good.left(200);
        QTest::newRow("scrambled") << Damaged(good);
        QTest::newRow("not a jpeg") << QByteArray("GIF89a not a picture at all");
        QTest::newRow("empty") << QByteArray();
    }
    void aDamagedPictureDecodesToNothing() {
        QFETCH(QByteArray, bytes);
        QVERIFY(DecodeJpeg(bytes).isNull());
    }

    void glyphsAreTransparentWhereTheirBottomLeftColourIs() {
        for (const char* name : kGlyphNames) {
            const QIcon icon = LoadGlyph(QStringLiteral(":/glyphs/%1.bmp").arg(name));
            for (qreal ratio : {1.0, 2.0}) {
                const QImage glyph = icon.pixmap(QSize(32, 32), ratio).toImage();
                const int last = glyph.width() - 1;
                QCOMPARE(glyph.size(), QSize(32, 32) * ratio);
                QCOMPARE(qAlpha(glyph.pixel(0, last)), 0);
                QCOMPARE(qAlpha(glyph.pixel(last, 0)), 0);
                QCOMPARE(qAlpha(glyph.pixel(glyph.width() / 2, glyph.width() / 2)), 255);
                QCOMPARE(qAlpha(glyph.pixel(glyph.width() * 3 / 32, glyph.width() / 2)), 255);
            }
        }
    }

    // The button asks its icon for 32 x 32 at the screen's ratio: at 1 it gets the 1x BMP
    // as it is, at 2 the 2x BMP as it is, not an enlargement of the 1x one.
    void glyphIconsCarryBothSizes() {
        for (const char* name : kGlyphNames) {
            const QString path = QStringLiteral(":/glyphs/%1.bmp").arg(name);
            const QIcon icon = LoadGlyph(path);
            QCOMPARE(icon.availableSizes(), (QList<QSize>{{32, 32}, {64, 64}}));
            QCOMPARE(Pixels(icon.pixmap(QSize(32, 32), 1.0).toImage()), TransparentGlyph(path));
            QCOMPARE(Pixels(icon.pixmap(QSize(32, 32), 2.0).toImage()),
                     TransparentGlyph(QStringLiteral(":/glyphs/%1@2x.bmp").arg(name)));
        }
    }

    void aDamagedTwiceSizeGlyphLeavesTheGlyph_data() {
        QTest::addColumn<QByteArray>("large");
        const QByteArray good = Resource(":/glyphs/calc@2x.bmp");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("truncated") << good.left(good.size() / 3);
        QTest::newRow("not a bmp") << QByteArray("GIF89a not a picture at all");
        QTest::newRow("the 1x glyph") << Resource(":/glyphs/calc.bmp");
    }
    void aDamagedTwiceSizeGlyphLeavesTheGlyph() {
        QFETCH(QByteArray, large);
        const QIcon icon = GlyphFromBmp(Resource(":/glyphs/calc.bmp"), large);
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{32, 32}}));
        QCOMPARE(Pixels(icon.pixmap(QSize(32, 32), 1.0).toImage()),
                 TransparentGlyph(":/glyphs/calc.bmp"));
        // At 200 % the button gets the 1x glyph, drawn at its logical size, as before.
        QCOMPARE(icon.pixmap(QSize(32, 32), 2.0).deviceIndependentSize(), QSizeF(32, 32));
    }

    void theApplicationIconCarriesBothSizes() {
        const QIcon icon = AppIcon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{32, 32}, {64, 64}}));
        QCOMPARE(Pixels(icon.pixmap(QSize(32, 32), 1.0).toImage()),
                 Pixels(QImage(":/icons/vendaro-32.png", "png")));
        QCOMPARE(Pixels(icon.pixmap(QSize(32, 32), 2.0).toImage()),
                 Pixels(QImage(":/icons/vendaro-64.png", "png")));
    }

    void aPictureForTheScreensRatio_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("devicePixels");
        QTest::newRow("diagram at 1") << "Image1" << 1.0 << QSize(290, 210);
        QTest::newRow("diagram at 2") << "Image1" << 2.0 << QSize(580, 420);
        QTest::newRow("diagram at 1.5") << "Image1" << 1.5 << QSize(435, 315);
        QTest::newRow("banner at 1") << "Image2" << 1.0 << QSize(265, 43);
        QTest::newRow("banner at 2") << "Image2" << 2.0 << QSize(530, 86);
        QTest::newRow("banner at 1.25") << "Image2" << 1.25 << QSize(331, 54);
        QTest::newRow("banner at 3") << "Image2" << 3.0 << QSize(795, 129);
    }
    void aPictureForTheScreensRatio() {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        QFETCH(QSize, devicePixels);
        const QByteArray small = Resource(QStringLiteral(":/pictures/%1.jpg").arg(name));
        const QByteArray large = Resource(QStringLiteral(":/pictures/%1@2x.jpg").arg(name));
        const QPixmap picture = PictureForScale(small, large, ratio);
        QCOMPARE(picture.size(), devicePixels);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        // The control keeps its size: the picture's logical size is that of the 1x file.
        QCOMPARE(picture.deviceIndependentSize().toSize(), DecodeJpeg(small).size());
        if (ratio == 1.0)
            QCOMPARE(Pixels(picture.toImage()), Pixels(DecodeJpeg(small)));
        if (ratio == 2.0)
            QCOMPARE(Pixels(picture.toImage()), Pixels(DecodeJpeg(large)));
    }

    void aDamagedTwiceSizePictureFallsBackToTheSmallOne_data() {
        QTest::addColumn<QByteArray>("large");
        const QByteArray good = Resource(":/pictures/Image1@2x.jpg");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("truncated") << good.left(good.size() / 2);
        QTest::newRow("scrambled") << Damaged(good);
        QTest::newRow("not a jpeg") << QByteArray("GIF89a not a picture at all");
        QTest::newRow("the 1x picture") << Resource(":/pictures/Image1.jpg");
        QTest::newRow("another picture") << Resource(":/pictures/Image2@2x.jpg");
    }
    void aDamagedTwiceSizePictureFallsBackToTheSmallOne() {
        QFETCH(QByteArray, large);
        const QByteArray small = Resource(":/pictures/Image1.jpg");
        for (qreal ratio : {1.5, 2.0}) {
            const QPixmap picture = PictureForScale(small, large, ratio);
            QCOMPARE(picture.devicePixelRatio(), 1.0);
            QCOMPARE(Pixels(picture.toImage()), Pixels(DecodeJpeg(small)));
        }
    }

    // Run as it is and at QT_SCALE_FACTOR 2 and 1.5 (the other CTest entries, which set
    // VENDARO_EXPECTED_SCALE so that a scale Qt did not take is caught).
    void theWindowShowsPicturesAtTheScreensScale() {
        const qreal ratio = qApp->devicePixelRatio();
        if (qEnvironmentVariableIsSet("VENDARO_EXPECTED_SCALE"))
            QCOMPARE(ratio, qEnvironmentVariable("VENDARO_EXPECTED_SCALE").toDouble());
        StartProgram();
        const QString suffix = ratio > 1.0 ? QStringLiteral("@2x") : QString();
        const struct {
            QLabel* label;
            const char* name;
            QSize size;
        } pictures[] = {{fmMain->Image1, "Image1", {290, 210}},
                        {fmMain->Image2, "Image2", {265, 43}}};
        for (const auto& [label, name, size] : pictures) {
            const QPixmap shown = label->pixmap();
            QCOMPARE(shown.devicePixelRatio(), ratio);
            QCOMPARE(shown.deviceIndependentSize().toSize(), size);
            QCOMPARE(label->size(), size);
            // The label draws its picture pixel for pixel, and at 100 % and 200 % that is the
            // picture file itself.
            QCOMPARE(Pixels(label->grab().toImage()), Pixels(shown.toImage()));
            if (ratio == 1.0 || ratio == 2.0)
                QCOMPARE(Pixels(shown.toImage()),
                         Pixels(DecodeJpeg(
                             Resource(QStringLiteral(":/pictures/%1%2.jpg").arg(name, suffix)))));
        }
        QCOMPARE(fmMain->bbCalc->icon().pixmap(QSize(32, 32), ratio).size(), QSize(32, 32) * ratio);
        QCOMPARE(fmMain->windowIcon().availableSizes(), (QList<QSize>{{32, 32}, {64, 64}}));

        // VENDARO_GRAB_DIR=folder saves the whole window as drawn, to look at.
        if (qEnvironmentVariableIsSet("VENDARO_GRAB_DIR"))
            QVERIFY(fmMain->grab().save(
                QDir(qEnvironmentVariable("VENDARO_GRAB_DIR"))
                    .filePath(QStringLiteral("main-window-at-%1.png").arg(ratio))));
        EndProgram();
    }
};

VENDARO_UI_TEST_MAIN(PicturesTest)
#include "PicturesTest.moc"

using namespace vendaro::qt;
