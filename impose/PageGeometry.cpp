#include "PageGeometry.h"

#include <algorithm>
#include <cmath>

namespace vendaro::impose {

namespace {

// A box in any corner order.
std::optional<PdfRect> RectOf(const std::optional<qpdf::Box>& box) {
    if (!box)
        return std::nullopt;
    return PdfRect{std::min(box->X1, box->X2), std::min(box->Y1, box->Y2),
                   std::max(box->X1, box->X2), std::max(box->Y1, box->Y2)};
}

PdfRect Intersect(const PdfRect& a, const PdfRect& b) {
    PdfRect r{std::max(a.Left, b.Left), std::max(a.Bottom, b.Bottom), std::min(a.Right, b.Right),
              std::min(a.Top, b.Top)};
    r.Right = std::max(r.Right, r.Left);
    r.Top = std::max(r.Top, r.Bottom);
    return r;
}

PdfRect Hull(const PdfRect& a, const PdfRect& b) {
    return {std::min(a.Left, b.Left), std::min(a.Bottom, b.Bottom), std::max(a.Right, b.Right),
            std::max(a.Top, b.Top)};
}

double ToMm(double units, double userUnit) {
    return units * userUnit / PointsPerMm;
}

} // namespace

double SideBleeds::Least() const {
    return std::min({Left, Top, Right, Bottom});
}

double PageGeometry::WidthMm() const {
    return ToMm(QuarterTurns % 2 == 0 ? Trim.Width() : Trim.Height(), UserUnit);
}

double PageGeometry::HeightMm() const {
    return ToMm(QuarterTurns % 2 == 0 ? Trim.Height() : Trim.Width(), UserUnit);
}

SideBleeds PageGeometry::BleedMm() const {
    // In page space, unturned: left, top, right, bottom.
    const double sides[4] = {Trim.Left - Bleed.Left, Bleed.Top - Trim.Top,
                             Bleed.Right - Trim.Right, Trim.Bottom - Bleed.Bottom};
    // Turned clockwise by q quarter turns, the page's left side is seen at the top for q = 1,
    // and so on round: the side seen at position p was the page's side p - q.
    const auto seen = [&](int position) {
        return ToMm(std::max(0.0, sides[(position - QuarterTurns + 4) % 4]), UserUnit);
    };
    return {seen(0), seen(1), seen(2), seen(3)};
}

Matrix PageGeometry::ToSeen() const {
    const PdfRect& t = Trim;
    Matrix turn;
    switch (QuarterTurns) {
    case 1: // the page's bottom-left corner is seen at the top left
        turn = {0, -1, 1, 0, -t.Bottom, t.Right};
        break;
    case 2:
        turn = {-1, 0, 0, -1, t.Right, t.Top};
        break;
    case 3:
        turn = {0, 1, -1, 0, t.Top, -t.Left};
        break;
    default:
        turn = {1, 0, 0, 1, -t.Left, -t.Bottom};
        break;
    }
    const Matrix scale{UserUnit, 0, 0, UserUnit, 0, 0};
    return Then(turn, scale);
}

std::optional<PageGeometry> GeometryOf(const qpdf::PageBoxes& boxes) {
    const auto media = RectOf(boxes.Media);
    if (!media)
        return std::nullopt;
    PageGeometry geometry;
    // A box that is not a rectangle is as good as missing, and the next one stands in.
    const auto crop = RectOf(boxes.Crop);
    const PdfRect visible = crop ? Intersect(*crop, *media) : *media;
    const auto trim = RectOf(boxes.Trim);
    geometry.Trim = trim ? Intersect(*trim, visible) : visible;
    const auto bleed = RectOf(boxes.Bleed);
    geometry.Bleed = Hull(bleed ? Intersect(*bleed, visible) : visible, geometry.Trim);
    // Only multiples of 90 are valid; anything else is shown unturned.
    if (boxes.Rotate && *boxes.Rotate % 90 == 0)
        geometry.QuarterTurns = static_cast<int>(((*boxes.Rotate / 90) % 4 + 4) % 4);
    if (boxes.UserUnit && *boxes.UserUnit > 0 && std::isfinite(*boxes.UserUnit))
        geometry.UserUnit = *boxes.UserUnit;
    if (geometry.WidthMm() < 1 || geometry.HeightMm() < 1)
        return std::nullopt;
    return geometry;
}

} // namespace vendaro::impose
