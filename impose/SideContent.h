#pragma once

// What one side of the press sheet draws: each job's page once a copy of it, each clipped to
// its copy's bleed box, then the crop marks in the registration colour. Copies of one job that
// lie the same way round with the same boxes share a cell: a small form that clips and places
// the job's page relative to the copy's corner, so that each copy is only a move and a cell
// drawn (a sheet of thousands of labels stays small and quick to write).

#include "CropMarks.h"
#include "PageGeometry.h"
#include "SheetSides.h"

#include <string>
#include <string_view>
#include <vector>

namespace vendaro::impose {

// The names by which a side's resources are drawn: the job page's form (inside the cells),
// the registration colour space, and the prefix of the cells' names.
struct SideNames {
    std::string_view Form;
    std::string_view Registration;
    std::string_view Cell;
};

// One cell: its name, the job whose page it draws (by its index among the side's jobs), its
// box (the copy's bleed box, from the copy's trim corner at the bottom left) and its content.
struct Cell {
    std::string Name;
    std::size_t Job = 0;
    PdfRect Box;
    std::string Content;
};

// One job's page on the side and its copies there.
struct SideJob {
    const PageGeometry* Page = nullptr;
    std::vector<PlacedCopy> Copies;
};

struct SideDrawing {
    std::string Content; // the side's page
    std::vector<Cell> Cells;
};

// The jobs' copies job by job, each in its order, then the marks. Each cell draws its job's
// page as names.Form, which its own resources name.
SideDrawing DrawSide(const SheetFrame& frame, const std::vector<SideJob>& jobs,
                     const std::vector<Mark>& marks, const SideNames& names);

} // namespace vendaro::impose
