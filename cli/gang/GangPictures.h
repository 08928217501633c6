#pragma once

#include "GangOutcome.h"
#include "SheetPicture.h"

#include <vector>

namespace vendaro::cli {

// A picture of each layout, in the plan's order: each job's copies in a colour of their own,
// numbered by the job; with `cuts` the layout's cut program stroke by stroke, numbered, else
// the cuts of its tree in the middle of their gaps; a caption of the layout, its sheets, its
// jobs and with `cuts` its strokes.
std::vector<plan::SheetPicture> GangPictures(const GangOutcome& outcome, bool cuts);

} // namespace vendaro::cli
