/*
 * Turns CSV into a GangList in one pass: open the input, skip to the header row, map its cells to
 * the known columns, then read each row below into a job. What spoils the list as a whole, such as
 * a bad header or a row of the wrong length, returns a GangListError at once, while a cell that
 * does not read only marks its own job and reading goes on. The column map must be filled before
 * the first job is read, since ReadJob finds its cells through it.
 */
#include "GangList.h"

#include "CliTexts.h"
#include "CsvReader.h"
#include "ExitStatus.h"
#include "GangTexts.h"
#include "GangValues.h"
#include "JobListHeader.h"
#include "NameList.h"
#include "PlanValues.h"
#include "TerminalText.h"
#include "TextToInt.h"
#include "Texts.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace vendaro::cli {

namespace {

// The gang column a header cell names, in any case and with spaces or tabs around it, or
// GangColumns.size().
std::size_t ColumnNamed(std::string_view cell) {
    const std::size_t first = cell.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return GangColumns.size();
    // The length left is last + 1 - first: a cell of "Width" with one space on each side has first
    // 1 and last 5, so five characters stay.
    cell = cell.substr(first, cell.find_last_not_of(" \t") + 1 - first);
    // Folds only the ASCII letters, whatever the locale. The names in GangColumns are lower case
    // already, so only the cell's side needs it.
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    // This form of std::equal compares the lengths too, so "wid" does not pass for "width".
    for (std::size_t column = 0; column < GangColumns.size(); ++column)
        if (std::equal(cell.begin(), cell.end(), GangColumns[column].begin(),
                       GangColumns[column].end(), [&](char a, char b) { return lower(a) == b; }))
            return column;
    return GangColumns.size();
}

// Returns what is wrong with the header, or nothing where the list can go on. A column it does not
// know is an error only under strict; otherwise its position is kept in Other.
std::optional<std::string> ReadHeader(GangList& list, const std::vector<std::string_view>& cells,
                                      bool strict) {
    // Cell has no initial value of its own, and the tests below for a repeated or a missing column
    // compare it with Absent.
    list.Cell.fill(GangList::Absent);
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        // Known or not, every cell is kept, so Header and a row's Cells can be read with the same
        // positions that Cell and Other hold.
        list.Header.emplace_back(cells[cell]);
        const std::size_t column = ColumnNamed(cells[cell]);
        if (column == GangColumns.size()) {
            if (strict)
                return std::string("unknown column '")
                    .append(cells[cell])
                    .append("' (the columns are ")
                    .append(NameList(GangColumns))
                    .append(")");
            list.Other.push_back(cell);
            continue;
        }
        // Refused even when not strict: Cell has room for one position per column, and the second
        // would silently replace the first.
        if (list.Cell[column] != GangList::Absent)
            return std::string("column '").append(cells[cell]).append("' named twice");
        list.Cell[column] = cell;
    }
    for (const std::size_t column : {WidthCell, HeightCell, QuantityCell})
        if (list.Cell[column] == GangList::Absent)
            return std::string("the list names no ")
                .append(GangColumns[column])
                .append(" column (a gang's list names width, height and quantity)");
    return std::nullopt;
}

// The job of one row; the first cell that does not read is its fault.
GangListJob ReadJob(const GangList& list, const std::vector<std::string_view>& cells,
                    std::size_t line, const plan::PlanOptions& defaults) {
    GangListJob out;
    out.Line = line;
    // Copied before any cell is judged, so a job with a fault still has its cells to repeat in the
    // answer.
    out.Cells.assign(cells.begin(), cells.end());
    // Relies on the row being as long as the header, which ReadGangList checks first. An absent
    // column reads as an empty cell.
    const auto cell = [&](std::size_t column) {
        return list.Cell[column] == GangList::Absent ? std::string_view{}
                                                     : cells[list.Cell[column]];
    };
    gang::GangJob& job = out.Job;
    // Set first, so an absent column or an empty cell leaves the request's value standing.
    job.Bleed = defaults.Bleed;
    job.Grain = defaults.Grain;
    const auto width = TextToInt(cell(WidthCell));
    const auto height = TextToInt(cell(HeightCell));
    const auto quantity = TextToInt(cell(QuantityCell));
    // Where several cells are wrong, the order of these tests decides which one is named. A job
    // returned with a Fault may have its sizes unset, so Fault has to be looked at before Job.
    if (!width) {
        out.Fault = vendaro::texts::BadWidth;
        return out;
    }
    if (!height) {
        out.Fault = vendaro::texts::BadHeight;
        return out;
    }
    if (!quantity) {
        out.Fault = gang::texts::BadQuantity;
        return out;
    }
    job.Width = *width;
    job.Height = *height;
    job.Quantity = *quantity;
    // Only a cell without any character counts as left out; one that holds just a space goes to
    // ParseBleed.
    if (!cell(BleedCell).empty()) {
        const auto bleed = ParseBleed(cell(BleedCell));
        if (!bleed) {
            out.Fault = texts::BadBleed;
            return out;
        }
        job.Bleed = *bleed;
    }
    if (!cell(GrainCell).empty()) {
        const auto grain = ParseGrain(cell(GrainCell));
        if (!grain) {
            out.Fault = texts::BadGrain;
            return out;
        }
        job.Grain = *grain;
    }
    if (!cell(OversCell).empty()) {
        // Takes the quantity as well, so it has to come after job.Quantity is set.
        const auto overs = ParseOvers(cell(OversCell), job.Quantity);
        if (!overs) {
            out.Fault = gang::texts::BadOvers;
            return out;
        }
        job.OversAccepted = *overs;
    }
    return out;
}

bool AllEmpty(const std::vector<std::string_view>& cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [](std::string_view cell) { return cell.empty(); });
}

} // namespace

std::variant<GangList, GangListError> ReadGangList(const JobListRequest& request, std::istream& in,
                                                   const plan::PlanOptions& defaults) {
    const bool fromStdin = request.Path == "-";
    const std::string name = fromStdin ? "standard input" : EscapeControls(request.Path);
    std::ifstream file;
    if (!fromStdin) {
        // Cleared so that a value left by an earlier call is not given as the reason. If the open
        // fails without setting errno, the message goes without one.
        errno = 0;
        file.open(request.Path, std::ios::binary);
        if (!file.is_open()) {
            const int error = errno;
            return GangListError{
                name + ": cannot be opened" +
                    (error != 0 ? std::string(": ") + std::strerror(error) : std::string()),
                ExitUsage};
        }
    }
    CsvOptions options;
    options.Separator = request.Separator;
    options.SeparatorLine = true;
    options.Encoding = request.Encoding;
    // The header is the first row that names a gang column; a title or a date may stand above
    // it, as above a job list's.
    options.IsHeader = [](const std::vector<std::string_view>& cells) {
        return std::any_of(cells.begin(), cells.end(), [](std::string_view cell) {
            return ColumnNamed(cell) != GangColumns.size();
        });
    };
    CsvReader reader(fromStdin ? in : file, options);
    const auto fault = [&](std::string_view what, std::size_t line) {
        std::string text = name;
        if (line != 0)
            text.append(":").append(std::to_string(line));
        return GangListError{text.append(": ").append(EscapeControls(what)), ExitUsage};
    };

    const HeaderRow header = FindHeaderRow(reader, options.IsHeader);
    CsvReader::Status status = header.Status;
    // A failed read is no fault of any row, so it is reported without a line.
    if (status == CsvReader::Status::Error)
        return fault(reader.ErrorText(), reader.ReadFailed() ? 0 : reader.ErrorLine());
    if (status == CsvReader::Status::End)
        return fault("no header row naming the columns", 0);
    GangList list;
    if (const auto wrong = ReadHeader(list, reader.Cells(), request.Strict))
        return fault(*wrong, reader.RowLine());
    // Taken before the loop, as Cells() gives the current row and the header's is gone after the
    // first Next().
    const std::size_t width = reader.Cells().size();

    while ((status = reader.Next()) == CsvReader::Status::Row) {
        const std::vector<std::string_view>& cells = reader.Cells();
        // Comes before the length test, so a blank line or a row of bare separators is passed over
        // whatever its length and does not count as a job.
        if (AllEmpty(cells))
            continue;
        if (cells.size() != width)
            return fault(std::to_string(cells.size()) + (cells.size() == 1 ? " cell" : " cells") +
                             " where the header names " + std::to_string(width),
                         reader.RowLine());
        // Tested before the push, so a list of exactly MaxGangJobs passes and the next row that is
        // not empty stops it.
        if (list.Jobs.size() == gang::MaxGangJobs)
            return fault("more than " + std::to_string(gang::MaxGangJobs) +
                             " jobs: a gang takes at most " + std::to_string(gang::MaxGangJobs),
                         reader.RowLine());
        list.Jobs.push_back(ReadJob(list, cells, reader.RowLine(), defaults));
    }
    // The loop ends on an error as well as at the end of the input; without this test a list
    // broken off halfway would pass as complete.
    if (status == CsvReader::Status::Error)
        return fault(reader.ErrorText(), reader.ReadFailed() ? 0 : reader.ErrorLine());
    if (list.Jobs.empty())
        return fault("no job below the header", 0);
    return list;
}

} // namespace vendaro::cli
