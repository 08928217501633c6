#pragma once

// A picture of a sheet of copies of several sizes (a gang's layout), drawn as PlanSvg draws
// its copies: each with its bleed, a mark at its top edge, its label turned with it, in the
// fill of its colour (copies of one job share one); the strokes of its cut program numbered
// in their order, or where it has none the cut lines; a caption of a few lines under it.

#include "CutProgram.h"
#include "PaperFormat.h"
#include "SheetCopies.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vendaro::plan {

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
    std::vector<PictureCut> Cuts;  // drawn where there are no strokes
    std::vector<Stroke> Strokes;   // the cut program, numbered
    std::string Title;
    std::vector<std::string> Caption;
};

// The picture as an SVG 1.1 document, to scale in millimetres.
std::string SheetPictureSvg(const SheetPicture& picture);

} // namespace vendaro::plan
