#pragma once

// The press sheet as PDF sees it. The planner places copies in tenths of a millimetre from the
// sheet's top-left corner, y down; a PDF page measures points from its bottom-left corner,
// y up. Every length the imposed sheet gets goes through this one conversion, so the PDF,
// the picture and the JSON list of copies cannot disagree.

#include "PaperFormat.h"
#include "SheetCopies.h"

#include <string>

namespace vendaro::impose {

inline constexpr double PointsPerMm = 72.0 / 25.4;

// A rectangle in PDF points, y up.
struct PdfRect {
    double Left = 0;
    double Bottom = 0;
    double Right = 0;
    double Top = 0;

    double Width() const { return Right - Left; }
    double Height() const { return Top - Bottom; }
};

// A PDF transformation [a b c d e f]: a point (x, y) goes to (a x + c y + e, b x + d y + f).
struct Matrix {
    double A = 1, B = 0, C = 0, D = 1, E = 0, F = 0;
};

// First `first`, then `second`.
Matrix Then(const Matrix& first, const Matrix& second);

class SheetFrame {
public:
    explicit SheetFrame(const SheetSize& sheet);

    double WidthPt() const { return width_; }
    double HeightPt() const { return height_; }
    // A point of the sheet frame in PDF points.
    double X(plan::Tenths x) const;
    double Y(plan::Tenths y) const;
    PdfRect ToPdf(const plan::SheetRect& rect) const;

private:
    double width_;
    double height_;
};

// A number as a content stream writes it: fixed, at most four decimals, no trailing zeros
// (the same text on every system, so the same job gives the same bytes everywhere).
std::string PdfNumber(double value);

} // namespace vendaro::impose
