#pragma once

// Where a job page is drawn for one copy: the matrix that takes the page's own space onto the
// copy's trim box on the sheet, turned as the copy is, its trim centred in the box.

#include "PageGeometry.h"
#include "SheetSides.h"

namespace vendaro::impose {

Matrix PlacementOf(const PlacedCopy& copy, const PageGeometry& page, const SheetFrame& frame);

} // namespace vendaro::impose
