#include "BatchRun.h"

#include "AnswerEncoder.h"
#include "BatchAnswer.h"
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
        const auto cell = [&](std::size_t column) {
            return columns_[column] != ListColumns::Absent ? cells[columns_[column]]
                                                           : std::string_view{};
        };
        if (request_.Plan)
            PlanOptions(job, cells);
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
    const CalcRequest& request_;
    std::array<std::size_t, JobColumns.size()> columns_;
    JobTexts defaults_;
    Job job_;
};

// The plan of a job whose window's answer had results, with the job's own gap, bleed and grain;
// a cell of them that does not read is the plan's message.
PlanCells PlanOfJob(const Job& job) {
    PlanCells cells;
    plan::PlanOptions options;
    const auto gaps = ParseGaps(job.Value(GapColumn));
    const auto bleed = ParseBleed(job.Value(BleedColumn));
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
    const PlanOutcome outcome = PlanOn(job.Paper, job.WindowTexts(), options);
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

    // The header is the first row that names a job column; a title or a date may stand above it.
    const bool planned = request.Plan.has_value();
    CsvOptions options;
    options.Separator = list.Separator;
    options.SeparatorLine = true;
    options.Encoding = list.Encoding;
    options.EmptyLinesAreRows = true;
    options.IsHeader = [planned](const std::vector<std::string_view>& cells) {
        return NamesJobColumn(cells, planned);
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
        return malformed(headerRow.AnyAboveFilled ? NoHeaderText(reader.Separator(), planned)
                                                  : "no header row naming the columns",
                         0);
    const auto header = ReadHeader(reader.Cells(), list.Strict, reader.Separator(), planned);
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
        // The cells as they stand first: what the window reads they are to the window too.
        CalcNumbersOutcome outcome =
            job.PaperFault
                ? CalcNumbersOutcome{*job.PaperFault}
                : CalculateNumbers(job.Paper, {job.Texts[WidthColumn], job.Texts[HeightColumn],
                                               job.Texts[HorizFieldColumn],
                                               job.Texts[VertFieldColumn], job.Texts[TirajColumn]});
        // Read again where spreadsheets' numbers among them are why they gave a message.
        if (!job.PaperFault && std::holds_alternative<CalcMessage>(outcome) &&
            jobs.ReadSpreadsheetNumbers(job))
            outcome = CalculateNumbers(job.Paper, job.WindowTexts());
        anyMessage = anyMessage || std::holds_alternative<CalcMessage>(outcome);
        PlanCells plan;
        if (request.Plan && std::holds_alternative<LayoutResult>(outcome)) {
            plan = PlanOfJob(job);
            anyMessage = anyMessage || !plan.Message.empty();
        }
        if (!answer.WriteRow(writer, job.Texts, cells, outcome, request.Plan ? &plan : nullptr))
            return writeFailed();
    }
    if (!writer.Finish())
        return writeFailed();
    if (status == CsvReader::Status::Error)
        return readerFault();
    return anyMessage ? ExitMessage : ExitResults;
}

} // namespace vendaro::cli
