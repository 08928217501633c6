#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vendaro::cli {

// The columns a job list may name, in the order in which an answer row repeats the job. Then
// come the plan's options: job columns only when the list is planned (--plan), and the
// imposition's files, only when it is imposed (--impose); otherwise those names are other
// columns like any.
inline constexpr std::array<std::string_view, 12> JobColumns = {
    "format", "sheet", "width", "height", "hmargin", "vmargin",
    "run",    "gap",   "bleed", "grain", "pdf",     "output"};
inline constexpr std::size_t WindowColumns = 7;   // the window's: format to run
inline constexpr std::size_t PlannedColumns = 10; // and the plan's: gap to grain

// Positions in JobColumns.
enum JobColumn : std::size_t {
    FormatColumn,
    SheetColumn,
    WidthColumn,
    HeightColumn,
    HorizFieldColumn,
    VertFieldColumn,
    TirajColumn,
    GapColumn,
    BleedColumn,
    GrainColumn,
    PdfColumn,
    OutputColumn
};

// A column of the list with another name (a customer, a job name): the answer repeats it.
// It keeps its neighbours there: a column before every job column of the list comes first,
// one after every job column comes after the job's columns, and one between them right after
// the job column that it follows in the list.
struct OtherColumn {
    std::size_t Cell;  // its place in a row of the list
    std::string Name;  // as the header gives it
    std::size_t After; // the JobColumn it follows, or Front, or Back
    static constexpr std::size_t Front = JobColumns.size();
    static constexpr std::size_t Back = JobColumns.size() + 1;
};

// What the header row of a job list says.
struct ListColumns {
    static constexpr std::size_t Absent = static_cast<std::size_t>(-1);
    std::array<std::size_t, JobColumns.size()> Job; // the cell of each job column, or Absent
    std::vector<OtherColumn> Other;                 // in the order of the list
    std::size_t Named = WindowColumns;              // JobColumns up to this one are job columns
};

// Reads a header row: a job column's name in any case and with spaces or tabs around it, each
// job column once, at least one of them. strict refuses every other name. separator is the
// one the cells were split at, for the message when no job column is named. planned: the
// plan's columns are job columns too; imposed: and the imposition's.
std::variant<ListColumns, std::string> ReadHeader(const std::vector<std::string_view>& cells,
                                                  bool strict, char separator,
                                                  bool planned = false, bool imposed = false);

// Whether a row names a job column (among the plan's too when planned, and the imposition's
// when imposed): the list's header is the first row that does; rows above it are a title, a
// date.
bool NamesJobColumn(const std::vector<std::string_view>& cells, bool planned,
                    bool imposed = false);

// Why a list whose rows have cells split at separator has no header: none names a job column.
std::string NoHeaderText(char separator, bool planned, bool imposed = false);

// "','", "';'" or "tab".
std::string SeparatorName(char separator);

} // namespace vendaro::cli
