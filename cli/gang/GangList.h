#pragma once

// The job list of a gang run: CSV in any dialect a job list of --batch may be in (the reader
// and its options are the batch's), with a header row naming the columns width, height and
// quantity, and optionally bleed, grain, overs and pdf; any other column is kept, to be
// repeated in the answer. A cell of bleed or grain left empty takes the request's value.

#include "CalcOptions.h"
#include "GangInput.h"

#include <array>
#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vendaro::cli {

// The columns a gang's list may name, in the order the answer repeats them.
inline constexpr std::array<std::string_view, 7> GangColumns = {
    "width", "height", "quantity", "bleed", "grain", "overs", "pdf"};

// Positions in GangColumns.
enum GangColumn : std::size_t {
    WidthCell,
    HeightCell,
    QuantityCell,
    BleedCell,
    GrainCell,
    OversCell,
    PdfCell
};

// One job of the list: its line, its cells as the list gives them, the job read from them,
// or why a cell does not read.
struct GangListJob {
    std::size_t Line = 0;
    std::vector<std::string> Cells; // every cell of the row, in the list's order
    gang::GangJob Job;
    std::optional<std::string_view> Fault;
};

struct GangList {
    std::vector<std::string> Header;                  // the header row's cells, as given
    std::array<std::size_t, GangColumns.size()> Cell; // each column's cell, or Absent
    std::vector<std::size_t> Other;                   // the cells of the other columns
    std::vector<GangListJob> Jobs;
    static constexpr std::size_t Absent = static_cast<std::size_t>(-1);
};

// What stops the list: one line for standard error (the file's name and the line where it
// is known come first) and the exit status.
struct GangListError {
    std::string Text;
    int Status = 0;
};

// Reads the list at list.Path ("-": in). defaults are the request's bleed and grain for the
// cells that leave them out. A list of more jobs than a gang takes stops at the first one
// too many.
std::variant<GangList, GangListError> ReadGangList(const JobListRequest& list, std::istream& in,
                                                   const plan::PlanOptions& defaults);

} // namespace vendaro::cli
