#pragma once

#include "SheetCopies.h"
#include "SheetPlan.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vendaro::plan {

// Above this many copies the picture draws each block as one rectangle with its columns and
// rows written in it, instead of every copy.
inline constexpr std::int32_t MaxDrawnCopies = 5000;

// A picture of the planned sheet as an SVG 1.1 document, to scale in millimetres: the sheet
// with its margins and every copy where CopiesOnSheet puts it, numbered in that order, with a
// mark at its top edge (turned copies lie a quarter turn clockwise: their top faces right, and
// so do their numbers), the bleed around each copy, every stroke of the cut program
// (CutProgram.h) numbered in its order, and under the sheet a caption: the sheet, the copy,
// the copies on the sheet and the strokes. Where the copies are drawn block by block, or lie
// beyond the sheet, the cut lines of the plan's tree stand for the strokes, each in the middle
// of its gap.
std::string PlanSvg(const SheetPlan& planned);

// A sheet of copies of several sizes (a gang's layout), drawn as PlanSvg draws its copies:
// each with its bleed, a mark at its top edge, its label turned with it, in the fill of its
// colour (copies of one job share one); the cut lines; a caption of a few lines under it.
struct PictureCopy {
    SheetRect Trim;
    SheetRect Bleed;
    bool Turned = false;
    std::string Label;
    std::size_t Colour = 0;
};
struct PictureCut {
    SheetPoint From;
    SheetPoint To;
};
struct SheetPicture {
    SheetSize Sheet;  // ShortSide across, LongSide down
    SheetRect Usable; // the usable area on the sheet
    std::vector<PictureCopy> Copies;
    std::vector<PictureCut> Cuts;
    std::string Title;
    std::vector<std::string> Caption;
};
std::string SheetPictureSvg(const SheetPicture& picture);

} // namespace vendaro::plan
