#pragma once

#include "SheetCopies.h"
#include "SheetPlan.h"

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

} // namespace vendaro::plan
