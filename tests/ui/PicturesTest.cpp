#include "UiTestSupport.h"

#include "JpegDecoder.h"

#include <QFile>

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

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT
private slots:
    void picturesAreBaselineJfifWithThreeEightBitComponents_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("diagram") << ":/pictures/Image1.jpg" << QSize(290, 210);
        QTest::newRow("banner") << ":/pictures/Image2.jpg" << QSize(265, 43);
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

    void diagramDrawsEachArrowWhereItsInputSits() {
        const QImage diagram = DecodeJpeg(Resource(":/pictures/Image1.jpg"));
        QVERIFY(!diagram.isNull());
        QVERIFY(IsNear(diagram.pixel(100, 170), 255, 252, 199)); // the sheet
        QVERIFY(IsNear(diagram.pixel(120, 90), 248, 195, 1));    // the layout
        QVERIFY(IsNear(diagram.pixel(5, 200), 255, 255, 255));   // white around it
        // Shafts: horizontal margin above the sheet (x 30..58), vertical margin left of it
        // (y 27..54), width under the layout (x 58..191), height right of it (y 53..134).
        for (int x = 40; x <= 48; ++x)
            QVERIFY2(IsDark(diagram.pixel(x, 6)), "horizontal margin arrow");
        for (int y = 36; y <= 45; ++y)
            QVERIFY2(IsDark(diagram.pixel(11, y)), "vertical margin arrow");
        for (int x = 80; x <= 170; x += 5)
            QVERIFY2(IsDark(diagram.pixel(x, 150)), "width arrow");
        for (int y = 70; y <= 120; y += 5)
            QVERIFY2(IsDark(diagram.pixel(208, y)), "height arrow");
    }

    void aDamagedPictureDecodesToNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = Resource(":/pictures/Image1.jpg");
        QTest::newRow("truncated") << good.left(good.size() / 2);
        QTest::newRow("header only") << good.left(200);
        QByteArray scrambled = good;
        for (qsizetype i = 600; i < scrambled.size(); i += 7)
            scrambled[i] = char(scrambled[i] ^ 0x5A);
        QTest::newRow("scrambled") << scrambled;
        QTest::newRow("not a jpeg") << QByteArray("GIF89a not a picture at all");
        QTest::newRow("empty") << QByteArray();
    }
    void aDamagedPictureDecodesToNothing() {
        QFETCH(QByteArray, bytes);
        QVERIFY(DecodeJpeg(bytes).isNull());
    }

    void glyphsAreTransparentWhereTheirBottomLeftColourIs() {
        for (const char* name : {"calc", "reset", "about", "exit"}) {
            const QImage glyph =
                LoadGlyph(QStringLiteral(":/glyphs/%1.bmp").arg(name)).pixmap(32, 32).toImage();
            QCOMPARE(glyph.size(), QSize(32, 32));
            QCOMPARE(qAlpha(glyph.pixel(0, 31)), 0);
            QCOMPARE(qAlpha(glyph.pixel(31, 0)), 0);
            QCOMPARE(qAlpha(glyph.pixel(16, 16)), 255);
            QCOMPARE(qAlpha(glyph.pixel(3, 16)), 255);
        }
    }
};

VENDARO_UI_TEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
