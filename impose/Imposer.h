#pragma once

// The press sheet: job PDFs stepped across a sheet at the places of a plan, as a PDF ready for
// the press. Each job's page goes into the sheet once, as a form XObject, with its fonts,
// images, colour spaces and transparency as they are, and is drawn at every copy of the job;
// the jobs' output intent comes along. One call gives one sheet: the front, and with duplex
// jobs its back. A sheet holds one job (a plan of one job) or several (a gang's layout).

#include "JobPdf.h"
#include "SheetSides.h"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vendaro::impose {

struct ImposeOptions {
    bool CropMarks = true;
    // Over which edge the press turns the sheet; none: the front alone, whatever the jobs have.
    std::optional<TurnEdge> Duplex;
};

// What there is to say of one job of several, by its index among them.
struct JobNote {
    std::size_t Job = 0;
    std::string Text;
};

struct ImposedSheet {
    std::string Pdf;
    std::size_t FrontMarks = 0;         // crop marks drawn on the front
    std::vector<std::string> Warnings; // what libqpdf repaired while copying the jobs' pages
    std::vector<JobNote> JobNotes;     // a job made for another printing condition
};

// Why no sheet was made, in words that follow the job's name; of several jobs, the one it is
// about where it is about one (its index among them).
struct ImposeFault {
    std::string Text;
    std::optional<std::size_t> Job = std::nullopt;
};

// `copies` are the copies' places on the sheet (plan::CopiesOnSheet), `sheet` its size
// (ShortSide across, LongSide down).
std::variant<ImposedSheet, ImposeFault> ImposeSheet(const JobPdf& job,
                                                    const std::vector<plan::SheetCopy>& copies,
                                                    const SheetSize& sheet,
                                                    const ImposeOptions& options);

// One job of a sheet of several: its PDF and its copies' places on the sheet.
struct SheetJob {
    const JobPdf* Job = nullptr;
    std::vector<plan::SheetCopy> Copies;
};

// Several jobs on one sheet, each drawn from its own page (and its page 2 on the back, where
// every job needs one). The crop marks have room only clear of every job's copies, their
// offset at least the widest bleed. The sheet takes the output intent and, for each side, the
// transparency group of the first job that has one; a job whose output intent names another
// condition has a note. One job gives the same bytes as the call above.
std::variant<ImposedSheet, ImposeFault> ImposeSheet(const std::vector<SheetJob>& jobs,
                                                    const SheetSize& sheet,
                                                    const ImposeOptions& options);

} // namespace vendaro::impose
