#pragma once

// The press sheet: a job PDF stepped across a sheet at the places of a plan, as a PDF ready for
// the press. The job's page goes into the sheet once, as a form XObject, with its fonts, images,
// colour spaces and transparency as they are, and is drawn at every copy; the job's output
// intent comes along. One call gives one sheet: the front, and with a duplex job its back.

#include "JobPdf.h"
#include "SheetSides.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vendaro::impose {

struct ImposeOptions {
    bool CropMarks = true;
    // Over which edge the press turns the sheet; none: the front alone, whatever the job has.
    std::optional<TurnEdge> Duplex;
};

struct ImposedSheet {
    std::string Pdf;
    std::size_t FrontMarks = 0;         // crop marks drawn on the front
    std::vector<std::string> Warnings; // what libqpdf repaired while copying the job's pages
};

// Why no sheet was made, in words that follow the job's name.
struct ImposeFault {
    std::string Text;
};

// `copies` are the copies' places on the sheet (plan::CopiesOnSheet), `sheet` its size
// (ShortSide across, LongSide down).
std::variant<ImposedSheet, ImposeFault> ImposeSheet(const JobPdf& job,
                                                    const std::vector<plan::SheetCopy>& copies,
                                                    const SheetSize& sheet,
                                                    const ImposeOptions& options);

} // namespace vendaro::impose
