/*
 * Matches the cells of a row against the job column names and turns the header row into a map from
 * job columns to cell positions, or into an error text. One lookup, limited to the columns that
 * the plan and imposition flags switch on, serves both the test for a header row and the reading
 * of it. Both must therefore get the same flags, or a row accepted as the header may be read
 * differently.
 */
#include "JobListHeader.h"

#include "NameList.h"

#include <algorithm>
#include <span>

namespace vendaro::cli {

namespace {

std::string KnownColumns(std::size_t named) {
    return NameList(std::span(JobColumns).first(named));
}

// The job column among the first `named` that a header cell names, or JobColumns.size().
std::size_t JobColumnNamed(std::string_view cell, std::size_t named) {
    const std::size_t first = cell.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return JobColumns.size();
    // The check above guarantees a character to keep, so the last position exists too: " Width\t"
    // has first 1 and last 5, which leaves the 5 characters of "Width".
    cell = cell.substr(first, cell.find_last_not_of(" \t") + 1 - first);
    const auto sameLetters = [](char a, char b) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        // Only the cell's letter is lowered, so the names in JobColumns must stay in lower case to
        // match.
        return lower(a) == b;
    };
    for (std::size_t column = 0; column < named; ++column)
        if (std::equal(cell.begin(), cell.end(), JobColumns[column].begin(),
                       JobColumns[column].end(), sameLetters))
            return column;
    return JobColumns.size();
}

// How many of JobColumns are job columns: the window's, the plan's too when planned, and the
// imposition's too when imposed.
std::size_t NamedColumns(bool planned, bool imposed) {
    // Imposed takes in the plan's columns even when planned is false, because the counts are
    // prefixes of JobColumns.
    return imposed ? JobColumns.size() : planned ? PlannedColumns : WindowColumns;
}

} // namespace

bool NamesJobColumn(const std::vector<std::string_view>& cells, bool planned, bool imposed) {
    const std::size_t named = NamedColumns(planned, imposed);
    return std::any_of(cells.begin(), cells.end(), [named](std::string_view cell) {
        return JobColumnNamed(cell, named) != JobColumns.size();
    });
}

std::string NoHeaderText(char separator, bool planned, bool imposed) {
    return std::string("no row names any of the columns ")
        .append(KnownColumns(NamedColumns(planned, imposed)))
        .append(" (cells split at ")
        .append(SeparatorName(separator))
        .append(")");
}

std::string SeparatorName(char separator) {
    // Appended piece by piece: "text" + std::string trips a false -Wrestrict of g++ 12.
    if (separator == '\t')
        return "tab";
    std::string name = "'";
    name.push_back(separator);
    name.push_back('\'');
    return name;
}

std::variant<ListColumns, std::string> ReadHeader(const std::vector<std::string_view>& cells,
                                                  bool strict, char separator, bool planned,
                                                  bool imposed) {
    ListColumns columns;
    columns.Job.fill(ListColumns::Absent);
    columns.Named = NamedColumns(planned, imposed);
    // Front equals JobColumns.size(), which is no column's index, so it also means that no job
    // column has come yet.
    std::size_t lastJob = OtherColumn::Front; // the job column seen last
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        const std::size_t column = JobColumnNamed(cells[cell], columns.Named);
        if (column == JobColumns.size()) {
            // An empty cell matches no column either, so strict refuses it too.
            if (strict)
                return std::string("unknown column '")
                    .append(cells[cell])
                    .append("' (the columns are ")
                    .append(KnownColumns(columns.Named))
                    .append(")");
            columns.Other.push_back({cell, std::string(cells[cell]), lastJob});
            continue;
        }
        if (columns.Job[column] != ListColumns::Absent)
            return std::string("column '").append(cells[cell]).append("' named twice");
        columns.Job[column] = cell;
        lastJob = column;
    }
    if (lastJob == OtherColumn::Front)
        return std::string("the header names none of the columns ")
            .append(KnownColumns(columns.Named))
            .append(" (its cells split at ")
            .append(SeparatorName(separator))
            .append(")");
    // Those after the last job column of the list go after all of the job's columns.
    for (auto other = columns.Other.rbegin();
         other != columns.Other.rend() && other->After == lastJob &&
         other->Cell > columns.Job[lastJob];
         ++other)
        other->After = OtherColumn::Back;
    // For "customer,format,note,width,remark", format is cell 1 and width cell 3; customer has
    // After Front, note has FormatColumn, and remark moved from WidthColumn to Back.
    return columns;
}

} // namespace vendaro::cli
