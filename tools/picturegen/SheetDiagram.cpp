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

constexpr int Width = 290;
constexpr int Height = 210;

constexpr QRgb Background = qRgb(255, 255, 255);
constexpr QRgb SheetFill = qRgb(255, 252, 199);
constexpr QRgb SheetEdge = qRgb(90, 90, 90);
constexpr QRgb LayoutFill = qRgb(248, 195, 1);
constexpr QRgb LayoutOutline = qRgb(40, 36, 32);
constexpr QRgb ArrowInk = qRgb(32, 32, 32);
constexpr QRgb ExtensionLine = qRgb(180, 180, 180);

// The sheet's straight edges are 2 pixels wide; the torn ones wander inside
// these bounds, as if the sheet went on beyond the picture.
constexpr int EdgeWidth = 2;
constexpr int SheetLeft = 30;
constexpr int SheetTop = 26;
constexpr int TopEdgeEnd = 280;  // first column of the torn right edge
constexpr int LeftEdgeEnd = 201; // last row of the straight left edge
constexpr double TearRightMin = 261.0;
constexpr double TearRightMax = 284.0;
constexpr double TearBottomMin = 181.0;
constexpr double TearBottomMax = 204.0;
constexpr QPointF TearCorner{271.0, 193.0};
constexpr double TearWidth = 1.5;
constexpr std::uint32_t TearSeed = 20240613u;

// The layout sits 27 pixels in from the sheet's left and top edges.
constexpr int LayoutLeft = 57;
constexpr int LayoutTop = 53;
constexpr int LayoutRight = 192;
constexpr int LayoutBottom = 134;
constexpr int LayoutOutlineWidth = 2;

// Dimension arrows: the row or column each runs on, its tips, and where its
// extension lines end. The window lays its input boxes next to these arrows,
// so the height arrow's extension lines stop short of the height box.
constexpr int MarginArrowRow = 6;      // horizontal margin, above the sheet
constexpr int MarginArrowColumn = 11;  // vertical margin, left of the sheet
constexpr int WidthArrowRow = 150;     // below the layout
constexpr int HeightArrowColumn = 208; // right of the layout
// The horizontal arrows end on the inner column of the layout's side outlines.
constexpr int LayoutArrowLeft = 58;
constexpr int LayoutArrowRight = 191;
constexpr int MarginArrowTop = 27;    // the sheet's top edge
constexpr int MarginArrowBottom = 54; // the layout's top outline
constexpr int ExtensionLeft = 2;      // vertical-margin extension lines start here
constexpr int WidthExtensionEnd = 160;
constexpr int HeightExtensionEnd = 217;

// Arrow heads are HeadLength pixels long from the tip and grow by one pixel
// on each side every second pixel: 7 pixels across at the base.
constexpr int HeadLength = 7;
constexpr double HeadHalfBase = 3.5;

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
    Jitter jitter(TearSeed);
    const QPointF topEnd{TopEdgeEnd, SheetTop + EdgeWidth / 2.0};
    const QPointF leftEnd{SheetLeft + EdgeWidth / 2.0, LeftEdgeEnd + 1.0};
    QPolygonF points;
    AppendTear(points, topEnd, TearCorner, jitter, TearRightMin, TearRightMax);
    AppendTear(points, TearCorner, leftEnd, jitter, TearBottomMin, TearBottomMax);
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
    outline << QPointF(SheetLeft + EdgeWidth / 2.0, SheetTop + EdgeWidth / 2.0) << torn;

    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(SheetFill));
    painter.drawPolygon(outline);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(QColor(SheetEdge), TearWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(torn);
}

// The straight edges go on top of the extension lines that cross them.
void DrawSheetEdges(QImage& image, int scale) {
    QPainter painter(&image);
    painter.fillRect(
        DevicePixels(QRect(SheetLeft, SheetTop, TopEdgeEnd - SheetLeft, EdgeWidth), scale),
        QColor(SheetEdge));
    painter.fillRect(
        DevicePixels(QRect(SheetLeft, SheetTop, EdgeWidth, LeftEdgeEnd - SheetTop + 1), scale),
        QColor(SheetEdge));
}

void DrawLayout(QImage& image, int scale) {
    const QRect layout(QPoint(LayoutLeft, LayoutTop), QPoint(LayoutRight, LayoutBottom));
    QPainter painter(&image);
    painter.fillRect(DevicePixels(layout, scale), QColor(LayoutOutline));
    painter.fillRect(DevicePixels(layout.adjusted(LayoutOutlineWidth, LayoutOutlineWidth,
                                                  -LayoutOutlineWidth, -LayoutOutlineWidth),
                                  scale),
                     QColor(LayoutFill));
}

// Extension lines, 1 pixel, given by their first and last pixel.
void DrawExtensionLines(QImage& image, int scale) {
    const QRect lines[] = {
        // horizontal margin: from the top of the picture down to the sheet
        QRect(QPoint(SheetLeft, 0), QPoint(SheetLeft, SheetTop - 1)),
        QRect(QPoint(LayoutArrowLeft, 0), QPoint(LayoutArrowLeft, SheetTop - 1)),
        // vertical margin: the lower one runs on to the layout's top-left corner
        QRect(QPoint(ExtensionLeft, SheetTop), QPoint(SheetLeft - 1, SheetTop)),
        QRect(QPoint(ExtensionLeft, MarginArrowBottom),
              QPoint(LayoutLeft - 1, MarginArrowBottom)),
        // width: down from the layout's bottom edge
        QRect(QPoint(LayoutArrowLeft, LayoutBottom + 1),
              QPoint(LayoutArrowLeft, WidthExtensionEnd)),
        QRect(QPoint(LayoutArrowRight, LayoutBottom + 1),
              QPoint(LayoutArrowRight, WidthExtensionEnd)),
        // height: out from the layout's right edge
        QRect(QPoint(LayoutRight + 1, LayoutTop), QPoint(HeightExtensionEnd, LayoutTop)),
        QRect(QPoint(LayoutRight + 1, LayoutBottom), QPoint(HeightExtensionEnd, LayoutBottom)),
    };
    QPainter painter(&image);
    for (const QRect& line : lines)
        painter.fillRect(DevicePixels(line, scale), QColor(ExtensionLine));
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
        image.setPixel(p, ArrowInk);
    }
    for (int i = 0; i < HeadLength; ++i) {
        for (int j = -i / 2; j <= i / 2; ++j) {
            image.setPixel(tipA + along * i + across * j, ArrowInk);
            image.setPixel(tipB - along * i + across * j, ArrowInk);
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
    painter.setBrush(QColor(ArrowInk));
    painter.drawRect(QRectF(point(start, middle - 0.5), point(end, middle + 0.5)));
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& [tip, base] :
         {std::pair{start, start + HeadLength}, std::pair{end, end - HeadLength}}) {
        const QPointF head[] = {point(tip, middle), point(base, middle - HeadHalfBase),
                                point(base, middle + HeadHalfBase)};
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
    DrawArrow(image, {SheetLeft, MarginArrowRow}, {LayoutArrowLeft, MarginArrowRow}, scale);
    DrawArrow(image, {MarginArrowColumn, MarginArrowTop},
              {MarginArrowColumn, MarginArrowBottom}, scale);
    DrawArrow(image, {LayoutArrowLeft, WidthArrowRow}, {LayoutArrowRight, WidthArrowRow},
              scale);
    DrawArrow(image, {HeightArrowColumn, LayoutTop}, {HeightArrowColumn, LayoutBottom}, scale);
}

} // namespace

QImage DrawSheetDiagram(int scale) {
    QImage image(Width * scale, Height * scale, QImage::Format_RGB32);
    image.fill(Background);
    DrawSheet(image, scale);
    DrawExtensionLines(image, scale);
    DrawSheetEdges(image, scale);
    DrawLayout(image, scale);
    DrawArrows(image, scale);
    return image;
}

} // namespace vendaro::picturegen
