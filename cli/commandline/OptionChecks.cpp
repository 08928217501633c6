/*
 * Checks the option texts that the parser left and reads them into one request, or stops at the
 * first fault with a usage error. CheckOptions leads: it first refuses options that contradict or
 * lack each other, then lets the Read functions fill the job list, the imposition, the plan and
 * the press part, and reads the sheet last. The Read functions share the request and look at what
 * earlier ones put there, so their order counts. Each returns nullopt when all is well and the
 * error otherwise.
 */
#include "CommandLine.h"

#include "BuildSettings.h"
#include "GangValues.h"
#include "PlanValues.h"
#include "ProgramName.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <utility>

namespace vendaro::cli {

namespace {

// Asks the parser's count and not the text, since many texts start at a default: "--gap 0" counts
// as given and asks for a plan, though its text equals the default.
bool Given(const CLI::Option* option) {
    return option->count() > 0;
}

// The separator --delimiter names: a comma, a semicolon, or a tab ("tab" or the character).
std::optional<char> ParseSeparator(std::string_view text) {
    if (text == "," || text == ";" || text == "\t")
        return text[0];
    if (text == "tab")
        return '\t';
    return std::nullopt;
}

// The sheets of --sheets: formats and WxH sizes, split at commas, each read as --format or
// --sheet reads it. A usage error names the first that reads as neither.
std::variant<std::vector<SheetEntry>, UsageError> ParseSheetList(std::string_view list) {
    std::vector<SheetEntry> sheets;
    // For "A3,500x700" the first comma is at 2, which gives "A3" and a start of 3; the next search
    // finds none, is cut to the size, 10, and gives "500x700" as the last item. An empty list or a
    // comma at the end still yields an empty text, which goes through the same two readers.
    for (std::size_t start = 0;;) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string text(list.substr(start, comma - start));
        // The format is tried first, so a text that both readers accept counts as a format row.
        if (const auto index = ParseFormat(text))
            sheets.push_back({FormatRow{*index}, text});
        else if (const auto size = ParseSheet(text))
            sheets.push_back({*size, text});
        else
            return BadValue("--sheets", text,
                            "is neither " + FormatNames() +
                                ", a whole number, a named sheet nor WxH with a width and a "
                                "height above 0 (mm)");
        if (comma == list.size())
            return sheets;
        start = comma + 1;
    }
}

// What a gang run refuses: the options of one job (its list gives the jobs), and the outputs
// of one answer where a gang writes one a layout. Its sheet is --format or --sheet, or each
// of a priced --stock; its margins, --gap, --bleed and --grain, the press's --spoilage,
// --makeready and --parent, --svg, --cuts and --impose (each job's PDF from the list's pdf
// column) all go with it.
std::optional<UsageError> CheckGang(const OptionTexts& t) {
    // Must be refused before ReadJobList, which takes the path of --gang whenever that is given
    // and would silently ignore the one of --batch.
    if (Given(t.BatchOption))
        return UsageError{"--gang and --batch each read a job list: give one of them"};
    // With several of these given, the error names the first in this list, not the first on the
    // command line.
    for (const CLI::Option* option :
         {t.WidthOption, t.HeightOption, t.RunOption, t.PlanOption, t.SheetsOption})
        if (Given(option))
            return UsageError{option->get_name() +
                              " does not go with --gang: its list gives the jobs"};
    if (Given(t.SvgOption) && t.Svg == "-")
        return UsageError{"--svg with --gang writes a picture of each layout: give it a file name"};
    if (Given(t.ImposeOption)) {
        // Here the option is a mere switch: it has to be given, but with an empty text, as the
        // PDFs come from the list.
        if (!t.Impose.empty())
            return UsageError{"--impose with --gang takes each job's PDF from the list's pdf "
                              "column: give it without a file"};
        if (!Given(t.OutputOption) || t.Output.empty() || t.Output == "-")
            return UsageError{"--impose with --gang writes a press sheet of each layout: give "
                              "--output a file name (FILE.pdf gives FILE-1.pdf, FILE-2.pdf, ...)"};
    }
    // Standard input can be read through only once, so the two cannot share it.
    if (Given(t.Press.StockOption) && t.Press.Stock == "-" && t.Gang == "-")
        return UsageError{"--stock and --gang cannot both read standard input"};
    return std::nullopt;
}

// The job list of --batch or --gang, and a gang's layout cost, into the request.
std::optional<UsageError> ReadJobList(const OptionTexts& t, CalcRequest& request) {
    const bool gang = Given(t.GangOption);
    JobListRequest list;
    list.Path = gang ? t.Gang : t.Batch;
    list.Strict = t.Strict;
    // ParseSeparator's nullopt is an error here, while a Separator left unset means the list's
    // own; the test for a given option keeps the two apart.
    if (Given(t.DelimiterOption)) {
        list.Separator = ParseSeparator(t.Delimiter);
        if (!list.Separator)
            return BadValue("--delimiter", t.Delimiter, "is none of , ; tab");
    }
    if (Given(t.EncodingOption)) {
        const auto named = ParseEncoding(t.Encoding);
        if (!named)
            return BadValue("--encoding", t.Encoding, "is none of utf-8, utf-16, cp1251");
        list.Encoding = *named;
    }
    // The layout cost is read for a gang only; CheckOptions has already refused --layout-cost
    // without --gang.
    if (!gang) {
        request.JobList = list;
        return std::nullopt;
    }
    // Read even when the option is not given: the text is then its default "0".
    const auto cost = ParseLayoutCost(t.LayoutCost);
    if (!cost)
        return BadValue("--layout-cost", t.LayoutCost,
                        "is no cost of 0 or more (12 or 12.5: sheets, or with --stock money)");
    request.Gang = GangListRequest{list, *cost};
    return std::nullopt;
}

// The options of the imposition into the request. A single job needs both files; a job list
// may leave them to its columns.
std::optional<UsageError> ReadImposeOptions(const OptionTexts& t, CalcRequest& request) {
    // A gang's sheets take each job's PDF from its list too.
    const bool list = request.JobList.has_value() || request.Gang.has_value();
    // Relies on ReadJobList having run: without JobList or Gang in the request, a list's empty
    // file names would be refused as those of a single job.
    ImposeRequest imposed;
    imposed.JobPath = t.Impose;
    imposed.OutputPath = t.Output;
    if (!list && (t.Impose.empty() || t.Impose == "-"))
        return BadValue("--impose", t.Impose, "is no file name for the job PDF");
    if (!list && t.Output.empty())
        return BadValue("--output", t.Output, "is no file name for the imposed sheet");
    if (t.Marks == "none")
        imposed.CropMarks = false;
    else if (t.Marks != "crop")
        return BadValue("--marks", t.Marks, "is none of crop, none");
    // Duplex has no default word, so an empty text passes as one-sided only if the option was not
    // given; an explicit empty value is an error.
    if (t.Duplex == "long")
        imposed.Duplex = impose::TurnEdge::Long;
    else if (t.Duplex == "short")
        imposed.Duplex = impose::TurnEdge::Short;
    else if (Given(t.DuplexOption))
        return BadValue("--duplex", t.Duplex, "is none of long, short");
    // The width, height and bleed texts cannot show this themselves, since a default looks the
    // same as a typed value.
    imposed.WidthGiven = Given(t.WidthOption);
    imposed.HeightGiven = Given(t.HeightOption);
    imposed.BleedGiven = Given(t.BleedOption);
    request.Impose = std::move(imposed);
    return std::nullopt;
}

// The options of the plan into the request.
std::optional<UsageError> ReadPlanOptions(const OptionTexts& t, CalcRequest& request) {
    // Both the texts and the values read from them are kept: the texts serve as defaults for a job
    // list's rows, the values go into Options.
    PlanRequest plan;
    plan.GapText = t.Gap;
    plan.BleedText = t.Bleed;
    plan.GrainText = t.Grain;
    const auto gaps = ParseGaps(t.Gap);
    // The reader may give a negative number, so the sign is tested apart from whether the text
    // reads at all; --bleed is treated the same way.
    if (!gaps || gaps->Across < 0 || gaps->Down < 0)
        return BadValue("--gap", t.Gap, "is neither G nor HxV with gaps of 0 or more (mm)");
    plan.Options.GapAcross = gaps->Across;
    plan.Options.GapDown = gaps->Down;
    const auto grown = ParseBleed(t.Bleed);
    if (!grown || *grown < 0)
        return BadValue("--bleed", t.Bleed, "is no bleed of 0 or more (mm)");
    plan.Options.Bleed = *grown;
    const auto rule = ParseGrain(t.Grain);
    if (!rule)
        return BadValue("--grain", t.Grain, "is none of any, upright, turned");
    plan.Options.Grain = *rule;

    // Only --batch counts as a list here. A gang may have --svg and --cuts, and CheckGang has
    // already refused it --sheets and a picture to "-".
    const bool list = request.JobList.has_value();
    if (Given(t.SvgOption)) {
        if (t.Svg.empty())
            return BadValue("--svg", t.Svg, "is no file name for the picture");
        if (list)
            return UsageError{"--svg draws one job: it does not go with --batch"};
        plan.SvgPath = t.Svg;
    }
    if (Given(t.CutsOption)) {
        if (list)
            return UsageError{"--cuts gives one job's cut program: it does not go with --batch"};
        plan.Cuts = true;
    }
    if (Given(t.SheetsOption)) {
        if (list)
            return UsageError{"--sheets does not go with --batch: each job names its sheet"};
        if (Given(t.FormatOption) || Given(t.SheetOption))
            return UsageError{"--sheets gives the sheets: give it without --format and --sheet"};
        auto sheets = ParseSheetList(t.Sheets);
        if (const auto* error = std::get_if<UsageError>(&sheets))
            return *error;
        plan.Sheets = std::move(std::get<std::vector<SheetEntry>>(sheets));
    }
    request.Plan = std::move(plan);
    return std::nullopt;
}

// Whether any option asks for the plan by itself.
bool PlanAsked(const OptionTexts& t) {
    // Options that merely refine the plan are enough to ask for it. --impose and --gang are among
    // them, so a request with either also has its Plan filled.
    return Given(t.PlanOption) || Given(t.ImposeOption) || Given(t.GapOption) ||
           Given(t.BleedOption) || Given(t.GrainOption) || Given(t.SheetsOption) ||
           Given(t.SvgOption) || Given(t.CutsOption) || PlanAskedBy(t.Press) || Given(t.GangOption);
}

} // namespace

// A gap of -1 gives "--gap: '-1' is neither G nor HxV ...": the caller's reason continues the
// sentence after the quoted text.
UsageError BadValue(std::string_view option, const std::string& text, std::string_view why) {
    return UsageError{std::string(option).append(": '").append(text).append("' ").append(why)};
}

ParsedCommandLine CheckOptions(OptionTexts& t) {
    // Comes before the checks, so --version answers even beside options that contradict each
    // other.
    if (t.Version)
        return InfoRequest{std::string(ProgramName) + " " + build::Version + "\n"};
    if (Given(t.FormatOption) && Given(t.SheetOption))
        return UsageError{"--format and --sheet both give the sheet: give one of them"};
    const bool listOptions =
        Given(t.DelimiterOption) || Given(t.EncodingOption) || Given(t.StrictOption);
    const bool gang = Given(t.GangOption);
    if (listOptions && !Given(t.BatchOption) && !gang)
        return UsageError{"--delimiter, --encoding and --strict go with --batch or --gang"};
    if (Given(t.LayoutCostOption) && !gang)
        return UsageError{"--layout-cost goes with --gang"};
    if (gang)
        if (auto error = CheckGang(t))
            return *error;

    CalcRequest& request = t.Request;
    // The job list goes first because the imposition and plan steps ask the request whether there
    // is one: it relaxes the rule on file names and rules out --svg, --cuts and --sheets for a
    // batch.
    if (Given(t.BatchOption) || gang)
        if (auto error = ReadJobList(t, request))
            return *error;
    if (!Given(t.ImposeOption) &&
        (Given(t.OutputOption) || Given(t.MarksOption) || Given(t.DuplexOption)))
        return UsageError{"--output, --marks and --duplex go with --impose"};
    if (Given(t.ImposeOption))
        if (auto error = ReadImposeOptions(t, request))
            return *error;
    if (PlanAsked(t))
        if (auto error = ReadPlanOptions(t, request))
            return *error;
    // Called whether or not a plan was asked for, so the request may come without a Plan. The
    // flags tell it which margins and sheet were really given, as the texts hold defaults too.
    if (auto error = ReadPressOptions(t.Press, Given(t.HmarginOption), Given(t.VmarginOption),
                                      Given(t.FormatOption) || Given(t.SheetOption), request))
        return *error;

    if (Given(t.SheetOption)) {
        const auto size = ParseSheet(t.Sheet);
        if (!size)
            return BadValue("--sheet", t.Sheet,
                            "is neither a named sheet nor WxH with a width and a height above 0 "
                            "(mm)");
        request.Paper = *size;
        request.PaperText = t.Sheet;
        // The request is a reference into the texts, so a plain return would copy it. The move
        // leaves t.Request spent: one set of texts can be checked only once.
        return std::move(request);
    }
    // Reached without --sheet, so the format is read at its default too, even where --sheets names
    // the sheets; Paper is thus set in each request returned.
    const auto index = ParseFormat(t.Format);
    if (!index)
        return BadValue("--format", t.Format,
                        "is neither " + FormatNames() + " nor a whole number");
    request.Paper = FormatRow{*index};
    request.PaperText = t.Format;
    return std::move(request);
}

} // namespace vendaro::cli
