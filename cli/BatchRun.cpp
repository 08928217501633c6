#include "BatchRun.h"

#include "BatchAnswer.h"
#include "BlockWriter.h"
#include "CliTexts.h"
#include "CsvReader.h"
#include "ExitStatus.h"
#include "JobListHeader.h"
#include "PlanValues.h"
#include "PlannedJob.h"
#include "ProgramName.h"
#include "TerminalText.h"
#include "Texts.h"
#include "WideFileName.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

namespace vendaro::cli {

namespace {

// One job of the list: its texts, with the request's values for the columns left out, and
// its sheet, or the message that stops it before the calculation.
struct Job {
    JobTexts Texts;
    PaperChoice Paper;
    std::optional<CalcMessage> PaperFault;
};

// The job of one row, on the request's values.
class JobMaker {
public:
    JobMaker(const CalcRequest& request, const ListColumns& columns)
        : request_(request), columns_(columns.Job) {
        const bool sheetGiven = std::holds_alternative<SheetSize>(request.Paper);
        defaults_ = {sheetGiven ? std::string_view{} : std::string_view(request.PaperText),
                     sheetGiven ? std::string_view(request.PaperText) : std::string_view{},
                     request.Width,
                     request.Height,
                     request.HorizField,
                     request.VertField,
                     request.Tiraj};
        if (request.Plan) {
            defaults_[GapColumn] = request.Plan->GapText;
            defaults_[BleedColumn] = request.Plan->BleedText;
            defaults_[GrainColumn] = request.Plan->GrainText;
        }
    }

    Job Make(const std::vector<std::string_view>& cells) const {
        Job job;
        job.Texts = defaults_;
        job.Paper = request_.Paper;
        for (std::size_t column = WidthColumn; column <= TirajColumn; ++column)
            if (columns_[column] != ListColumns::Absent)
                job.Texts[column] = cells[columns_[column]];

        // An empty format or sheet cell gives none: the other one, or the request's, is used.
        // So does an empty cell of the plan's options: the request's value stands.
        const auto cell = [&](std::size_t column) {
            return columns_[column] != ListColumns::Absent ? cells[columns_[column]]
                                                           : std::string_view{};
        };
        for (const std::size_t column : {GapColumn, BleedColumn, GrainColumn})
            if (!cell(column).empty())
                job.Texts[column] = cell(column);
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

private:
    const CalcRequest& request_;
    std::array<std::size_t, JobColumns.size()> columns_;
    JobTexts defaults_;
};

// The plan of a job whose window's answer had results, with the job's own gap, bleed and grain,
// within the limits; a cell of them that does not read is the plan's message.
PlanCells PlanOfJob(const Job& job, const plan::SearchLimits& limits) {
    PlanCells cells;
    plan::PlanOptions options;
    const auto gaps = ParseGaps(job.Texts[GapColumn]);
    const auto bleed = ParseBleed(job.Texts[BleedColumn]);
    const auto grain = ParseGrain(job.Texts[GrainColumn]);
    if (!gaps) {
        cells.Message = texts::BadGap;
        return cells;
    }
    if (!bleed) {
        cells.Message = texts::BadBleed;
        return cells;
    }
    if (!grain) {
        cells.Message = texts::BadGrain;
        return cells;
    }
    options.GapAcross = gaps->Across;
    options.GapDown = gaps->Down;
    options.Bleed = *bleed;
    options.Grain = *grain;
    const PlanOutcome outcome =
        PlanOn(job.Paper,
               {job.Texts[WidthColumn], job.Texts[HeightColumn], job.Texts[HorizFieldColumn],
                job.Texts[VertFieldColumn], job.Texts[TirajColumn]},
               options, limits);
    if (const auto* none = std::get_if<plan::NoPlan>(&outcome)) {
        cells.Message = none->Message;
        return cells;
    }
    const plan::SheetPlan& planned = std::get<plan::SheetPlan>(outcome);
    cells.PerSheet = planned.Layout.Count;
    cells.Gain = planned.Layout.Gain;
    cells.Proved = planned.Layout.Proved;
    if (planned.Run) {
        cells.FullSheets = planned.Run->FullSheets;
        cells.OnFullSheets = planned.Run->OnFullSheets;
        cells.LeftOver = planned.Run->LeftOver;
    } else {
        cells.Message = vendaro::texts::NoCopyPerSheet; // the run is not divided by 0
    }
    return cells;
}

bool AllEmpty(const std::vector<std::string_view>& cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [](std::string_view cell) { return cell.empty(); });
}

// The job list's file by its UTF-8 name. On Windows by its wide name, so that every name
// opens whatever the system's ANSI code page is.
void Open(std::ifstream& file, const std::string& path) {
#ifdef _WIN32
    if (const auto name = WideFileName(path))
        file.open(std::filesystem::path(*name), std::ios::binary);
    else
        errno = EINVAL; // no name that Windows can take
#else
    file.open(path, std::ios::binary);
#endif
}

} // namespace

int RunBatch(const CalcRequest& request, std::istream& stdinStream, std::ostream& out,
             std::ostream& err) {
    const JobListRequest& list = *request.JobList;
    const bool fromStdin = list.Path == "-";
    const std::string name = fromStdin ? "standard input" : EscapeControls(list.Path);
    std::ifstream file;
    if (!fromStdin) {
        errno = 0;
        Open(file, list.Path);
        if (!file.is_open()) {
            const int error = errno;
            err << MessagePrefix << name << ": cannot be opened"
                << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << "\n";
            return ExitUsage;
        }
    }

    CsvOptions options;
    options.Separator = list.Separator;
    options.SeparatorLine = true;
    options.Encoding = list.Encoding;
    CsvReader reader(fromStdin ? stdinStream : file, options);
    const auto malformed = [&](std::string_view what, std::size_t line) {
        err << MessagePrefix << name;
        if (line != 0)
            err << ":" << line;
        err << ": " << EscapeControls(what) << "\n";
        return ExitUsage;
    };
    const auto readerFault = [&] {
        return malformed(reader.ErrorText(), reader.ReadFailed() ? 0 : reader.ErrorLine());
    };

    // The header: the first row with anything in it.
    CsvReader::Status status;
    while ((status = reader.Next()) == CsvReader::Status::Row && AllEmpty(reader.Cells())) {
    }
    if (status == CsvReader::Status::Error)
        return readerFault();
    if (status == CsvReader::Status::End)
        return malformed("no header row naming the columns", 0);
    const auto header =
        ReadHeader(reader.Cells(), list.Strict, reader.Separator(), request.Plan.has_value());
    if (const auto* fault = std::get_if<std::string>(&header))
        return malformed(*fault, reader.RowLine());
    const auto& columns = std::get<ListColumns>(header);
    const std::size_t width = reader.Cells().size();

    // The answer opens in a spreadsheet as the list did: its separator and line ends, and a
    // byte-order mark unless the list was UTF-8 without one.
    AnswerFormat format;
    format.Json = request.Json;
    format.Separator = reader.Separator();
    format.CrLf = reader.CrLf();
    format.ByteOrderMark = reader.HadByteOrderMark() || reader.Encoding() == TextEncoding::Utf16 ||
                           reader.Encoding() == TextEncoding::Cp1251;
    const BatchAnswer answer(format, columns);
    const JobMaker jobs(request, columns);
    BlockWriter writer(out);
    answer.WriteHeader(writer);

    // The plans of the whole list share one bound of work; the row where it runs out is told
    // at the end (its plans and all after it are left unproved, as plan_proved says).
    plan::WorkBudget work(plan::DefaultAnswerWork);
    plan::SearchLimits limits;
    limits.Answer = &work;
    std::optional<std::size_t> boundReachedAt;
    bool anyMessage = false;
    while ((status = reader.Next()) == CsvReader::Status::Row) {
        const std::vector<std::string_view>& cells = reader.Cells();
        if (AllEmpty(cells))
            continue; // a spreadsheet's empty row
        if (cells.size() != width) {
            if (!writer.Flush())
                return ExitWriteFailed;
            return malformed(std::to_string(cells.size()) +
                                 (cells.size() == 1 ? " cell" : " cells") +
                                 " where the header names " + std::to_string(width),
                             reader.RowLine());
        }
        const Job job = jobs.Make(cells);
        const CalcNumbersOutcome outcome =
            job.PaperFault
                ? CalcNumbersOutcome{*job.PaperFault}
                : CalculateNumbers(job.Paper, {job.Texts[WidthColumn], job.Texts[HeightColumn],
                                               job.Texts[HorizFieldColumn],
                                               job.Texts[VertFieldColumn], job.Texts[TirajColumn]});
        anyMessage = anyMessage || std::holds_alternative<CalcMessage>(outcome);
        PlanCells plan;
        if (request.Plan && std::holds_alternative<LayoutResult>(outcome)) {
            plan = PlanOfJob(job, limits);
            anyMessage = anyMessage || !plan.Message.empty();
            if (!boundReachedAt && work.Left() == 0)
                boundReachedAt = reader.RowLine();
        }
        if (!answer.WriteRow(writer, job.Texts, cells, outcome, request.Plan ? &plan : nullptr))
            return ExitWriteFailed;
    }
    if (!writer.Flush())
        return ExitWriteFailed;
    if (boundReachedAt)
        err << MessagePrefix << name << ":" << *boundReachedAt
            << ": the plans of the whole list reached their bound of work at this job: it and the "
               "jobs after it are planned without the exact search (plan_proved says which "
               "are proved all the same)\n";
    if (status == CsvReader::Status::Error)
        return readerFault();
    return anyMessage ? ExitMessage : ExitResults;
}

} // namespace vendaro::cli
