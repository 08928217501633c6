/*
 * Works in two passes around the planner: the constructor opens each job's PDF and settles the
 * job's bleed, and Write later draws every layout from the PDFs kept open in jobs_. That vector
 * has one entry per row of the list, even for rows that cannot be used, so one index serves the
 * list, faults_ and the outcome's InRequest. A failure stays with its job or its layout: the loop
 * goes on with the next one, and the message says why.
 */
#include "GangImposer.h"

#include "FileReplace.h"
#include "Imposer.h"
#include "JobFromPdf.h"
#include "NumberedFile.h"
#include "ProgramName.h"
#include "RowImposer.h"
#include "SameFile.h"
#include "TerminalText.h"

#include <algorithm>
#include <cstring>

namespace vendaro::cli {

namespace {

// The view points into row.Cells, so it holds only while the row is left unchanged. A column the
// list does not name reads as an empty cell.
std::string_view CellOf(const GangList& list, const GangListJob& row, GangColumn column) {
    const std::size_t cell = list.Cell[column];
    return cell == GangList::Absent ? std::string_view() : std::string_view(row.Cells[cell]);
}

bool Blank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

std::string JobName(std::size_t job) {
    return "job " + std::to_string(job + 1);
}

// From millimetres counted from the usable area's corner to tenths counted from the sheet's: with
// Origin.X at 50, an r.X of 20 mm becomes 50 + 200 = 250.
plan::SheetRect OnSheet(const GangOutcome& o, const plan::Rect& r) {
    return {o.Origin.X + r.X * plan::TenthsPerMm, o.Origin.Y + r.Y * plan::TenthsPerMm,
            r.Width * plan::TenthsPerMm, r.Height * plan::TenthsPerMm};
}

} // namespace

GangImposer::GangImposer(GangList& list, const std::string& listPath, const ImposeRequest& options,
                         bool bleedGiven)
    : options_(options) {
    const std::string folder = ListFolder(listPath);
    for (std::size_t j = 0; j < list.Jobs.size(); ++j) {
        GangListJob& row = list.Jobs[j];
        // Added before any check can skip the row, so that jobs_[j] belongs to list.Jobs[j]
        // whatever becomes of it.
        Job& job = jobs_.emplace_back();
        if (row.Fault)
            continue; // not planned: nothing to impose
        const std::string_view cell = CellOf(list, row, PdfCell);
        // Keeps the text as it is for Faults() and passes it through EscapeControls only for the
        // line in said_.
        const auto fault = [&](std::string text) {
            job.Fault = std::move(text);
            said_.append(MessagePrefix)
                .append(JobName(j))
                .append(": ")
                .append(EscapeControls(job.Fault))
                .append("\n");
        };
        if (Blank(cell)) {
            fault(list.Cell[PdfCell] == GangList::Absent ? "no job PDF: the list has no pdf column"
                                                         : "no job PDF named in its pdf cell");
            continue;
        }
        job.Path = PathInListFolder(cell, folder);
        auto opened = impose::JobPdf::Open(job.Path);
        if (const auto* bad = std::get_if<impose::JobFault>(&opened)) {
            fault(std::string(cell).append(": ").append(bad->Text));
            continue;
        }
        GivenSizes given;
        given.Width = CellOf(list, row, WidthCell);
        given.Height = CellOf(list, row, HeightCell);
        // row.Job.Bleed cannot tell whether a bleed was given, since ReadJob starts it from the
        // defaults. The flag and the cell decide instead; with neither, given.Bleed stays unset
        // and the PDF's own bleed can count.
        if (bleedGiven || !Blank(CellOf(list, row, BleedCell)))
            given.Bleed = row.Job.Bleed;
        given.Duplex = options.Duplex.has_value();
        impose::JobPdf& pdf = std::get<impose::JobPdf>(opened);
        auto sized = SizesFromJob(pdf, given);
        if (const auto* bad = std::get_if<JobSizeFault>(&sized)) {
            fault(std::string(cell).append(": ").append(bad->Text));
            continue;
        }
        const JobSizes& sizes = std::get<JobSizes>(sized);
        // Written back into the caller's list, so a request made from the list after this
        // constructor plans with the settled bleed.
        row.Job.Bleed = sizes.Bleed;
        std::vector<std::string> notes = pdf.Warnings();
        notes.insert(notes.end(), sizes.Notes.begin(), sizes.Notes.end());
        for (const std::string& note : notes)
            said_.append(MessagePrefix)
                .append(JobName(j))
                .append(": ")
                .append(EscapeControls(std::string(cell)))
                .append(": ")
                .append(EscapeControls(note))
                .append("\n");
        // Moved last, as pdf is still read above. Each path that skips the row leaves job.Pdf
        // empty, which is what Write tests.
        job.Pdf.emplace(std::move(pdf));
    }
    for (const Job& job : jobs_)
        faults_.push_back(job.Fault);
}

// Each layout gets its LayoutSheet before anything can fail, so sheets[l] answers for Layouts[l].
// Only a file that cannot be written sets failed; a job without a PDF or a fault from ImposeSheet
// leaves it as it was.
std::vector<LayoutSheet> GangImposer::Write(const GangOutcome& o, std::string& said,
                                            bool& failed) const {
    std::vector<LayoutSheet> sheets;
    for (std::size_t l = 0; l < o.Plan.Layouts.size(); ++l) {
        const gang::GangLayout& layout = o.Plan.Layouts[l];
        LayoutSheet& sheet = sheets.emplace_back();
        const std::string name = NumberedFileName(options_.OutputPath, l + 1, ".pdf");
        const auto notWritten = [&](std::string why) {
            sheet.Message = std::move(why);
            said.append(MessagePrefix)
                .append(EscapeControls(name))
                .append(": not written: ")
                .append(EscapeControls(sheet.Message))
                .append("\n");
        };
        // The layout's jobs in the list's order, each with its copies on the sheet.
        std::vector<std::size_t> listed;
        // Runs parallel to listed: jobs[k] is row listed[k] of the list, and ImposeSheet's faults
        // and notes name a job by that k. The pointer is null for a job without a PDF, and such a
        // layout is given up before ImposeSheet is called.
        std::vector<impose::SheetJob> jobs;
        for (std::size_t j = 0; j < o.InRequest.size(); ++j) {
            if (!o.InRequest[j] || layout.Copies[*o.InRequest[j]] == 0)
                continue;
            listed.push_back(j);
            jobs.push_back({jobs_[j].Pdf ? &*jobs_[j].Pdf : nullptr, {}});
        }
        for (const gang::PlacedCopy& copy : gang::PlaceCopies(o.Request, o.Plan, layout)) {
            // Turns the copy's request index into a list row, and the row into its place in
            // listed: with rows 0, 2 and 5 on the sheet, a copy of row 2 goes to jobs[1].
            const std::size_t at = static_cast<std::size_t>(
                std::find(listed.begin(), listed.end(), ListJob(o, copy.Job)) - listed.begin());
            jobs[at].Copies.push_back({OnSheet(o, copy.Trim), OnSheet(o, copy.Bleed), copy.Turned});
        }
        std::string why;
        // Stops at the first reason found. It has to run before the write, because the new sheet
        // would otherwise replace a PDF it is drawn from.
        for (std::size_t k = 0; k < listed.size() && why.empty(); ++k) {
            const Job& job = jobs_[listed[k]];
            if (!job.Pdf)
                why = JobName(listed[k]) + ": " + job.Fault;
            else if (SameFile(job.Path, name))
                why = "it is the PDF of " + JobName(listed[k]) + " itself";
        }
        if (!why.empty()) {
            notWritten(why);
            continue;
        }
        impose::ImposeOptions imposing;
        imposing.CropMarks = options_.CropMarks;
        imposing.Duplex = options_.Duplex;
        const auto imposed = impose::ImposeSheet(jobs, o.Sheet, imposing);
        if (const auto* fault = std::get_if<impose::ImposeFault>(&imposed)) {
            notWritten(fault->Job ? JobName(listed[*fault->Job]) + ": " + fault->Text : fault->Text);
            continue;
        }
        const impose::ImposedSheet& made = std::get<impose::ImposedSheet>(imposed);
        const auto note = [&](const std::string& text) {
            said.append(MessagePrefix).append(EscapeControls(name)).append(": ").append(EscapeControls(text)).append("\n");
        };
        for (const std::string& warning : made.Warnings)
            note(warning);
        for (const impose::JobNote& jobNote : made.JobNotes)
            note(JobName(listed[jobNote.Job]) + " " + jobNote.Text);
        // Crop marks that were asked for but found no room earn a note, not a failure: the sheet
        // is still written.
        if (options_.CropMarks && made.FrontMarks == 0)
            note("no crop mark has room: they need margins or gaps of at least the mark's offset "
                 "and length");
        if (const int error = WriteFileReplacing(name, made.Pdf)) {
            sheet.Message = std::string("cannot be written: ") + std::strerror(error);
            note(sheet.Message);
            failed = true;
            continue;
        }
        // Filled in only once the file is written, since the reports take an empty Output to mean
        // that the layout has no sheet.
        sheet.Output = name;
        sheet.Sides = options_.Duplex ? 2 : 1;
        sheet.Marks = made.FrontMarks;
    }
    return sheets;
}

} // namespace vendaro::cli
