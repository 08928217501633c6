#include "BatchRun.h"

#include "AnswerEncoder.h"
#include "BatchAnswer.h"
#include "BatchPress.h"
#include "BlockWriter.h"
#include "CliTexts.h"
#include "Console.h"
#include "CsvReader.h"
#include "ExitStatus.h"
#include "JobListHeader.h"
#include "ListNumber.h"
#include "PlanValues.h"
#include "PlannedJob.h"
#include "ProgramName.h"
#include "RowImposer.h"
#include "TerminalText.h"
#include "Texts.h"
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

// One job of the list: its texts, with the request's values for the columns left out; the
// plain form of those that are a spreadsheet's whole number; and its sheet, or the message
// that stops it before the calculation.
struct Job {
    JobTexts Texts;
    std::array<std::string, JobColumns.size()> Plain;
    std::uint32_t InPlain = 0; // a bit for each column read in its plain form
    PaperChoice Paper;
    std::optional<CalcMessage> PaperFault;

    // The text the calculation reads for a column.
    std::string_view Value(std::size_t column) const {
        return (InPlain >> column & 1u) != 0 ? std::string_view(Plain[column]) : Texts[column];
    }

    // Those of the window's five numbers. Nearly always the texts as they stand, copied whole:
    // a view put together from its two halves and read back whole at once stalls the
    // processor, a cost a row that shows in a list of a million.
    CalcInputTexts WindowTexts() const {
        if ((InPlain & WindowBits) == 0)
            return {Texts[WidthColumn], Texts[HeightColumn], Texts[HorizFieldColumn],
                    Texts[VertFieldColumn], Texts[TirajColumn]};
        return {Value(WidthColumn), Value(HeightColumn), Value(HorizFieldColumn),
                Value(VertFieldColumn), Value(TirajColumn)};
    }
    static constexpr std::uint32_t WindowBits = (2u << TirajColumn) - (1u << WidthColumn);
};

// The job of one row, on the request's values.
class JobMaker {
public:
    JobMaker(const CalcRequest& request, const ListColumns& columns)
        : request_(request), columns_(columns.Job) {
        // With a stock, the stock gives the sheets: a job has none of its own.
        const bool stocked = request.Plan && !request.Plan->Press.Stock.empty();
        const bool sheetGiven = std::holds_alternative<SheetSize>(request.Paper);
        defaults_ = {
            sheetGiven || stocked ? std::string_view{} : std::string_view(request.PaperText),
            sheetGiven && !stocked ? std::string_view(request.PaperText) : std::string_view{},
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
        if (request.Impose) {
            defaults_[PdfColumn] = request.Impose->JobPath;
            defaults_[OutputColumn] = request.Impose->OutputPath;
        }
    }

    // The job of a row; it stays until the next.
    Job& Make(const std::vector<std::string_view>& cells) {
        Job& job = job_;
        job.Texts = defaults_;
        job.Paper = request_.Paper;
        job.PaperFault.reset();
        job.InPlain = 0;
        for (std::size_t column = WidthColumn; column <= TirajColumn; ++column)
            if (columns_[column] != ListColumns::Absent)
                job.Texts[column] = cells[columns_[column]];

        // An empty format or sheet cell gives none: the other one, or the request's, is used.
        // So does an empty cell of the imposition's files: the request's value stands.
        const auto cell = [&](std::size_t column) {
            return columns_[column] != ListColumns::Absent ? cells[columns_[column]]
                                                           : std::string_view{};
        };
        if (request_.Plan)
            PlanOptions(job, cells);
        for (const std::size_t column : {PdfColumn, OutputColumn})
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

    // Reads the job's cells of the window's numbers that are a spreadsheet's whole numbers in
    // their plain form; false when none is. Asked only of a job that got a message as its
    // cells stand: one that did not has none (each such cell is one the window refuses).
    bool ReadSpreadsheetNumbers(Job& job) const {
        for (std::size_t column = WidthColumn; column <= TirajColumn; ++column)
            if (columns_[column] != ListColumns::Absent &&
                ReadsAsListNumber(job.Texts[column], job.Plain[column]))
                job.InPlain |= 1u << column;
        return (job.InPlain & Job::WindowBits) != 0;
    }

private:
    // The cells of the plan's options; an empty one leaves the request's value.
    void PlanOptions(Job& job, const std::vector<std::string_view>& cells) const {
        for (const std::size_t column : {GapColumn, BleedColumn, GrainColumn}) {
            if (columns_[column] == ListColumns::Absent || cells[columns_[column]].empty())
                continue;
            job.Texts[column] = cells[columns_[column]];
            if (column == GapColumn ? ReadsAsListGap(job.Texts[column], job.Plain[column])
                : column == BleedColumn ? ReadsAsListNumber(job.Texts[column], job.Plain[column])
                                        : false)
                job.InPlain |= 1u << column;
        }
    }

    const CalcRequest& request_;
    std::array<std::size_t, JobColumns.size()> columns_;
    JobTexts defaults_;
    Job job_;
};

// The plan's options of a job: its own gap, bleed and grain, or the message of the first cell
// of them that does not read.
std::variant<plan::PlanOptions, std::string_view> OptionsOfJob(const Job& job) {
    plan::PlanOptions options;
    const auto gaps = ParseGaps(job.Value(GapColumn));
    const auto bleed = ParseBleed(job.Value(BleedColumn));
    const auto grain = ParseGrain(job.Texts[GrainColumn]);
    if (!gaps)
        return texts::BadGap;
    if (!bleed)
        return texts::BadBleed;
    if (!grain)
        return texts::BadGrain;
    options.GapAcross = gaps->Across;
    options.GapDown = gaps->Down;
    options.Bleed = *bleed;
    options.Grain = *grain;
    return options;
}

CalcInputTexts InputsOf(const Job& job) {
    return job.WindowTexts();
}

// The window's answer of a job, of its cells as they stand; where that is a message and some of
// them are spreadsheets' numbers (50,00), of those numbers read plain.
CalcNumbersOutcome WindowAnswer(const JobMaker& jobs, Job& job) {
    if (job.PaperFault)
        return *job.PaperFault;
    CalcNumbersOutcome outcome = CalculateNumbers(job.Paper, InputsOf(job));
    if (std::holds_alternative<CalcMessage>(outcome) && jobs.ReadSpreadsheetNumbers(job))
        outcome = CalculateNumbers(job.Paper, InputsOf(job));
    return outcome;
}

// One job's answer in a planned list: the window's and the plan's (with the press's figures
// where they are asked for; on the cheapest press sheet of a stock, whose sides then are the
// job's sheet).
struct PlannedAnswer {
    CalcNumbersOutcome Outcome;
    PlanCells Plan;
};
PlannedAnswer AnswerPlanned(const JobMaker& jobs, Job& job, const BatchPress& press) {
    const auto options = OptionsOfJob(job);
    const auto* fault = std::get_if<std::string_view>(&options);
    if (press.Stocked()) {
        if (job.PaperFault || !job.Texts[FormatColumn].empty() || !job.Texts[SheetColumn].empty())
            return {CalcMessage{job.PaperFault ? job.PaperFault->Text : texts::SheetWithStock,
                                InputBox::None},
                    {}};
        // Each stock sheet's answer is worked out from the plain numbers: a text that the
        // window refuses and a spreadsheet writes reads the same on every sheet.
        jobs.ReadSpreadsheetNumbers(job);
        auto answer = press.OnStock(
            InputsOf(job), fault ? plan::PlanOptions{} : std::get<plan::PlanOptions>(options),
            fault ? *fault : std::string_view{});
        job.Texts[SheetColumn] = answer.SheetText;
        return {answer.Outcome, answer.Plan};
    }
    PlannedAnswer answer{WindowAnswer(jobs, job), {}};
    if (const auto* values = std::get_if<CalcValues>(&answer.Outcome)) {
        if (fault)
            answer.Plan.Message = *fault;
        else
            answer.Plan =
                press.Plan(job.Paper, values->Inputs, std::get<plan::PlanOptions>(options));
    }
    return answer;
}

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

// Also true for a row with no cells at all.
bool AllEmpty(const std::vector<std::string_view>& cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [](std::string_view cell) { return cell.empty(); });
}

// The job list's file by its UTF-8 name. On Windows by its wide name, so that every name
// opens whatever the system's ANSI code page is.
void Open(std::ifstream& file, const std::string& path) {
#ifdef _WIN32
    // Binary mode hands the reader the file's own bytes; text mode on Windows would turn CR LF
    // into LF, and the answer copies the list's line ends. A name with no wide form leaves the
    // file closed, which RunBatch then reports with the errno set here.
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
