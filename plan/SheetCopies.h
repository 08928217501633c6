#pragma once

// Where the copies of a planned sheet lie on the sheet itself: the one frame of the picture,
// of the answer's list of copies and of the imposed press sheet. The sheet's top-left corner
// is 0,0; x runs across, y down.

#include "SheetPlan.h"

#include <cstdint>
#include <vector>

namespace vendaro::plan {

// A rectangle on the sheet in tenths of a millimetre (see SheetPoint for why tenths).
struct SheetRect {
    Tenths X = 0;
    Tenths Y = 0;
    Tenths Width = 0;
    Tenths Height = 0;

    friend bool operator==(const SheetRect&, const SheetRect&) = default;
};

// One copy on the sheet: its trim box as placed (a turned copy lies a quarter turn clockwise,
// its height across), its box with the bleed (the same where there is none), and its turn.
struct SheetCopy {
    SheetRect Trim;
    SheetRect Bleed;
    bool Turned = false;

    friend bool operator==(const SheetCopy&, const SheetCopy&) = default;
};

// Every copy of the plan, block by block and, within a block, row by row: the order in which
// the picture numbers them.
std::vector<SheetCopy> CopiesOnSheet(const SheetPlan& planned);

// A rectangle of the usable area (PlaceCopy's frame) on the sheet.
SheetRect OnSheet(const SheetPlan& planned, const Rect& usable);

} // namespace vendaro::plan
