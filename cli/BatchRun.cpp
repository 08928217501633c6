#include "BatchRun.h"

#include "BatchAnswer.h"
#include "CliTexts.h"
#include "CsvReader.h"
#include "ExitStatus.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>

namespace vendaro::cli {

namespace {

constexpr std::size_t Absent = JobColumns.size();
constexpr std::size_t FlushBytes = 64 * 1024;

// For each job column, the cell of a row that holds it, or Absent.
using ColumnMap = std::array<std::size_t, JobColumns.size()>;

std::string KnownColumns() {
    std::string names;
    for (const std::string_view name : JobColumns)
        names.append(names.empty() ? "" : ", ").append(name);
    return names;
}

// The header row's columns, or what is wrong with them.
std::variant<ColumnMap, std::string> MapColumns(const std::vector<std::string_view>& header) {
    ColumnMap map;
    map.fill(Absent);
    for (std::size_t cell = 0; cell < header.size(); ++cell) {
        const auto* found = std::find(JobColumns.begin(), JobColumns.end(), header[cell]);
        if (found == JobColumns.end())
            return "unknown column '" + std::string(header[cell]) + "' (the columns are " +
                   KnownColumns() + ")";
        std::size_t& slot = map[static_cast<std::size_t>(found - JobColumns.begin())];
        if (slot != Absent)
            return "column '" + std::string(header[cell]) + "' named twice";
        slot = cell;
    }
    return map;
}

// One job of the list: its texts, with the request's values for the columns left out, and
// its sheet, or the message that stops it before the calculation.
struct Job {
    JobTexts Texts;
    PaperChoice Paper;
    std::optional<CalcMessage> PaperFault;
};

Job MakeJob(const CalcRequest& request, const ColumnMap& columns,
            const std::vector<std::string_view>& cells) {
    Job job;
    job.Texts = {request.SheetGiven ? std::string_view{} : std::string_view(request.PaperText),
                 request.SheetGiven ? std::string_view(request.PaperText) : std::string_view{},
                 request.Width,
                 request.Height,
                 request.HorizField,
                 request.VertField,
                 request.Tiraj};
    job.Paper = request.Paper;
    for (std::size_t column = WidthColumn; column < columns.size(); ++column)
        if (columns[column] != Absent)
            job.Texts[column] = cells[columns[column]];

    // An empty format or sheet cell gives none: the other one, or the request's, is used.
    const auto cell = [&](std::size_t column) {
        return columns[column] != Absent ? cells[columns[column]] : std::string_view{};
    };
    const bool format = !cell(FormatColumn).empty();
    const bool sheet = !cell(SheetColumn).empty();
    if (format || sheet) {
        job.Texts[FormatColumn] = cell(FormatColumn);
        job.Texts[SheetColumn] = cell(SheetColumn);
    }
    if (format && sheet) {
        job.PaperFault = CalcMessage{texts::FormatAndSheet, InputBox::None};
    } else if (format) {
        if (const auto index = ParseFormat(job.Texts[FormatColumn]))
            job.Paper = FormatRow{*index};
        else
            job.PaperFault = CalcMessage{texts::BadFormat, InputBox::None};
    } else if (sheet) {
        if (const auto size = ParseSheet(job.Texts[SheetColumn]))
            job.Paper = *size;
        else
            job.PaperFault = CalcMessage{texts::BadSheet, InputBox::None};
    }
    return job;
}

} // namespace

int RunBatch(const CalcRequest& request, std::istream& stdinStream, std::ostream& out,
             std::ostream& err) {
    const std::string& path = *request.BatchPath;
    const bool fromStdin = path == "-";
    const std::string name = fromStdin ? "standard input" : path;
    std::ifstream file;
    if (!fromStdin) {
        errno = 0;
        file.open(path, std::ios::binary);
        if (!file) {
            const int error = errno;
            err << "vendaro-calc: " << name << ": cannot be opened"
                << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << "\n";
            return ExitUsage;
        }
    }
    CsvReader reader(fromStdin ? stdinStream : file);
    const auto malformed = [&](std::string_view what, std::size_t line) {
        err << "vendaro-calc: " << name;
        if (line != 0)
            err << ":" << line;
        err << ": " << what << "\n";
        return ExitUsage;
    };
    const auto readerFault = [&] {
        return malformed(reader.ErrorText(), reader.ReadFailed() ? 0 : reader.ErrorLine());
    };

    const CsvReader::Status headerStatus = reader.Next();
    if (headerStatus == CsvReader::Status::Error)
        return readerFault();
    if (headerStatus == CsvReader::Status::End)
        return malformed("no header row naming the columns", 0);
    const auto mapped = MapColumns(reader.Cells());
    if (const auto* fault = std::get_if<std::string>(&mapped))
        return malformed(*fault, reader.RowLine());
    const ColumnMap& columns = std::get<ColumnMap>(mapped);
    const std::size_t width = reader.Cells().size();

    const BatchAnswer answer(request.Json);
    std::string buffer;
    buffer.reserve(FlushBytes + 4096);
    answer.AppendHeader(buffer);
    bool anyMessage = false;
    // Answers go out in blocks; a stream that stops taking them ends the run.
    const auto flush = [&] {
        out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        buffer.clear();
        return static_cast<bool>(out);
    };

    CsvReader::Status status;
    while ((status = reader.Next()) == CsvReader::Status::Row) {
        const std::vector<std::string_view>& cells = reader.Cells();
        if (cells.size() != width) {
            if (!flush())
                return ExitWriteFailed;
            return malformed(std::to_string(cells.size()) +
                                 (cells.size() == 1 ? " cell" : " cells") +
                                 " where the header names " + std::to_string(width),
                             reader.RowLine());
        }
        const Job job = MakeJob(request, columns, cells);
        const CalcOutcome outcome =
            job.PaperFault
                ? CalcOutcome{*job.PaperFault}
                : Calculate(job.Paper, {job.Texts[WidthColumn], job.Texts[HeightColumn],
                                        job.Texts[HorizFieldColumn], job.Texts[VertFieldColumn],
                                        job.Texts[TirajColumn]});
        anyMessage = anyMessage || std::holds_alternative<CalcMessage>(outcome);
        answer.AppendRow(buffer, job.Texts, outcome);
        if (buffer.size() >= FlushBytes && !flush())
            return ExitWriteFailed;
    }
    if (!flush())
        return ExitWriteFailed;
    if (status == CsvReader::Status::Error)
        return readerFault();
    return anyMessage ? ExitMessage : ExitResults;
}

} // namespace vendaro::cli
