#include "Imposer.h"

#include "CropMarks.h"
#include "SideContent.h"

#include <algorithm>

namespace vendaro::impose {

namespace {

constexpr SideNames Names{"Copy", "All", "C"};

// One side of the sheet: its page, with each job's page drawn at each of its copies (the
// forms of `forms`, one a job) and the marks.
void AddSide(qpdf::Sheet& sheet, const SheetFrame& frame, const std::vector<std::size_t>& forms,
             const std::vector<qpdf::PageOf>& pages, const std::vector<SideJob>& jobs,
             const std::vector<Mark>& marks) {
    const SideDrawing drawing = DrawSide(frame, jobs, marks, Names);
    std::vector<qpdf::CellForm> cells;
    for (const Cell& cell : drawing.Cells)
        cells.push_back({cell.Name,
                         forms[cell.Job],
                         {PdfNumber(cell.Box.Left), PdfNumber(cell.Box.Bottom),
                          PdfNumber(cell.Box.Right), PdfNumber(cell.Box.Top)},
                         cell.Content});
    std::optional<std::string> registration;
    if (!marks.empty())
        registration = std::string(Names.Registration);
    sheet.AddSide(PdfNumber(frame.WidthPt()), PdfNumber(frame.HeightPt()), drawing.Content, cells,
                  std::string(Names.Form), registration, pages);
}

qpdf::Box BoxOf(const PdfRect& r) {
    return {r.Left, r.Bottom, r.Right, r.Top};
}

std::vector<PlacedCopy> AllOf(const std::vector<SideJob>& side) {
    std::vector<PlacedCopy> all;
    for (const SideJob& job : side)
        all.insert(all.end(), job.Copies.begin(), job.Copies.end());
    return all;
}

} // namespace

std::variant<ImposedSheet, ImposeFault> ImposeSheet(const JobPdf& job,
                                                    const std::vector<plan::SheetCopy>& copies,
                                                    const SheetSize& sheet,
                                                    const ImposeOptions& options) {
    auto imposed = ImposeSheet(std::vector<SheetJob>{{&job, copies}}, sheet, options);
    if (auto* fault = std::get_if<ImposeFault>(&imposed))
        fault->Job.reset();
    return imposed;
}

std::variant<ImposedSheet, ImposeFault> ImposeSheet(const std::vector<SheetJob>& jobs,
                                                    const SheetSize& sheet,
                                                    const ImposeOptions& options) {
    for (std::size_t j = 0; j < jobs.size(); ++j)
        if (options.Duplex && !jobs[j].Job->Back())
            return ImposeFault{"has no page 2 for the back", j};
    const SheetFrame frame(sheet);
    std::vector<SideJob> front;
    plan::Tenths bleed = 0;
    std::size_t copies = 0, room = 65536;
    for (const SheetJob& job : jobs) {
        front.push_back({&job.Job->Front(), FrontSide(job.Copies)});
        for (const plan::SheetCopy& copy : job.Copies)
            bleed = std::max(bleed, copy.Trim.X - copy.Bleed.X);
        copies += job.Copies.size();
        room += job.Job->Document()->FileSize();
    }
    const MarkStyle style = MarkStyleFor(bleed);
    // Marks have room only clear of every job's copies.
    const auto marksOf = [&](const std::vector<SideJob>& side) {
        return options.CropMarks ? PlaceCropMarks(AllOf(side), sheet, style) : std::vector<Mark>{};
    };

    ImposedSheet result;
    try {
        std::vector<std::shared_ptr<qpdf::Source>> sources;
        for (const SheetJob& job : jobs)
            sources.push_back(job.Job->Document());
        qpdf::Sheet output(sources);
        const auto addSide = [&](std::size_t page, const std::vector<SideJob>& side) {
            std::vector<std::size_t> forms;
            std::vector<qpdf::PageOf> pages;
            for (std::size_t j = 0; j < jobs.size(); ++j) {
                pages.push_back({j, page});
                forms.push_back(output.AddPageForm(pages.back(), BoxOf(side[j].Page->Bleed)));
            }
            const std::vector<Mark> marks = marksOf(side);
            AddSide(output, frame, forms, pages, side, marks);
            return marks.size();
        };
        result.FrontMarks = addSide(0, front);
        if (options.Duplex) {
            std::vector<SideJob> back;
            for (std::size_t j = 0; j < jobs.size(); ++j)
                back.push_back({&*jobs[j].Job->Back(), BackSide(front[j].Copies, sheet, *options.Duplex)});
            addSide(1, back);
        }
        output.CopyOutputIntents();
        // The same jobs give the same bytes: no time, no random file identifier. The jobs'
        // streams are copied as they are, not decoded and compressed again.
        result.Pdf = output.Write(room + copies * 64);
        result.Warnings = output.TakeWarnings();
    } catch (const std::exception& error) {
        return ImposeFault{std::string("could not be imposed: ") + error.what()};
    }
    // The sheet is printed to one condition: the first job's that names one.
    std::string condition;
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        const std::string own = jobs[j].Job->Document()->OutputCondition();
        if (own.empty())
            continue;
        if (condition.empty())
            condition = own;
        else if (own != condition)
            result.JobNotes.push_back(
                {j, "is made for " + own + ", but the sheet is printed for " + condition +
                        " (the output intent of the first job that has one)"});
    }
    return result;
}

} // namespace vendaro::impose
