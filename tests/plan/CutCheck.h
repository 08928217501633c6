#pragma once

// Whether a cut program cuts a sheet into its copies as a guillotine does: it keeps the
// pieces of paper itself and makes each stroke on them, finding the one piece the stroke runs
// right across, never through a copy; at the end every copy is a piece of its own, exactly its
// trim box, and every other piece holds no copy. It also checks what the program says to the
// cutter: the piece in hand, what stays against the gauge and how far, what comes off. The
// copies are worked out here from the plan's blocks, not with the planner's helpers.

#include "CutProgram.h"
#include "SheetPlan.h"

#include <string>
#include <vector>

namespace plantest {

// Every copy's trim box on the sheet, in tenths of a millimetre.
std::vector<vendaro::plan::SheetRect> TrimBoxes(const vendaro::plan::SheetPlan& planned);

// What is wrong with the program, or nothing.
std::string CutFaults(const vendaro::plan::SheetRect& sheet,
                      const std::vector<vendaro::plan::SheetRect>& copies,
                      const std::vector<vendaro::plan::Stroke>& strokes);

} // namespace plantest
