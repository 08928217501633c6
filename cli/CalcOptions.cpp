/*
 * Turns the program's arguments into a calculation request, a text to print, or a usage error.
 * ParseCommandLine fills its variables with the window's defaults, lets CLI11 overwrite those that
 * are given, and then checks the options against each other and reads their texts into values. The
 * checks run in a fixed order and return at the first fault, so one error is told at a time.
 * Whether an option was given is taken from its count, since its text may equal the default. Job
 * lists and gangs are settled first, because the imposition and the plan after them depend on
 * which of the two was asked for.
 */
#include "CalcOptions.h"

#include "BuildSettings.h"
#include "GangOptions.h"
#include "LayoutState.h"
#include "NameList.h"
#include "PlanValues.h"
#include "PressOptions.h"
#include "ProgramName.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace vendaro::cli {

namespace {

// The options here that take a value, beside PressValueOptions for the press's. A new option with
// a value has to be added to one of the lists, or its "--name=" form is passed on unsplit; flags
// such as --json stay out.
constexpr std::array<std::string_view, 21> ValueOptions = {
    "--format", "--sheet",  "--width",  "--height",      "--hmargin", "--vmargin", "--run",
    "--batch",  "--delimiter", "--encoding", "--gap",    "--bleed",   "--grain",   "--sheets",
    "--svg",    "--impose", "--output", "--marks",       "--duplex",  "--gang",    "--layout-cost"};

// "--width=" means an empty text, as "--width ''" does; the option parser reads the joined
// form with nothing after "=" as a missing value, so it gets the split form instead.
// (A value in the next argument is always taken as the value, even "-x5a" or "--90".)
std::vector<std::string> SplitEmptyValues(const std::vector<std::string>& args) {
    std::vector<std::string> split;
    for (const std::string& arg : args) {
        // For an empty argument the size less one wraps round to the largest size_t, which substr
        // cuts back to the text's end: the name is empty and nothing is read out of range.
        const std::string_view name = std::string_view(arg).substr(0, arg.size() - 1);
        const bool emptyValue =
            !arg.empty() && arg.back() == '=' &&
            (std::find(ValueOptions.begin(), ValueOptions.end(), name) != ValueOptions.end() ||
             std::find(PressValueOptions.begin(), PressValueOptions.end(), name) !=
                 PressValueOptions.end());
        if (emptyValue) {
            // "--width=" becomes the two arguments "--width" and "".
            split.push_back(arg.substr(0, arg.size() - 1));
            split.emplace_back();
        } else {
            split.push_back(arg);
        }
    }
    return split;
}

// "A3, A4", from the format table.
std::string FormatNames() {
    // The help and the error messages both take the names from here, so a format added to the
    // table shows up in each.
    return NameList(PaperFormats, FormatName);
}

// "--option: 'text' why": the value of an option that does not read.
UsageError BadValue(std::string_view option, const std::string& text, std::string_view why) {
    return UsageError{std::string(option).append(": '").append(text).append("' ").append(why)};
}

// The separator --delimiter names: a comma, a semicolon, or a tab ("tab" or the character).
std::optional<char> ParseSeparator(std::string_view text) {
    // The whole text has to match: ";;" or an empty text names no separator, and the caller makes
    // a usage error of it.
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
    for (std::size_t start = 0;;) {
        // Without a further comma find gives npos, which min turns into the list's end, so the
        // last piece is cut like the others. "A3,320x450" gives "A3" from 0 to 2 and then
        // "320x450" from 3 to 10, where the loop ends. A trailing comma leaves one more piece, an
        // empty one, that is read as well.
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string text(list.substr(start, comma - start));
        // The format is tried first, so a text that reads both as a format and as a size is taken
        // as a format.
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

// The options of the plan, or the usage error of the first one given wrong.
std::variant<PlanRequest, UsageError>
ReadPlanOptions(const std::string& gap, const std::string& bleed, const std::string& grain) {
    PlanRequest plan;
    // The texts are kept beside the values read from them: a job list uses them as the defaults of
    // its gap, bleed and grain columns.
    plan.GapText = gap;
    plan.BleedText = bleed;
    plan.GrainText = grain;
    const auto gaps = ParseGaps(gap);
    // ParseGaps may give negative gaps, so the sign is checked here; the test for a value comes
    // first, as the others look into it.
    if (!gaps || gaps->Across < 0 || gaps->Down < 0)
        return BadValue("--gap", gap, "is neither G nor HxV with gaps of 0 or more (mm)");
    plan.Options.GapAcross = gaps->Across;
    plan.Options.GapDown = gaps->Down;
    const auto grown = ParseBleed(bleed);
    if (!grown || *grown < 0)
        return BadValue("--bleed", bleed, "is no bleed of 0 or more (mm)");
    plan.Options.Bleed = *grown;
    const auto rule = ParseGrain(grain);
    if (!rule)
        return BadValue("--grain", grain, "is none of any, upright, turned");
    plan.Options.Grain = *rule;
    return plan;
}

// The options of the imposition, or the usage error of the first one given wrong. A single
// job needs both files; a job list may leave them to its columns.
std::variant<ImposeRequest, UsageError> ReadImposeOptions(const std::string& job,
                                                          const std::string& output,
                                                          const std::string& marks,
                                                          const std::string& duplex, bool duplexGiven,
                                                          bool list) {
    ImposeRequest imposed;
    imposed.JobPath = job;
    imposed.OutputPath = output;
    // A list may leave both names empty, since its rows can bring their own in the pdf and output
    // columns. For a single job "-" is refused too: the job PDF is not read from standard input.
    if (!list && (job.empty() || job == "-"))
        return BadValue("--impose", job, "is no file name for the job PDF");
    if (!list && output.empty())
        return BadValue("--output", output, "is no file name for the imposed sheet");
    // For "crop", the default text, CropMarks stays as ImposeRequest sets it.
    if (marks == "none")
        imposed.CropMarks = false;
    else if (marks != "crop")
        return BadValue("--marks", marks, "is none of crop, none");
    // Without --duplex the text is empty and Duplex stays unset, which means a front side alone.
    // An empty text that was given, as in "--duplex=", is an error, and duplexGiven is what tells
    // the two apart.
    if (duplex == "long")
        imposed.Duplex = impose::TurnEdge::Long;
    else if (duplex == "short")
        imposed.Duplex = impose::TurnEdge::Short;
    else if (duplexGiven)
        return BadValue("--duplex", duplex, "is none of long, short");
    return imposed;
}

// CLI11 lists the options; the prose after it is wrapped by hand and repeats rules that are coded
// elsewhere, such as the column names and exit statuses, so it has to be changed along with them.
std::string HelpText(const CLI::App& app) {
    return app.help() +
           "\nEach TEXT, and each side of a sheet, is read as the main window's input box would "
           "read it;\nevery option left out takes the window's default. A job list is CSV "
           "with a header row\nnaming any of the columns format, sheet, width, height, hmargin, "
           "vmargin, run; a column\nleft out takes the value of its option, and other columns "
           "are repeated in the answer.\nCells are split at , ; or tab, as the header line "
           "shows (or a first line sep=X); the\nlist is UTF-8, UTF-16 with a byte-order mark, "
           "or CP1251. Answers: one CSV row per job,\nwith the list's separator and line ends, "
           "or one JSON object a line with --json.\n"
           "With --plan the answer also gives the plan: the most copies that a guillotine "
           "layout\nputs on the sheet, upright and turned block by block, with --gap, --bleed "
           "and --grain;\na job list gets the columns gap, bleed, grain and the plan's "
           "results. Each of --gap,\n--bleed, --grain, --sheets and --svg asks for the plan "
           "by itself, and so do the press's\n--parent, --spoilage, --makeready and --stock, "
           "which add the sheets to print, the\nparent sheets and the paper's cost. A sheet may "
           "be named: A0-A6, B0-B6, SRA0-SRA4,\nRA0-RA4, Letter, Legal, Tabloid. --cuts adds "
           "the cut program and asks for the plan by\nitself; with it or --svg the plan is the "
           "one of the most copies that the guillotine\ncuts with the fewest strokes.\n"
           "--impose JOB.pdf --output SHEET.pdf writes the press sheet: page 1 of the job at every\n"
           "planned copy (its size and bleed the job's own unless given), with crop marks, and with\n"
           "--duplex its page 2 behind as the back; a job list takes the columns pdf and output.\n"
           "--gang plans every job of a list (columns width, height, quantity, and optionally\n"
           "bleed, grain, overs, pdf) together on common sheets: the layouts, each job's copies,\n"
           "the sheets and a proved lower bound; --layout-cost weighs each layout in sheets, or\n"
           "in money with a priced --stock; --cuts, --svg and --impose give each layout's.\n"
           "Exit status: 0 results, 1 a message (for a job list: any job had one), 2 a usage "
           "error\nor a malformed job list or job PDF, 3 writing the answer to standard output failed (or "
           "the\npicture of --svg, or the sheet of --impose).\n";
}

} // namespace

// Gives an InfoRequest for --help and --version, a UsageError for the first fault found, and
// otherwise a CalcRequest. The texts of the layout's own numbers (width, height, margins, run) are
// passed on unread here: what is wrong with them is a message of the calculation, not a usage
// error.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    LayoutState defaults;
    ResetInputs(defaults);

    CalcRequest request;
    request.Width = defaults.edInWidth;
    request.Height = defaults.edInHeigth;
    request.HorizField = defaults.edInHorizField;
    request.VertField = defaults.edInVertField;
    request.Tiraj = defaults.edInTiraj;
    // The default format goes in by its name, so that it is read at the end by the same
    // ParseFormat as one that was given.
    std::string format(FormatName(PaperFormats[static_cast<std::size_t>(defaults.cbInFormat)]));
    std::string sheet;
    std::string batch;
    std::string delimiter;
    std::string encoding;
    bool strict = false;
    bool version = false;
    bool planned = false;
    // These defaults have to read without error in ReadPlanOptions, which gets them whenever a
    // plan is asked for without the option itself.
    std::string gap = "0";
    std::string bleed = "0";
    std::string grain = "any";
    std::string sheets;
    std::string svg;
    std::string impose;
    std::string output;
    std::string marks = "crop";
    std::string duplex;
    GangOptionTexts gangTexts;

    CLI::App app{"Counts how many copies of a layout fit on a sheet, upright and turned,\nand how "
                 "many full sheets a print run takes.",
                 std::string(ProgramName)};
    app.set_help_flag("-h,--help", "Print this help and exit");
    app.add_flag("--version", version, "Print the version and exit");
    // CLI11 keeps references to the bound variables and writes to them during parse, so they have
    // to stay in place until then. The returned pointers are kept where the code below has to know
    // whether the option was given: "--gap 0" asks for a plan although 0 is the default.
    CLI::Option* formatOption =
        app.add_option("--format", format, "Paper format: " + FormatNames() + " or a list index")
            ->type_name("F");
    CLI::Option* sheetOption =
        app.add_option("--sheet", sheet, "Any sheet instead: W across, H down, mm (320x450)")
            ->type_name("WxH");
    CLI::Option* widthOption =
        app.add_option("--width", request.Width, "Layout width, mm")->type_name("TEXT");
    CLI::Option* heightOption =
        app.add_option("--height", request.Height, "Layout height, mm")->type_name("TEXT");
    CLI::Option* hmarginOption =
        app.add_option("--hmargin", request.HorizField, "Horizontal margin, mm")->type_name("TEXT");
    CLI::Option* vmarginOption =
        app.add_option("--vmargin", request.VertField, "Vertical margin, mm")->type_name("TEXT");
    CLI::Option* runOption =
        app.add_option("--run", request.Tiraj, "Print run, copies")->type_name("TEXT");
    CLI::Option* batchOption =
        app.add_option("--batch", batch, "Calculate every job of a CSV list (- for standard input)")
            ->type_name("FILE");
    CLI::Option* delimiterOption =
        app.add_option("--delimiter", delimiter,
                       "Split the job list's cells at this, whatever the list shows")
            ->type_name(",|;|tab");
    CLI::Option* encodingOption = app.add_option("--encoding", encoding,
                                                 "Read the job list in this encoding, whatever "
                                                 "it looks like")
                                      ->type_name("utf-8|utf-16|cp1251");
    CLI::Option* strictOption =
        app.add_flag("--strict", strict, "Refuse a job list with a column of another name");
    app.add_flag("--json", request.Json, "Answer with JSON (one object a line for a job list)");
    CLI::Option* planOption = app.add_flag(
        "--plan", planned, "Plan the sheet too: the most copies that guillotine cuts give it");
    CLI::Option* gapOption =
        app.add_option("--gap", gap, "Gap between copies, mm: G both ways, or H across by V down")
            ->type_name("G|HxV");
    CLI::Option* bleedOption =
        app.add_option("--bleed", bleed, "Bleed, mm: each copy grows by B on every side")
            ->type_name("B");
    CLI::Option* grainOption =
        app.add_option("--grain", grain, "The way round copies may lie on paper with a grain")
            ->type_name("any|upright|turned");
    CLI::Option* sheetsOption =
        app.add_option("--sheets", sheets,
                       "Plan on each of these sheets (formats and WxH) and mark the best")
            ->type_name("LIST");
    CLI::Option* svgOption =
        app.add_option("--svg", svg, "Write a picture of the planned sheet to FILE (SVG)")
            ->type_name("FILE");
    bool cuts = false;
    CLI::Option* cutsOption = app.add_flag(
        "--cuts", cuts, "Give the cut program: the guillotine's strokes, in order, fewest");
    // The value may be left out, for a job list whose pdf column names the files; a single job
    // without a name is refused in ReadImposeOptions.
    CLI::Option* imposeOption =
        app.add_option("--impose", impose,
                       "Impose this job PDF on the planned sheet (a job list: its default)")
            ->type_name("JOB.pdf")
            ->expected(0, 1);
    CLI::Option* outputOption =
        app.add_option("--output", output, "Write the imposed press sheet to FILE (PDF)")
            ->type_name("FILE");
    CLI::Option* marksOption =
        app.add_option("--marks", marks, "Crop marks on the imposed sheet, or none")
            ->type_name("crop|none");
    CLI::Option* duplexOption =
        app.add_option("--duplex", duplex,
                       "Impose page 2 as the back, the sheet turned over its long or short edge")
            ->type_name("long|short");
    PressOptionTexts press;
    AddPressOptions(app, press);
    AddGangOptions(app, gangTexts);
    // Stray arguments are collected, to be named in the order given.
    app.allow_extras();

    // Splitting comes before the reversal, because it puts the name ahead of its empty value and
    // the pair has to be turned round with the rest.
    std::vector<std::string> split = SplitEmptyValues(args);
    std::reverse(split.begin(), split.end()); // CLI11 takes its arguments back to front
    try {
        app.parse(split);
    } catch (const CLI::CallForHelp&) {
        return InfoRequest{HelpText(app)};
    } catch (const CLI::ParseError& error) {
        return UsageError{error.what()};
    }
    // Stray arguments are looked at before --version, so "--version extra" is an error. The checks
    // of options against each other come after it, so --version is answered even beside --format
    // and --sheet together.
    if (const std::vector<std::string> stray = app.remaining(); !stray.empty()) {
        std::string text = "The following arguments were not expected:";
        for (const std::string& arg : stray)
            text.append(" ").append(arg);
        return UsageError{text};
    }

    if (version)
        return InfoRequest{std::string(ProgramName) + " " + build::Version + "\n"};
    if (formatOption->count() > 0 && sheetOption->count() > 0)
        return UsageError{"--format and --sheet both give the sheet: give one of them"};
    const bool listOptions =
        delimiterOption->count() > 0 || encodingOption->count() > 0 || strictOption->count() > 0;
    const bool gang = GangAsked(gangTexts);
    if (listOptions && batchOption->count() == 0 && !gang)
        return UsageError{"--delimiter, --encoding and --strict go with --batch or --gang"};
    // A --layout-cost without --gang comes in here as well, so that ReadGangOptions gets to judge
    // it.
    if (batchOption->count() > 0 || gang || gangTexts.LayoutCostOption->count() > 0) {
        JobListRequest list;
        list.Path = batch;
        list.Strict = strict;
        if (delimiterOption->count() > 0) {
            // Without --delimiter the separator stays unset, and the one the list itself shows is
            // used.
            list.Separator = ParseSeparator(delimiter);
            if (!list.Separator)
                return BadValue("--delimiter", delimiter, "is none of , ; tab");
        }
        if (encodingOption->count() > 0) {
            const auto named = ParseEncoding(encoding);
            if (!named)
                return BadValue("--encoding", encoding, "is none of utf-8, utf-16, cp1251");
            list.Encoding = *named;
        }
        // The members are filled by position, so the order has to follow GangCompanions. The
        // addresses are those of local variables and hold no longer than this call.
        const GangCompanions companions{
            batchOption, {widthOption, heightOption, runOption, planOption, sheetsOption},
            imposeOption, &impose, outputOption, &output, svgOption, &svg, press.StockOption,
            &press.Stock};
        if (auto error = ReadGangOptions(gangTexts, companions, list, request))
            return *error;
        // A gang leaves JobList empty. That keeps the refusals of --svg, --cuts and --sheets with
        // --batch further down from applying to it, and it is why the imposition below tests gang
        // beside JobList.
        if (!gang)
            request.JobList = list;
    }

    // The text of --marks is "crop" even when the option was not given, so the counts are what is
    // tested here.
    if (imposeOption->count() == 0 &&
        (outputOption->count() > 0 || marksOption->count() > 0 || duplexOption->count() > 0))
        return UsageError{"--output, --marks and --duplex go with --impose"};
    if (imposeOption->count() > 0) {
        auto imposed = ReadImposeOptions(impose, output, marks, duplex, duplexOption->count() > 0,
                                         request.JobList.has_value() || gang);
        if (const auto* error = std::get_if<UsageError>(&imposed))
            return *error;
        request.Impose = std::move(std::get<ImposeRequest>(imposed));
        // A size counts as given even when it equals the default, as with "--bleed 0"; in a job
        // list the sizes not given by option or cell are left to the row's job PDF.
        request.Impose->WidthGiven = widthOption->count() > 0;
        request.Impose->HeightGiven = heightOption->count() > 0;
        request.Impose->BleedGiven = bleedOption->count() > 0;
    }

    // Each of these needs a plan to work on, so giving one asks for it. For --impose this is
    // essential: RunBatch writes a row's imposed sheet only on the path where request.Plan is set.
    const bool planOptions = imposeOption->count() > 0 || gapOption->count() > 0 || bleedOption->count() > 0 ||
                             grainOption->count() > 0 || sheetsOption->count() > 0 ||
                             svgOption->count() > 0 || cutsOption->count() > 0 ||
                             PlanAskedBy(press);
    // When nothing asks for a plan, request.Plan stays empty, and a job list then gets the
    // window's answer alone.
    if (planOption->count() > 0 || planOptions || gang) {
        auto plan = ReadPlanOptions(gap, bleed, grain);
        if (const auto* error = std::get_if<UsageError>(&plan))
            return *error;
        // From here on the SVG path, the cuts and the sheets are written through request.Plan, so
        // it has to be set before them.
        request.Plan = std::move(std::get<PlanRequest>(plan));
        if (svgOption->count() > 0) {
            if (svg.empty())
                return BadValue("--svg", svg, "is no file name for the picture");
            if (request.JobList)
                return UsageError{"--svg draws one job: it does not go with --batch"};
            request.Plan->SvgPath = svg;
        }
        if (cutsOption->count() > 0) {
            if (request.JobList)
                return UsageError{
                    "--cuts gives one job's cut program: it does not go with --batch"};
            request.Plan->Cuts = true;
        }
        if (sheetsOption->count() > 0) {
            if (request.JobList)
                return UsageError{"--sheets does not go with --batch: each job names its sheet"};
            if (formatOption->count() > 0 || sheetOption->count() > 0)
                return UsageError{
                    "--sheets gives the sheets: give it without --format and --sheet"};
            // The refusals above come first, so a list of sheets that does not go with the other
            // options is not read at all.
            auto list = ParseSheetList(sheets);
            if (const auto* error = std::get_if<UsageError>(&list))
                return *error;
            request.Plan->Sheets = std::move(std::get<std::vector<SheetEntry>>(list));
        }
    }
    // The press options are read once request.Plan is in place; PlanAskedBy above has seen to it
    // that a press option which asks for a plan has one. The flags tell whether the margins and
    // the sheet were given or are defaults.
    if (auto error =
            ReadPressOptions(press, hmarginOption->count() > 0, vmarginOption->count() > 0,
                             formatOption->count() > 0 || sheetOption->count() > 0, request))
        return *error;
    // Both --format and --sheet were refused earlier, so a given --sheet means that format still
    // holds its default, which is passed over.
    if (sheetOption->count() > 0) {
        const auto size = ParseSheet(sheet);
        if (!size)
            return BadValue("--sheet", sheet,
                            "is neither a named sheet nor WxH with a width and a height above 0 "
                            "(mm)");
        request.Paper = *size;
        // The text goes along with the size because a job list shows it in the sheet column of
        // rows that name no sheet; RunBatch picks that column by the type Paper holds.
        request.PaperText = sheet;
        return request;
    }
    // This is reached with --sheets and --stock too, so Paper then holds the default format. A
    // whole number is taken as an index in the format list.
    const auto index = ParseFormat(format);
    if (!index)
        return BadValue("--format", format, "is neither " + FormatNames() + " nor a whole number");
    request.Paper = FormatRow{*index};
    request.PaperText = format;
    return request;
}

} // namespace vendaro::cli
