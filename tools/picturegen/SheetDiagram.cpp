#include "SheetDiagram.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace vendaro::picturegen {

namespace {

constexpr int kWidth = 290;
constexpr int kHeight = 210;

constexpr QRgb kBackground = qRgb(255, 255, 255);
constexpr QRgb kSheetFill = qRgb(255, 252, 199);
constexpr QRgb kSheetEdge = qRgb(90, 90, 90);
constexpr QRgb kLayoutFill = qRgb(248, 195, 1);
constexpr QRgb kLayoutOutline = qRgb(40, 36, 32);
constexpr QRgb kArrowInk = qRgb(32, 32, 32);
constexpr QRgb kExtensionLine = qRgb(180, 180, 180);

// The sheet's straight edges are 2 pixels wide; the torn ones wander inside
// these bounds, as if the sheet went on beyond the picture.
constexpr int kEdgeWidth = 2;
constexpr int kSheetLeft = 30;
constexpr int kSheetTop = 26;
constexpr int kTopEdgeEnd = 280;  // first column of the torn right edge
constexpr int kLeftEdgeEnd = 201; // last row of the straight left edge
constexpr double kTearRightMin = 261.0;
constexpr double kTearRightMax = 284.0;
constexpr double kTearBottomMin = 181.0;
constexpr double kTearBottomMax = 204.0;
constexpr QPointF kTearCorner{271.0, 193.0};
constexpr double kTearWidth = 1.5;
constexpr std::uint32_t kTearSeed = 20240613u;

// The layout sits 27 pixels in from the sheet's left and top edges.
constexpr int kLayoutLeft = 57;
constexpr int kLayoutTop = 53;
constexpr int kLayoutRight = 192;
constexpr int kLayoutBottom = 134;
constexpr int kLayoutOutlineWidth = 2;

// Dimension arrows: the row or column each runs on, its tips, and where its
// extension lines end. The window lays its input boxes next to these arrows,
// so the height arrow's extension lines stop short of the height box.
constexpr int kMarginArrowRow = 6;      // horizontal margin, above the sheet
constexpr int kMarginArrowColumn = 11;  // vertical margin, left of the sheet
constexpr int kWidthArrowRow = 150;     // below the layout
constexpr int kHeightArrowColumn = 208; // right of the layout
// The horizontal arrows end on the inner column of the layout's side outlines.
constexpr int kLayoutArrowLeft = 58;
constexpr int kLayoutArrowRight = 191;
constexpr int kMarginArrowTop = 27;    // the sheet's top edge
constexpr int kMarginArrowBottom = 54; // the layout's top outline
constexpr int kExtensionLeft = 2;      // vertical-margin extension lines start here
constexpr int kWidthExtensionEnd = 160;
constexpr int kHeightExtensionEnd = 217;

// Arrow heads are kHeadLength pixels long from the tip and grow by one pixel
// on each side every second pixel: 7 pixels across at the base.
constexpr int kHeadLength = 7;
constexpr double kHeadHalfBase = 3.5;

// A fixed linear congruential generator: the torn edges must come out the same
// on every run and with every standard library.
class Jitter {
public:
    explicit Jitter(std::uint32_t seed) : state_(seed) {}

    double Next(double low, double high) {
        state_ = state_ * 1664525u + 1013904223u;
        const double unit = static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
        return low + (high - low) * unit;
    }

private:
    std::uint32_t state_;
};

// One torn stretch from `from` to `to`: a slow wobble plus small teeth across
// the line, fading out at both ends so the stretches join cleanly.
void AppendTear(QPolygonF& points, QPointF from, QPointF to, Jitter& jitter, double low,
                double high) {
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    const QPointF across{along.y() / length, -along.x() / length}; // outwards from the sheet
    double wobble = 0.0;
    bool toothOut = true;
    for (double s = 0.0; s < length; s += jitter.Next(2.0, 7.0)) {
        const double envelope = std::min({1.0, s / 12.0, (length - s) / 12.0});
        wobble = std::clamp(wobble + jitter.Next(-2.6, 2.6), -8.0, 8.0);
        const double tooth = (toothOut ? 1.0 : -1.0) * jitter.Next(0.3, 2.6);
        // Mostly alternating teeth, now and then two the same way: paper does
        // not tear evenly.
        if (jitter.Next(0.0, 1.0) < 0.8)
            toothOut = !toothOut;
        QPointF p = from + along * (s / length) + across * ((wobble + tooth) * envelope);
        // Keep the tear inside its band: across is mostly along x on the right edge
        // and along y on the bottom edge.
        if (std::abs(across.x()) > std::abs(across.y()))
            p.setX(std::clamp(p.x(), low, high));
        else
            p.setY(std::clamp(p.y(), low, high));
        points << p;
    }
}

// The torn right and bottom edges, from the end of the straight top edge (on
// its middle line) round to the end of the straight left edge.
QPolygonF TornEdges() {
    Jitter jitter(kTearSeed);
    const QPointF topEnd{kTopEdgeEnd, kSheetTop + kEdgeWidth / 2.0};
    const QPointF leftEnd{kSheetLeft + kEdgeWidth / 2.0, kLeftEdgeEnd + 1.0};
    QPolygonF points;
    AppendTear(points, topEnd, kTearCorner, jitter, kTearRightMin, kTearRightMax);
    AppendTear(points, kTearCorner, leftEnd, jitter, kTearBottomMin, kTearBottomMax);
    points << leftEnd;
    return points;
}

// Everything below is laid out in picture pixels (the 290 x 210 grid); `scale`
// is the number of device pixels per picture pixel in the image drawn on.

// A rectangle given in picture pixels, as the device pixels it covers at `scale`.
QRect DevicePixels(const QRect& r, int scale) {
    return QRect(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
}

void DrawSheet(QImage& image, int scale) {
    const QPolygonF torn = TornEdges();
    QPolygonF outline;
    outline << QPointF(kSheetLeft + kEdgeWidth / 2.0, kSheetTop + kEdgeWidth / 2.0) << torn;

    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kSheetFill));
    painter.drawPolygon(outline);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(QColor(kSheetEdge), kTearWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(torn);
}

// The straight edges go on top of the extension lines that cross them.
void DrawSheetEdges(QImage& image, int scale) {
    QPainter painter(&image);
    painter.fillRect(
        DevicePixels(QRect(kSheetLeft, kSheetTop, kTopEdgeEnd - kSheetLeft, kEdgeWidth), scale),
        QColor(kSheetEdge));
    painter.fillRect(
        DevicePixels(QRect(kSheetLeft, kSheetTop, kEdgeWidth, kLeftEdgeEnd - kSheetTop + 1), scale),
        QColor(kSheetEdge));
}

void DrawLayout(QImage& image, int scale) {
    const QRect layout(QPoint(kLayoutLeft, kLayoutTop), QPoint(kLayoutRight, kLayoutBottom));
    QPainter painter(&image);
    painter.fillRect(DevicePixels(layout, scale), QColor(kLayoutOutline));
    painter.fillRect(DevicePixels(layout.adjusted(kLayoutOutlineWidth, kLayoutOutlineWidth,
                                                  -kLayoutOutlineWidth, -kLayoutOutlineWidth),
                                  scale),
                     QColor(kLayoutFill));
}

// Extension lines, 1 pixel, given by their first and last pixel.
void DrawExtensionLines(QImage& image, int scale) {
    const QRect lines[] = {
        // horizontal margin: from the top of the picture down to the sheet
        QRect(QPoint(kSheetLeft, 0), QPoint(kSheetLeft, kSheetTop - 1)),
        QRect(QPoint(kLayoutArrowLeft, 0), QPoint(kLayoutArrowLeft, kSheetTop - 1)),
        // vertical margin: the lower one runs on to the layout's top-left corner
        QRect(QPoint(kExtensionLeft, kSheetTop), QPoint(kSheetLeft - 1, kSheetTop)),
        QRect(QPoint(kExtensionLeft, kMarginArrowBottom),
              QPoint(kLayoutLeft - 1, kMarginArrowBottom)),
        // width: down from the layout's bottom edge
        QRect(QPoint(kLayoutArrowLeft, kLayoutBottom + 1),
              QPoint(kLayoutArrowLeft, kWidthExtensionEnd)),
        QRect(QPoint(kLayoutArrowRight, kLayoutBottom + 1),
              QPoint(kLayoutArrowRight, kWidthExtensionEnd)),
        // height: out from the layout's right edge
        QRect(QPoint(kLayoutRight + 1, kLayoutTop), QPoint(kHeightExtensionEnd, kLayoutTop)),
        QRect(QPoint(kLayoutRight + 1, kLayoutBottom), QPoint(kHeightExtensionEnd, kLayoutBottom)),
    };
    QPainter painter(&image);
    for (const QRect& line : lines)
        painter.fillRect(DevicePixels(line, scale), QColor(kExtensionLine));
}

// An arrow along one row or one column with a tip at each given pixel. At the
// picture's own size the heads are pixel-exact steps, which a smooth outline
// would only blur at 7 pixels.
void DrawPixelArrow(QImage& image, QPoint tipA, QPoint tipB) {
    const bool horizontal = tipA.y() == tipB.y();
    const QPoint along = horizontal ? QPoint(1, 0) : QPoint(0, 1);
    const QPoint across = horizontal ? QPoint(0, 1) : QPoint(1, 0);
    const int length = horizontal ? tipB.x() - tipA.x() : tipB.y() - tipA.y();
    for (int i = 0; i <= length; ++i) {
        const QPoint p = tipA + along * i;
        image.setPixel(p, kArrowInk);
    }
    for (int i = 0; i < kHeadLength; ++i) {
        for (int j = -i / 2; j <= i / 2; ++j) {
            image.setPixel(tipA + along * i + across * j, kArrowInk);
            image.setPixel(tipB - along * i + across * j, kArrowInk);
        }
    }
}

// The same arrow at a finer scale: a shaft one picture pixel thick and heads
// drawn as smooth triangles over the same steps, each point reaching the outer
// edge of its tip pixel.
void DrawSmoothArrow(QImage& image, QPoint tipA, QPoint tipB, int scale) {
    const bool horizontal = tipA.y() == tipB.y();
    // Picture coordinates as (along, across) pairs, with across on the shaft's middle line.
    const auto point = [horizontal](double along, double across) {
        return horizontal ? QPointF(along, across) : QPointF(across, along);
    };
    const double start = horizontal ? tipA.x() : tipA.y();
    const double end = (horizontal ? tipB.x() : tipB.y()) + 1.0;
    const double middle = (horizontal ? tipA.y() : tipA.x()) + 0.5;

    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kArrowInk));
    painter.drawRect(QRectF(point(start, middle - 0.5), point(end, middle + 0.5)));
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& [tip, base] :
         {std::pair{start, start + kHeadLength}, std::pair{end, end - kHeadLength}}) {
        const QPointF head[] = {point(tip, middle), point(base, middle - kHeadHalfBase),
                                point(base, middle + kHeadHalfBase)};
        painter.drawPolygon(head, 3);
    }
}

void DrawArrow(QImage& image, QPoint tipA, QPoint tipB, int scale) {
    if (scale == 1)
        DrawPixelArrow(image, tipA, tipB);
    else
        DrawSmoothArrow(image, tipA, tipB, scale);
}

void DrawArrows(QImage& image, int scale) {
    DrawArrow(image, {kSheetLeft, kMarginArrowRow}, {kLayoutArrowLeft, kMarginArrowRow}, scale);
    DrawArrow(image, {kMarginArrowColumn, kMarginArrowTop},
              {kMarginArrowColumn, kMarginArrowBottom}, scale);
    DrawArrow(image, {kLayoutArrowLeft, kWidthArrowRow}, {kLayoutArrowRight, kWidthArrowRow},
              scale);
    DrawArrow(image, {kHeightArrowColumn, kLayoutTop}, {kHeightArrowColumn, kLayoutBottom}, scale);
}

} // namespace

QImage DrawSheetDiagram(int scale) {
    QImage image(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
    image.fill(kBackground);
    DrawSheet(image, scale);
    DrawExtensionLines(image, scale);
    DrawSheetEdges(image, scale);
    DrawLayout(image, scale);
    DrawArrows(image, scale);
    return image;
}

} // namespace vendaro::picturegen
