/*
 * Turns a row of a job list into a job and works out its answer. Make lays the row's cells over
 * the request's values; WindowAnswer or AnswerPlanned then calculates from that job and may change
 * it on the way, filling plain forms with their InPlain bits and, on a stock, the sheet's text.
 * The job and the views in it belong to the current row, so its answer has to be written before
 * the next Make.
 */
#include "BatchJob.h"

#include "CliTexts.h"
#include "ListNumber.h"
#include "PlanValues.h"
#include "PlannedJob.h"

namespace vendaro::cli {

JobMaker::JobMaker(const CalcRequest& request, const ListColumns& columns)
    : request_(request), columns_(columns.Job) {
    // With a stock, the stock gives the sheets: a job has none of its own.
    const bool stocked = request.Plan && !request.Plan->Press.Stock.empty();
    const bool sheetGiven = std::holds_alternative<SheetSize>(request.Paper);
    // The first entries go by position, so they must keep the order of JobColumns. They are views
    // into the request, which has to outlive the maker. With a stock both paper texts stay empty,
    // because AnswerPlanned takes a filled one for a sheet of the job's own and refuses it.
    defaults_ = {sheetGiven || stocked ? std::string_view{} : std::string_view(request.PaperText),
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

// One Job serves all rows, so what the last row left is reset first. Plain is not cleared: its
// strings count only where InPlain has their bit. The cells must reach as far as the columns the
// header named, since their number is not checked here.
Job& JobMaker::Make(const std::vector<std::string_view>& cells) {
    Job& job = job_;
    job.Texts = defaults_;
    job.Paper = request_.Paper;
    job.PaperFault.reset();
    job.InPlain = 0;
    // A cell of these columns is taken even when empty, so unlike the other columns it does not
    // fall back to the request's value.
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
    // The two texts change as a pair: where the request names a sheet and the row a format, the
    // sheet text becomes empty, so the answer row does not show both.
    if (format || sheet) {
        job.Texts[FormatColumn] = cell(FormatColumn);
        job.Texts[SheetColumn] = cell(SheetColumn);
    }
    // With a fault, job.Paper still holds the request's paper, so PaperFault has to be looked at
    // before any calculation.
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

bool JobMaker::ReadSpreadsheetNumbers(Job& job) const {
    for (std::size_t column = WidthColumn; column <= TirajColumn; ++column)
        if (columns_[column] != ListColumns::Absent &&
            ReadsAsListNumber(job.Texts[column], job.Plain[column]))
            job.InPlain |= 1u << column;
    // Bits that PlanOptions set for gap or bleed do not count: they change none of the window's
    // texts, so calculating again would give the same message.
    return (job.InPlain & Job::WindowBits) != 0;
}

// The cells of the plan's options; an empty one leaves the request's value.
void JobMaker::PlanOptions(Job& job, const std::vector<std::string_view>& cells) const {
    for (const std::size_t column : {GapColumn, BleedColumn, GrainColumn}) {
        if (columns_[column] == ListColumns::Absent || cells[columns_[column]].empty())
            continue;
        job.Texts[column] = cells[columns_[column]];
        // A gap has its own reader and a grain has no plain form. The bit must be set before
        // OptionsOfJob runs, which reads gap and bleed through Value; Texts keeps the cell as
        // written for the answer row.
        if (column == GapColumn     ? ReadsAsListGap(job.Texts[column], job.Plain[column])
            : column == BleedColumn ? ReadsAsListNumber(job.Texts[column], job.Plain[column])
                                    : false)
            job.InPlain |= 1u << column;
    }
}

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

CalcNumbersOutcome WindowAnswer(const JobMaker& jobs, Job& job) {
    if (job.PaperFault)
        return *job.PaperFault;
    CalcNumbersOutcome outcome = CalculateNumbers(job.Paper, job.WindowTexts());
    // The second condition changes the job, so it runs only after a message. A width of 50,00 is
    // refused, read as 50 and calculated again; the new outcome replaces the first even if it is a
    // message too.
    if (std::holds_alternative<CalcMessage>(outcome) && jobs.ReadSpreadsheetNumbers(job))
        outcome = CalculateNumbers(job.Paper, job.WindowTexts());
    return outcome;
}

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
        // The default options are only a placeholder: with a fault, OnStock puts the message in
        // the plan and does not plan.
        auto answer = press.OnStock(
            job.WindowTexts(), fault ? plan::PlanOptions{} : std::get<plan::PlanOptions>(options),
            fault ? *fault : std::string_view{});
        // PlanToImpose reads the chosen sheet back from this text. Make empties it again for the
        // next row, which the check above would otherwise refuse.
        job.Texts[SheetColumn] = answer.SheetText;
        return {answer.Outcome, answer.Plan};
    }
    PlannedAnswer answer{WindowAnswer(jobs, job), {}};
    if (const auto* values = std::get_if<CalcValues>(&answer.Outcome)) {
        // An option that does not read costs the job its plan, not the window's results.
        if (fault)
            answer.Plan.Message = *fault;
        else
            answer.Plan =
                press.Plan(job.Paper, values->Inputs, std::get<plan::PlanOptions>(options));
    }
    return answer;
}

} // namespace vendaro::cli
