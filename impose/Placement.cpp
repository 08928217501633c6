#include "Placement.h"

namespace vendaro::impose {

Matrix PlacementOf(const PlacedCopy& copy, const PageGeometry& page, const SheetFrame& frame) {
    const PdfRect slot = frame.ToPdf(copy.Trim);
    const bool across = copy.QuarterTurns % 2 == 1;
    // The box as the copy sees it, its own width first.
    const double ownWidth = across ? slot.Height() : slot.Width();
    const double ownHeight = across ? slot.Width() : slot.Height();
    // The plan rounds the trim to whole millimetres: what is left over is shared out evenly.
    const double seenWidth = page.WidthMm() * PointsPerMm;
    const double seenHeight = page.HeightMm() * PointsPerMm;
    const Matrix centre{1, 0, 0, 1, (ownWidth - seenWidth) / 2, (ownHeight - seenHeight) / 2};

    const double l = slot.Left;
    const double b = slot.Bottom;
    Matrix turn;
    switch (copy.QuarterTurns) {
    case 1: // the copy's top to the sheet's right
        turn = {0, -1, 1, 0, l, b + ownWidth};
        break;
    case 2:
        turn = {-1, 0, 0, -1, l + ownWidth, b + ownHeight};
        break;
    case 3: // its top to the sheet's left
        turn = {0, 1, -1, 0, l + ownHeight, b};
        break;
    default:
        turn = {1, 0, 0, 1, l, b};
        break;
    }
    return Then(Then(page.ToSeen(), centre), turn);
}

} // namespace vendaro::impose
