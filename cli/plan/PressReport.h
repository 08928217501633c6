#pragma once

// The parts of an answer that the press's figures and the window's wide counts add.

#include "PressPlan.h"
#include "WideCounts.h"

#include <string>

namespace vendaro::cli {

// The figures' lines, after the plan's: the sheets the run takes (unless withSheetsForRun is
// false: the answer gives them itself), the sheets to print, with a parent the press sheets
// it gives, how they lie on it where the grain is set, and the parent sheets; with a price
// the paper's cost. A figure that cannot be given has no line.
std::string PressLines(const plan::PressFigures& figures, bool withSheetsForRun);

// The figures' keys for the plan's object, as an object's compact JSON text:
// "sheets_for_run", "sheets_to_print", "parent" ({"width", "height", "per_parent",
// "parent_sheets", "turned"}, or null without a parent) and "cost" (a number, whole where it
// is whole, or null without a price), null where a figure cannot be given; and the figures'
// "message", which the plan's own message goes before.
std::string PressJson(const plan::PressFigures& figures);

// A cost as a JSON number's text: whole where it is whole.
std::string CostJson(const plan::Money& cost);

// The window's two counts where they pass 32 bits: two lines, or {"portrait", "landscape"}.
std::string WideCountLines(const plan::WideCounts& counts);
std::string WideCountsJson(const plan::WideCounts& counts);

} // namespace vendaro::cli
