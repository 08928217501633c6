#pragma once

// The cut program in an answer (--cuts): its keys in the plan's JSON object and its lines in
// the text, the program worked out from the plan on its sheet, or from a gang layout's tree.

#include "CutTree.h"
#include "PlannedJob.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vendaro::cli {

// Programs of more strokes than this are counted, not listed.
inline constexpr std::int64_t MaxListedStrokes = 100000;

// The keys for the plan's object, as an object's compact JSON text: "cuts": [{"from": [x, y],
// "to": [x, y]}, ...] (in mm from the sheet's top left corner, in the order a cutter makes
// them; null where there are more than MaxListedStrokes), "cut_count" and "cuts_proved" (no
// plan of as many copies takes fewer strokes). Where copies lie beyond the sheet's edges, cuts
// and cut_count are null. {} for an outcome with no plan.
std::string CutsJson(const PlanOutcome& outcome);

// "Резов по плану: N", the sentence that they are not proved the fewest where they are not,
// then each stroke as a cutter reads it (CutTexts.h); nothing for an outcome with no plan.
std::string CutLines(const PlanOutcome& outcome);

// The same two of any tree of copies (a gang's layout): "cuts" and "cut_count" as above, null
// where copies lie beyond the sheet; and its lines, each after `indent`, without a word on
// whether they are the fewest.
std::string TreeCutsJson(const plan::CutTree& tree);
std::string TreeCutLines(const plan::CutTree& tree, std::string_view indent);

} // namespace vendaro::cli
