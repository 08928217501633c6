#include "Banner.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace vendaro::picturegen {

namespace {

constexpr int BannerWidth = 265;
constexpr int BannerHeight = 43;

constexpr QRgb Frame = qRgb(31, 26, 23);
constexpr QRgb Lemon = qRgb(255, 245, 0);
constexpr QRgb Golden = qRgb(233, 178, 0);
constexpr QRgb Letters = qRgb(0, 0, 0);

// Stripes lean right at 60 degrees; along a row a lemon stripe is 16 pixels
// wide and a golden one 19, so the pattern repeats every 35 pixels.
constexpr double StripeAngleDegrees = 60.0;
constexpr double LemonWidth = 16.0;
constexpr double StripePeriod = 35.0;
constexpr int Subsamples = 4; // per axis, to smooth the stripe borders

// The banner's letters' ink fills exactly pixels x 6..259 and y 9..31.
const QRectF BannerLetterBox(6.0, 9.0, 254.0, 23.0);
const QString Name = QStringLiteral("Vendaro");
// A round-joined outline stroke thickens the face a little more, so the thin
// horizontal strokes hold up once the letters are stretched to the banner's width.
constexpr double Thickening = 1.0;
constexpr int OutlinePixelSize = 200; // large, so the outline is precise

QRgb Mix(QRgb a, QRgb b, double weightOfA) {
    auto channel = [&](int ca, int cb) {
        return static_cast<int>(std::lround(ca * weightOfA + cb * (1.0 - weightOfA)));
    };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)),
                channel(qBlue(a), qBlue(b)));
}

bool IsLemon(double x, double y) {
    // Along a stripe, x grows as y shrinks: the stripes run from lower left to upper right.
    const double slant = 1.0 / std::tan(StripeAngleDegrees * std::numbers::pi / 180.0);
    const double phase = std::fmod(x + y * slant, StripePeriod);
    return phase < LemonWidth;
}

// The stripes are laid out in picture pixels (the 265 x 43 grid for the banner) and
// sampled at every device pixel of an image `scale` times as large, inside the frame.
void DrawStripes(QImage& image, QSize size, int scale) {
    const double pixel = 1.0 / scale; // one device pixel, in picture pixels
    for (int y = scale; y < (size.height() - 1) * scale; ++y) {
        for (int x = scale; x < (size.width() - 1) * scale; ++x) {
            int lemon = 0;
            for (int sy = 0; sy < Subsamples; ++sy)
                for (int sx = 0; sx < Subsamples; ++sx)
                    lemon += IsLemon((x + (sx + 0.5) / Subsamples) * pixel,
                                     (y + (sy + 0.5) / Subsamples) * pixel);
            image.setPixel(x, y, Mix(Lemon, Golden, lemon / double(Subsamples * Subsamples)));
        }
    }
}

// One picture pixel wide, whatever the scale.
void DrawFrame(QImage& image, QSize size, int scale) {
    const int width = size.width() * scale;
    const int height = size.height() * scale;
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.fillRect(0, 0, width, scale, QColor(Frame));
    painter.fillRect(0, height - scale, width, scale, QColor(Frame));
    painter.fillRect(0, 0, scale, height, QColor(Frame));
    painter.fillRect(width - scale, 0, scale, height, QColor(Frame));
}

QFont LoadBannerFont() {
    const QString file = QString::fromLatin1(BannerFontFile);
    if (!QFile::exists(file))
        throw std::runtime_error(std::string("banner font ") + BannerFontFile +
                                 " is missing; install Debian's fonts-dosis package");
    const int id = QFontDatabase::addApplicationFont(file);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (id < 0 || families.isEmpty())
        throw std::runtime_error(std::string("cannot load banner font ") + BannerFontFile);
    QFont font(families.first());
    font.setWeight(QFont::ExtraBold);
    font.setPixelSize(OutlinePixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

// The name's outline in picture pixels, stretched so that its ink (outline plus
// thickening stroke) covers exactly letterBox.
QPainterPath LetterOutline(const QFont& font, const QRectF& letterBox) {
    QPainterPath glyphs;
    glyphs.addText(0.0, 0.0, font, Name);
    const QRectF ink = glyphs.boundingRect();
    if (ink.isEmpty())
        throw std::runtime_error("banner font draws no letters");
    const QRectF target =
        letterBox.adjusted(Thickening / 2, Thickening / 2, -Thickening / 2, -Thickening / 2);
    QTransform toBanner;
    toBanner.translate(target.left(), target.top());
    toBanner.scale(target.width() / ink.width(), target.height() / ink.height());
    toBanner.translate(-ink.left(), -ink.top());
    return toBanner.map(glyphs);
}

// The outline is drawn anew at each scale, not taken from a smaller picture.
void DrawName(QImage& image, const QRectF& letterBox, int scale) {
    const QPainterPath letters = LetterOutline(LoadBannerFont(), letterBox);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(letters, QColor(Letters));
    painter.strokePath(
        letters, QPen(QColor(Letters), Thickening, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

} // namespace

QImage DrawStripedName(QSize size, const QRectF& letterBox, int scale) {
    QImage image(size * scale, QImage::Format_RGB32);
    DrawFrame(image, size, scale);
    DrawStripes(image, size, scale);
    DrawName(image, letterBox, scale);
    return image;
}

QImage DrawBanner(int scale) {
    return DrawStripedName(QSize(BannerWidth, BannerHeight), BannerLetterBox, scale);
}

} // namespace vendaro::picturegen
