#include "SideContent.h"

#include "Placement.h"

#include <cmath>
#include <map>
#include <tuple>

namespace vendaro::impose {

namespace {

void Put(std::string& out, double value) {
    out += PdfNumber(value);
    out += ' ';
}

// A renderer paints every pixel that a clip touches: a clip that reached a ten-thousandth of a
// point beyond the page's bleed would show a line of what lies beyond it. The clip's edges are
// rounded inwards, and one step further, because the page's placement is rounded too (by half
// a step at most).
constexpr double ClipSteps = 10000; // PdfNumber's four decimals

double Up(double v) {
    return (std::ceil(v * ClipSteps) + 1) / ClipSteps;
}

double Down(double v) {
    return (std::floor(v * ClipSteps) - 1) / ClipSteps;
}

// What makes two copies draw alike: their job, their turn, their trim's size and where their
// bleed box lies around it.
using CellKey = std::tuple<std::size_t, int, plan::Tenths, plan::Tenths, plan::Tenths,
                           plan::Tenths, plan::Tenths, plan::Tenths>;

CellKey KeyOf(std::size_t job, const PlacedCopy& copy) {
    const plan::SheetRect& t = copy.Trim;
    const plan::SheetRect& b = copy.Bleed;
    return {job, copy.QuarterTurns, t.Width, t.Height, t.X - b.X, t.Y - b.Y,
            b.X + b.Width - t.X - t.Width, b.Y + b.Height - t.Y - t.Height};
}

// The cell of `copy`, in the frame whose origin is the copy's trim corner at the bottom left.
Cell MakeCell(std::string name, std::size_t job, const PlacedCopy& copy, const SheetFrame& frame,
              const PageGeometry& page, std::string_view form) {
    const PdfRect trim = frame.ToPdf(copy.Trim);
    const PdfRect bleed = frame.ToPdf(copy.Bleed);
    // The form's box is the page's bleed box; the copy's own bleed box may be narrower (the
    // plan's bleed), and nothing of the page may show beyond it.
    const PdfRect clip{Up(bleed.Left - trim.Left), Up(bleed.Bottom - trim.Bottom),
                       Down(bleed.Right - trim.Left), Down(bleed.Top - trim.Bottom)};
    Cell cell{std::move(name), job, clip, {}};
    std::string& out = cell.Content;
    // As a path, corner by corner: the numbers are the box's own.
    Put(out, clip.Left);
    Put(out, clip.Bottom);
    out += "m ";
    Put(out, clip.Right);
    Put(out, clip.Bottom);
    out += "l ";
    Put(out, clip.Right);
    Put(out, clip.Top);
    out += "l ";
    Put(out, clip.Left);
    Put(out, clip.Top);
    out += "l h W n ";
    Matrix m = PlacementOf(copy, page, frame);
    m.E -= trim.Left;
    m.F -= trim.Bottom;
    for (const double v : {m.A, m.B, m.C, m.D, m.E, m.F})
        Put(out, v);
    out += "cm /";
    out += form;
    out += " Do\n";
    return cell;
}

} // namespace

SideDrawing DrawSide(const SheetFrame& frame, const std::vector<SideJob>& jobs,
                     const std::vector<Mark>& marks, const SideNames& names) {
    SideDrawing side;
    std::string& out = side.Content;
    std::size_t copies = 0;
    for (const SideJob& job : jobs)
        copies += job.Copies.size();
    out.reserve(copies * 40 + marks.size() * 40 + 128);
    std::map<CellKey, std::size_t> cells;
    for (std::size_t j = 0; j < jobs.size(); ++j)
        for (const PlacedCopy& copy : jobs[j].Copies) {
            const auto [known, added] = cells.try_emplace(KeyOf(j, copy), side.Cells.size());
            if (added)
                side.Cells.push_back(
                    MakeCell(std::string(names.Cell) + std::to_string(side.Cells.size()), j, copy,
                             frame, *jobs[j].Page, names.Form));
            const PdfRect trim = frame.ToPdf(copy.Trim);
            out += "q 1 0 0 1 ";
            Put(out, trim.Left);
            Put(out, trim.Bottom);
            out += "cm /";
            out += side.Cells[known->second].Name;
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
    return side;
}

} // namespace vendaro::impose
