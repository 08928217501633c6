#include "BatchRun.h"

#include "AnswerEncoder.h"
#include "BatchJob.h"
#include "BlockWriter.h"
#include "Console.h"
#include "CsvReader.h"
#include "ExitStatus.h"
#include "PlanValues.h"
#include "PlannedJob.h"
#include "ProgramName.h"
#include "RowImposer.h"
#include "TerminalText.h"
#include "WideFileName.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

namespace vendaro::cli {

namespace {

// An imposed row's files: its cells, or the options' values where it has none.
RowFiles RowFilesOf(const Job& job, const ListColumns& columns) {
    const auto fromCell = [&](std::size_t column) {
        return columns.Job[column] != ListColumns::Absent && !job.Texts[column].empty();
    };
    return {job.Texts[PdfColumn], fromCell(PdfColumn), job.Texts[OutputColumn],
            fromCell(OutputColumn)};
}

// The sizes an imposed row gives itself, in its cells or through the options; the rest are
// its job's.
GivenSizes GivenSizesOf(const Job& job, const ListColumns& columns, const CalcRequest& request) {
    const auto given = [&](std::size_t column, bool option) {
        return columns.Job[column] != ListColumns::Absent ? !job.Texts[column].empty() : option;
    };
    GivenSizes sizes;
    if (given(WidthColumn, request.Impose->WidthGiven))
        sizes.Width = job.Texts[WidthColumn];
    if (given(HeightColumn, request.Impose->HeightGiven))
        sizes.Height = job.Texts[HeightColumn];
    if (given(BleedColumn, request.Impose->BleedGiven))
        if (const auto bleed = ParseBleed(job.Value(BleedColumn)))
            sizes.Bleed = *bleed;
    sizes.Duplex = request.Impose->Duplex.has_value();
    return sizes;
}

// The plan an imposed row's sheet is made from: the one its answer gives (on the stock's
// cheapest press sheet, where there is a stock), or none where the answer has no plan.
std::optional<plan::SheetPlan> PlanToImpose(const Job& job, const CalcNumbersOutcome& outcome,
                                            const BatchPress& press) {
    const auto options = OptionsOfJob(job);
    const auto* values = std::get_if<CalcValues>(&outcome);
    if (values == nullptr || !std::holds_alternative<plan::PlanOptions>(options))
        return std::nullopt;
    PaperChoice paper = job.Paper;
    if (press.Stocked()) {
        const auto sheet = ParseSheet(job.Texts[SheetColumn]);
        if (!sheet)
            return std::nullopt;
        paper = *sheet;
    }
    auto planned =
        PlanLayout(SheetOf(paper), values->Inputs, std::get<plan::PlanOptions>(options)).Plan;
    if (auto* sheetPlan = std::get_if<plan::SheetPlan>(&planned))
        return std::move(*sheetPlan);
    return std::nullopt;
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

    // The header is the first row that names a job column; a title or a date may stand above it.
    const bool planned = request.Plan.has_value();
    const bool imposed = request.Impose.has_value();
    CsvOptions options;
    options.Separator = list.Separator;
    options.SeparatorLine = true;
    options.Encoding = list.Encoding;
    options.EmptyLinesAreRows = true;
    options.IsHeader = [planned, imposed](const std::vector<std::string_view>& cells) {
        return NamesJobColumn(cells, planned, imposed);
    };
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

    const HeaderRow headerRow = FindHeaderRow(reader, options.IsHeader);
    if (headerRow.Status == CsvReader::Status::Error)
        return readerFault();
    if (headerRow.Status == CsvReader::Status::End)
        return malformed(headerRow.AnyAboveFilled
                             ? NoHeaderText(reader.Separator(), planned, imposed)
                             : "no header row naming the columns",
                         0);
    const auto header = ReadHeader(reader.Cells(), list.Strict, reader.Separator(), planned,
                                   imposed);
    if (const auto* fault = std::get_if<std::string>(&header))
        return malformed(*fault, reader.RowLine());
    const auto& columns = std::get<ListColumns>(header);
    const std::size_t width = reader.Cells().size();

    // The answer opens in a spreadsheet as the list did, and lines up with it row for row: its
    // separator, line ends and "sep=" line, in its encoding. JSON Lines, and an answer to a
    // terminal (for a person to read there), are UTF-8.
    AnswerFormat format;
    format.Json = request.Json;
    format.Separator = reader.Separator();
    format.CrLf = reader.CrLf();
    format.SeparatorLine = reader.HadSeparatorLine();
    // The plans of the whole list share one bound of work; the job where it runs out is told
    // at the end (it and the jobs after it are planned without the exact search).
    plan::WorkBudget work(plan::DefaultAnswerWork);
    const BatchPress press(request.Plan, &work);
    std::optional<std::size_t> boundReachedAt;
    format.Press = press.Asked();
    format.Stock = press.Stocked();
    format.DecimalSeparator = reader.Separator() == ',' ? '.' : ',';
    const auto* console = dynamic_cast<const ConsoleStream*>(&out);
    AnswerEncoder encoder(out, reader);
    const bool encoded = !request.Json && !(console && console->IsTerminal());
    const BatchAnswer answer(format, columns);
    JobMaker jobs(request, columns);
    BlockWriter writer(out, 64 * 1024, encoded ? &encoder : nullptr);
    const auto writeFailed = [&] {
        if (!encoder.FaultText().empty())
            err << MessagePrefix << encoder.FaultText() << "\n";
        return ExitWriteFailed;
    };
    if (!answer.WriteHeader(writer, headerRow.RowsAbove))
        return writeFailed();

    CsvReader::Status status;
    bool anyMessage = false;
    std::string bleedText; // an imposed row's bleed from its job, while the row is answered
    while ((status = reader.Next()) == CsvReader::Status::Row) {
        const std::vector<std::string_view>& cells = reader.Cells();
        if (AllEmpty(cells)) { // a spreadsheet's empty row, or an empty line
            if (!answer.WriteEmptyRow(writer))
                return writeFailed();
            continue;
        }
        if (cells.size() != width) {
            if (!writer.Finish())
                return writeFailed();
            return malformed(std::to_string(cells.size()) +
                                 (cells.size() == 1 ? " cell" : " cells") +
                                 " where the header names " + std::to_string(width),
                             reader.RowLine());
        }
        Job& job = jobs.Make(cells);
        // An imposed row's job PDF gives the sizes the row leaves out, before the calculation.
        std::optional<RowImposer> imposer;
        if (request.Impose) {
            imposer.emplace(RowFilesOf(job, columns), ListFolder(list.Path),
                            GivenSizesOf(job, columns, request));
            if (const JobSizes* sizes = imposer->Sizes()) {
                job.Texts[WidthColumn] = sizes->Width;
                job.Texts[HeightColumn] = sizes->Height;
                bleedText = std::to_string(sizes->Bleed);
                job.Texts[BleedColumn] = bleedText;
                job.InPlain &= ~(1u << BleedColumn);
            }
        }
        if (!request.Plan) { // the window's answer alone, at the speed the list is read
            const CalcNumbersOutcome outcome = WindowAnswer(jobs, job);
            anyMessage = anyMessage || std::holds_alternative<CalcMessage>(outcome);
            if (!answer.WriteRow(writer, job.Texts, cells, outcome))
                return writeFailed();
            continue;
        }
        const auto [outcome, plan] = AnswerPlanned(jobs, job, press);
        anyMessage =
            anyMessage || std::holds_alternative<CalcMessage>(outcome) || !plan.Message.empty();
        if (!boundReachedAt && work.Left() == 0)
            boundReachedAt = reader.RowLine();
        ImposeCells imposedCells;
        if (imposer) {
            const std::optional<plan::SheetPlan> sheet = PlanToImpose(job, outcome, press);
            imposer->Write(sheet ? &*sheet : nullptr, *request.Impose);
            imposedCells = {imposer->Output(), imposer->Message()};
            anyMessage = anyMessage || !imposer->Message().empty();
            for (const std::string& note : imposer->Notes())
                err << MessagePrefix << name << ":" << reader.RowLine() << ": "
                    << EscapeControls(job.Texts[PdfColumn]) << ": " << EscapeControls(note) << "\n";
        }
        if (!answer.WriteRow(writer, job.Texts, cells, outcome, &plan,
                             imposer ? &imposedCells : nullptr))
            return writeFailed();
    }
    if (!writer.Finish())
        return writeFailed();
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
