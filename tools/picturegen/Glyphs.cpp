#include "Glyphs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vendaro::picturegen {

namespace {

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Ink = qRgb(31, 26, 23); // rim and symbols
// The disc's fill runs from light yellow at the upper left to amber at the
// lower right; the rest of the palette is this ramp.
constexpr QRgb FillLight = qRgb(255, 249, 168);
constexpr QRgb FillAmber = qRgb(242, 168, 0);
constexpr int FirstRampIndex = 3;
constexpr int RampSteps = 256 - FirstRampIndex;

// The disc fills the square: centre between pixels 15 and 16, radius 16.
constexpr double Centre = GlyphSize / 2.0;
constexpr double Radius = GlyphSize / 2.0;

// Calculator, in glyph pixels: body 14 x 22, a display strip of 8 x 2 near the
// top and 2 x 2 keys in three columns of four, all 2 pixels apart.
constexpr QRect CalcBody(9, 5, 14, 22);
constexpr QRect CalcDisplay(12, 7, 8, 2);
constexpr QPoint CalcFirstKey(11, 11);
constexpr int CalcKeySize = 2;
constexpr int CalcKeyPitch = 4;
constexpr int CalcKeyColumns = 3;
constexpr int CalcKeyRows = 4;

// Reset arrow pointing down: a 6-pixel shaft down to the middle, then a broad head.
constexpr QRect ArrowShaft(13, 4, 6, 12);
constexpr double ArrowHeadTop = 16.0; // pixel edge where the head's base lies
constexpr double ArrowHeadTip = 29.0; // pixel edge of the tip
constexpr double ArrowHeadHalfBase = 10.0;

// Letter i: a round dot about 8 across, a 6-pixel stem under it.
constexpr QPointF DotCentre(16.0, 9.0);
constexpr double DotRadius = 4.2;
constexpr QRect LetterStem(13, 15, 6, 12);

// Exit cross: two diagonal strokes, 7 pixels across along a row, square ends.
constexpr int CrossHalfThickness = 3;
constexpr int CrossHalfLength = 17; // in steps of x + y from the centre

// One device pixel of a glyph drawn `scale` times as large as 32 x 32: the
// glyph pixel it lies in and its centre, both in glyph pixels. Every shape is
// tested at the centre, or on the glyph pixel where its edges lie on the grid,
// so the larger glyph is drawn anew at its own resolution.
struct Sample {
    QPoint Cell;
    QPointF Centre;
};

Sample At(int x, int y, int scale) {
    return {QPoint(x / scale, y / scale), QPointF((x + 0.5) / scale, (y + 0.5) / scale)};
}

bool InsideDisc(int x, int y, int scale) {
    const int size = GlyphSize * scale;
    if (x < 0 || y < 0 || x >= size || y >= size)
        return false;
    const QPointF centre = At(x, y, scale).Centre;
    return std::hypot(centre.x() - Centre, centre.y() - Centre) < Radius;
}

// The rim is one glyph pixel wide: the disc's device pixels that have a
// neighbour outside it, `scale` device pixels away along a row or column.
bool OnRim(int x, int y, int scale) {
    return !InsideDisc(x - scale, y, scale) || !InsideDisc(x + scale, y, scale) ||
           !InsideDisc(x, y - scale, scale) || !InsideDisc(x, y + scale, scale);
}

QRgb RampColour(double t) {
    auto channel = [t](int light, int amber) {
        return static_cast<int>(std::lround(light + (amber - light) * t));
    };
    return qRgb(channel(qRed(FillLight), qRed(FillAmber)),
                channel(qGreen(FillLight), qGreen(FillAmber)),
                channel(qBlue(FillLight), qBlue(FillAmber)));
}

// Position 0..1 along the diagonal from the upper left to the lower right,
// over the disc's inner extent.
double DiagonalPosition(double x, double y) {
    const double inner = Radius - 1.0;
    const double along = ((x - Centre) + (y - Centre)) / std::sqrt(2.0);
    return std::clamp((along + inner) / (2.0 * inner), 0.0, 1.0);
}

std::uint8_t FillIndex(const Sample& at) {
    const double t = DiagonalPosition(at.Centre.x(), at.Centre.y());
    return static_cast<std::uint8_t>(FirstRampIndex + std::lround(t * (RampSteps - 1)));
}

std::array<QRgb, 256> GlyphPalette() {
    std::array<QRgb, 256> palette{};
    palette[IndexBlack] = Black;
    palette[IndexWhite] = White;
    palette[IndexInk] = Ink;
    for (int i = 0; i < RampSteps; ++i)
        palette[static_cast<std::size_t>(FirstRampIndex + i)] =
            RampColour(i / double(RampSteps - 1));
    return palette;
}

bool InCalculator(const Sample& at) {
    const QPoint p = at.Cell;
    if (!CalcBody.contains(p) || CalcDisplay.contains(p))
        return false;
    for (int row = 0; row < CalcKeyRows; ++row)
        for (int column = 0; column < CalcKeyColumns; ++column) {
            const QRect key(CalcFirstKey + QPoint(column, row) * CalcKeyPitch,
                            QSize(CalcKeySize, CalcKeySize));
            if (key.contains(p))
                return false;
        }
    return true;
}

bool InResetArrow(const Sample& at) {
    if (ArrowShaft.contains(at.Cell))
        return true;
    const double cy = at.Centre.y();
    if (cy < ArrowHeadTop || cy > ArrowHeadTip)
        return false;
    const double halfWidth =
        ArrowHeadHalfBase * (ArrowHeadTip - cy) / (ArrowHeadTip - ArrowHeadTop);
    return std::abs(at.Centre.x() - Centre) <= halfWidth;
}

bool InAboutLetter(const Sample& at) {
    return LetterStem.contains(at.Cell) ||
           std::hypot(at.Centre.x() - DotCentre.x(), at.Centre.y() - DotCentre.y()) <= DotRadius;
}

// Half-open bands: on the 32 x 32 grid a band 3.5 either side of a diagonal
// takes 7 pixels of a row, and twice as many device pixels at scale 2.
bool WithinBand(double distance, double halfWidth) {
    return distance >= -halfWidth && distance < halfWidth;
}

bool InExitCross(const Sample& at) {
    const double falling = at.Centre.x() - at.Centre.y(); // 0 on the diagonal from upper left
    const double rising = at.Centre.x() + at.Centre.y() - GlyphSize; // 0 on the one from lower left
    const double halfThickness = CrossHalfThickness + 0.5;
    const double halfLength = CrossHalfLength + 0.5;
    return (WithinBand(falling, halfThickness) && WithinBand(rising, halfLength)) ||
           (WithinBand(rising, halfThickness) && WithinBand(falling, halfLength));
}

bool InSymbol(GlyphSymbol symbol, const Sample& at) {
    switch (symbol) {
    case GlyphSymbol::Calculator:
        return InCalculator(at);
    case GlyphSymbol::ResetArrow:
        return InResetArrow(at);
    case GlyphSymbol::AboutLetter:
        return InAboutLetter(at);
    case GlyphSymbol::ExitCross:
        return InExitCross(at);
    }
    return false;
}

// Edges of a calculator part at `scale`, snapped to whole pixels so the
// larger icons stay sharp.
QRectF SnappedRect(const QRect& glyphRect, double scale) {
    const auto snap = [scale](int v) { return std::round(v * scale); };
    return QRectF(QPointF(snap(glyphRect.left()), snap(glyphRect.top())),
                  QPointF(snap(glyphRect.left() + glyphRect.width()),
                          snap(glyphRect.top() + glyphRect.height())));
}

QPainterPath CalculatorPath(double scale) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill); // display and keys are holes in the body
    path.addRect(SnappedRect(CalcBody, scale));
    path.addRect(SnappedRect(CalcDisplay, scale));
    for (int row = 0; row < CalcKeyRows; ++row)
        for (int column = 0; column < CalcKeyColumns; ++column)
            path.addRect(SnappedRect(QRect(CalcFirstKey + QPoint(column, row) * CalcKeyPitch,
                                           QSize(CalcKeySize, CalcKeySize)),
                                     scale));
    return path;
}

QImage IconFromGlyph() {
    const IndexedPicture glyph = MakeGlyph(GlyphSymbol::Calculator);
    QImage image(GlyphSize, GlyphSize, QImage::Format_ARGB32);
    for (int y = 0; y < GlyphSize; ++y)
        for (int x = 0; x < GlyphSize; ++x)
            image.setPixel(x, y,
                           OutsideDisc(x, y) ? qRgba(0, 0, 0, 0) : glyph.Palette[glyph.At(x, y)]);
    return image;
}

// Qt's own conversion from premultiplied alpha picks its code by the processor's vector
// instructions, and the variants round differently; this one gives the same bytes everywhere,
// so the committed icons can be compared with a fresh drawing on any machine.
QImage Unpremultiplied(const QImage& premultiplied) {
    QImage image(premultiplied.size(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(from[x]);
            const auto channel = [alpha](int c) {
                return alpha == 0 ? 0 : std::min(255, (c * 255 + alpha / 2) / alpha);
            };
            to[x] = qRgba(channel(qRed(from[x])), channel(qGreen(from[x])), channel(qBlue(from[x])),
                          alpha);
        }
    }
    return image;
}

QImage DrawScaledIcon(int size) {
    const double scale = size / double(GlyphSize);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    painter.setBrush(QColor(Ink));
    painter.drawEllipse(QRectF(0, 0, size, size));

    // The rim is one glyph pixel wide, and never less than one device pixel (at 16).
    const double rim = std::max(1.0, 1.0 / scale);
    const double inner = Radius - rim;
    const double offset = inner / std::sqrt(2.0);
    QLinearGradient fill((Centre - offset) * scale, (Centre - offset) * scale,
                         (Centre + offset) * scale, (Centre + offset) * scale);
    fill.setColorAt(0.0, QColor(FillLight));
    fill.setColorAt(1.0, QColor(FillAmber));
    painter.setBrush(fill);
    painter.drawEllipse(QPointF(Centre * scale, Centre * scale), inner * scale, inner * scale);

    painter.setBrush(QColor(Ink));
    painter.drawPath(CalculatorPath(scale));
    painter.end();
    return Unpremultiplied(image);
}

} // namespace

bool OutsideDisc(int x, int y) {
    return !InsideDisc(x, y, 1);
}

IndexedPicture MakeGlyph(GlyphSymbol symbol, int scale) {
    const int size = GlyphSize * scale;
    IndexedPicture glyph;
    glyph.Width = size;
    glyph.Height = size;
    glyph.Palette = GlyphPalette();
    glyph.Pixels.reserve(static_cast<std::size_t>(size * size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Sample at = At(x, y, scale);
            std::uint8_t index = FillIndex(at);
            if (!InsideDisc(x, y, scale))
                index = IndexWhite;
            else if (OnRim(x, y, scale) || InSymbol(symbol, at))
                index = IndexInk;
            glyph.Pixels.push_back(index);
        }
    }
    return glyph;
}

IndexedPicture MakeIconPicture() {
    IndexedPicture icon = MakeGlyph(GlyphSymbol::Calculator);
    for (int y = 0; y < GlyphSize; ++y)
        for (int x = 0; x < GlyphSize; ++x)
            if (OutsideDisc(x, y))
                icon.Pixels[static_cast<std::size_t>(y * GlyphSize + x)] = IndexBlack;
    return icon;
}

std::vector<bool> IconMask() {
    std::vector<bool> mask;
    mask.reserve(GlyphSize * GlyphSize);
    for (int y = 0; y < GlyphSize; ++y)
        for (int x = 0; x < GlyphSize; ++x)
            mask.push_back(OutsideDisc(x, y));
    return mask;
}

QImage DrawIcon(int size) {
    return size == GlyphSize ? IconFromGlyph() : DrawScaledIcon(size);
}

} // namespace vendaro::picturegen
