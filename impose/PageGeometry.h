#pragma once

// A job page's boxes, as the imposer reads them: its trim (TrimBox, else CropBox, else
// MediaBox) and its bleed (BleedBox, else CropBox, else MediaBox, inside the page), in the
// page's own space, and how the page is shown (/Rotate, /UserUnit). Sizes and bleeds are given
// as the page is seen, rotation applied.

#include "LibQpdf.h"
#include "SheetFrame.h"

#include <optional>

namespace vendaro::impose {

// The bleed beyond the trim on each side of the page as seen, in mm (0 where there is none).
struct SideBleeds {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;

    double Least() const;
};

struct PageGeometry {
    PdfRect Trim;  // page space, points
    PdfRect Bleed; // page space, points; holds Trim
    int QuarterTurns = 0; // /Rotate: the page is shown turned this far clockwise
    double UserUnit = 1;  // points per unit of page space

    // The trim as seen, in mm.
    double WidthMm() const;
    double HeightMm() const;
    SideBleeds BleedMm() const;
    // From page space to the page as seen, in points, its trim's bottom-left corner at 0,0.
    Matrix ToSeen() const;
};

// The geometry of a page with these boxes, or none where they give it no size (no MediaBox, or
// a trim less than a millimetre wide or high).
std::optional<PageGeometry> GeometryOf(const qpdf::PageBoxes& boxes);

} // namespace vendaro::impose
