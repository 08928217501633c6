#pragma once

// The content stream of one side of the press sheet: the job page drawn once a copy, each
// clipped to its copy's bleed box, then the crop marks in the registration colour.

#include "CropMarks.h"
#include "PageGeometry.h"
#include "SheetSides.h"

#include <string>
#include <string_view>
#include <vector>

namespace vendaro::impose {

// The names by which the side's resources are drawn: the page's form XObject and the
// registration colour space.
struct SideNames {
    std::string_view Form;
    std::string_view Registration;
};

std::string SideContent(const SheetFrame& frame, const std::vector<PlacedCopy>& copies,
                        const PageGeometry& page, const std::vector<Mark>& marks,
                        const SideNames& names);

} // namespace vendaro::impose
