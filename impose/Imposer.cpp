#include "Imposer.h"

#include "CropMarks.h"
#include "SideContent.h"

#include <algorithm>

namespace vendaro::impose {

namespace {

constexpr SideNames Names{"Copy", "All", "C"};

// One side of the sheet: its page, with the job page drawn at each copy and the marks.
void AddSide(qpdf::Sheet& sheet, const SheetFrame& frame, std::size_t form, std::size_t page,
             const PageGeometry& geometry, const std::vector<PlacedCopy>& copies,
             const std::vector<Mark>& marks) {
    const SideDrawing drawing = DrawSide(frame, copies, geometry, marks, Names);
    std::vector<qpdf::CellForm> cells;
    for (const Cell& cell : drawing.Cells)
        cells.push_back({cell.Name,
                         {PdfNumber(cell.Box.Left), PdfNumber(cell.Box.Bottom),
                          PdfNumber(cell.Box.Right), PdfNumber(cell.Box.Top)},
                         cell.Content});
    std::optional<std::string> registration;
    if (!marks.empty())
        registration = std::string(Names.Registration);
    sheet.AddSide(PdfNumber(frame.WidthPt()), PdfNumber(frame.HeightPt()), drawing.Content, cells,
                  form, std::string(Names.Form), registration, page);
}

qpdf::Box BoxOf(const PdfRect& r) {
    return {r.Left, r.Bottom, r.Right, r.Top};
}

} // namespace

std::variant<ImposedSheet, ImposeFault> ImposeSheet(const JobPdf& job,
                                                    const std::vector<plan::SheetCopy>& copies,
                                                    const SheetSize& sheet,
                                                    const ImposeOptions& options) {
    if (options.Duplex && !job.Back())
        return ImposeFault{"has no page 2 for the back"};
    const SheetFrame frame(sheet);
    const std::vector<PlacedCopy> front = FrontSide(copies);
    plan::Tenths bleed = 0;
    for (const plan::SheetCopy& copy : copies)
        bleed = std::max(bleed, copy.Trim.X - copy.Bleed.X);
    const MarkStyle style = MarkStyleFor(bleed);
    const auto marksOf = [&](const std::vector<PlacedCopy>& side) {
        return options.CropMarks ? PlaceCropMarks(side, sheet, style) : std::vector<Mark>{};
    };

    ImposedSheet result;
    try {
        qpdf::Sheet output(job.Document());
        const std::vector<Mark> frontMarks = marksOf(front);
        result.FrontMarks = frontMarks.size();
        AddSide(output, frame, output.AddPageForm(0, BoxOf(job.Front().Bleed)), 0, job.Front(), front,
                frontMarks);
        if (options.Duplex) {
            const std::vector<PlacedCopy> back = BackSide(front, sheet, *options.Duplex);
            AddSide(output, frame, output.AddPageForm(1, BoxOf(job.Back()->Bleed)), 1, *job.Back(),
                    back, marksOf(back));
        }
        output.CopyOutputIntents();
        // The same job gives the same bytes: no time, no random file identifier. The job's
        // streams are copied as they are, not decoded and compressed again.
        result.Pdf = output.Write(job.Document()->FileSize() + copies.size() * 64 + 65536);
        result.Warnings = output.TakeWarnings();
    } catch (const std::exception& error) {
        return ImposeFault{std::string("could not be imposed: ") + error.what()};
    }
    return result;
}

} // namespace vendaro::impose
