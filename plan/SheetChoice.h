#pragma once

#include "Money.h"
#include "PaperFormat.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace vendaro::plan {

// One sheet of a list that a job was planned on: its sides and the copies a sheet, or none
// where the job has no plan on it; and what its paper costs for the run, where it has a price.
struct SheetCandidate {
    SheetSize Sheet;
    std::optional<std::int32_t> PerSheet;
    std::optional<Money> Cost = std::nullopt;
};

// Which sheets of the list suit the run best, by their index in it; none where no sheet of
// the list takes a copy. Ties go to the earlier sheet.
struct SheetChoice {
    std::optional<std::size_t> LeastPaper;   // the least paper area for the whole run
    std::optional<std::size_t> FewestSheets; // the fewest sheets for the whole run
    std::optional<std::size_t> Cheapest;     // the lowest cost, of those that have one
};

// The sheets a run takes: its full sheets and one more for a partial last sheet; none for a
// run of 0 or below. perSheet is above 0.
std::int64_t SheetsForRun(std::int32_t perSheet, std::int32_t run);

// Only the sheets that take at least one copy count (and have sides above 0, as every sheet
// with a plan has). The paper of a sheet is its whole area, margins included, times the
// sheets the run takes. The cheapest is chosen among the sheets that count and have a cost.
SheetChoice ChooseSheets(std::span<const SheetCandidate> sheets, std::int32_t run);

} // namespace vendaro::plan
