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

double CentreDistance(int x, int y) {
    return std::hypot(x + 0.5 - Centre, y + 0.5 - Centre);
}

bool InsideDisc(int x, int y) {
    return x >= 0 && y >= 0 && x < GlyphSize && y < GlyphSize && CentreDistance(x, y) < Radius;
}

// The rim is the disc's boundary pixels: those with a side neighbour outside.
bool OnRim(int x, int y) {
    return !InsideDisc(x - 1, y) || !InsideDisc(x + 1, y) || !InsideDisc(x, y - 1) ||
           !InsideDisc(x, y + 1);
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

std::uint8_t FillIndex(int x, int y) {
    const double t = DiagonalPosition(x + 0.5, y + 0.5);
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

bool InCalculator(int x, int y) {
    const QPoint p(x, y);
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

bool InResetArrow(int x, int y) {
    if (ArrowShaft.contains(x, y))
        return true;
    const double cy = y + 0.5;
    if (cy < ArrowHeadTop || cy > ArrowHeadTip)
        return false;
    const double halfWidth =
        ArrowHeadHalfBase * (ArrowHeadTip - cy) / (ArrowHeadTip - ArrowHeadTop);
    return std::abs(x + 0.5 - Centre) <= halfWidth;
}

bool InAboutLetter(int x, int y) {
    return LetterStem.contains(x, y) ||
           std::hypot(x + 0.5 - DotCentre.x(), y + 0.5 - DotCentre.y()) <= DotRadius;
}

bool InExitCross(int x, int y) {
    const int falling = x - y;                  // 0 on the diagonal from upper left
    const int rising = x + y - (GlyphSize - 1); // 0 on the one from lower left
    return (std::abs(falling) <= CrossHalfThickness && std::abs(rising) <= CrossHalfLength) ||
           (std::abs(rising) <= CrossHalfThickness && std::abs(falling) <= CrossHalfLength);
}

bool InSymbol(GlyphSymbol symbol, int x, int y) {
    switch (symbol) {
    case GlyphSymbol::Calculator:
        return InCalculator(x, y);
    case GlyphSymbol::ResetArrow:
        return InResetArrow(x, y);
    case GlyphSymbol::AboutLetter:
        return InAboutLetter(x, y);
    case GlyphSymbol::ExitCross:
        return InExitCross(x, y);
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

QImage DrawScaledIcon(int size) {
    const double scale = size / double(GlyphSize);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    painter.setBrush(QColor(Ink));
    painter.drawEllipse(QRectF(0, 0, size, size));

    const double inner = Radius - 1.0;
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
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

bool OutsideDisc(int x, int y) {
    return !InsideDisc(x, y);
}

IndexedPicture MakeGlyph(GlyphSymbol symbol) {
    IndexedPicture glyph;
    glyph.Width = GlyphSize;
    glyph.Height = GlyphSize;
    glyph.Palette = GlyphPalette();
    glyph.Pixels.reserve(GlyphSize * GlyphSize);
    for (int y = 0; y < GlyphSize; ++y) {
        for (int x = 0; x < GlyphSize; ++x) {
            std::uint8_t index = FillIndex(x, y);
            if (!InsideDisc(x, y))
                index = IndexWhite;
            else if (OnRim(x, y) || InSymbol(symbol, x, y))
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
