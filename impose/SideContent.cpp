#include "SideContent.h"

#include "Placement.h"

#include <cmath>

namespace vendaro::impose {

namespace {

void Put(std::string& out, double value) {
    out += PdfNumber(value);
    out += ' ';
}

// A renderer paints every pixel that a clip touches: a clip rounded outwards by a ten-thousandth
// of a point would show a line of what lies beyond the bleed. Its edges are rounded inwards.
constexpr double ClipSteps = 10000; // PdfNumber's four decimals

double Up(double v) {
    return std::ceil(v * ClipSteps) / ClipSteps;
}

double Down(double v) {
    return std::floor(v * ClipSteps) / ClipSteps;
}

} // namespace

std::string SideContent(const SheetFrame& frame, const std::vector<PlacedCopy>& copies,
                        const PageGeometry& page, const std::vector<Mark>& marks,
                        const SideNames& names) {
    std::string out;
    out.reserve(copies.size() * 120 + marks.size() * 40 + 128);
    for (const PlacedCopy& copy : copies) {
        // The form's box is the page's bleed box; the copy's own bleed box may be narrower (the
        // plan's bleed), and nothing of the page may show beyond it.
        const PdfRect bleed = frame.ToPdf(copy.Bleed);
        const PdfRect clip{Up(bleed.Left), Up(bleed.Bottom), Down(bleed.Right), Down(bleed.Top)};
        out += "q ";
        Put(out, clip.Left);
        Put(out, clip.Bottom);
        Put(out, Down(clip.Width()));
        Put(out, Down(clip.Height()));
        out += "re W n ";
        const Matrix m = PlacementOf(copy, page, frame);
        for (const double v : {m.A, m.B, m.C, m.D, m.E, m.F})
            Put(out, v);
        out += "cm /";
        out += names.Form;
        out += " Do Q\n";
    }
    if (!marks.empty()) {
        // Hairlines at full tint of a colour that prints on every plate, square-ended.
        out += "q /";
        out += names.Registration;
        out += " CS 1 SCN ";
        Put(out, MarkLinePt);
        out += "w 0 J [] 0 d\n";
        for (const Mark& mark : marks) {
            Put(out, frame.X(mark.X1));
            Put(out, frame.Y(mark.Y1));
            out += "m ";
            Put(out, frame.X(mark.X2));
            Put(out, frame.Y(mark.Y2));
            out += "l\n";
        }
        out += "S Q\n";
    }
    return out;
}

} // namespace vendaro::impose
