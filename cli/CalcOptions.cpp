#include "CalcOptions.h"

#include "BuildSettings.h"
#include "LayoutState.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <string_view>

namespace vendaro::cli {

namespace {

constexpr std::string_view ProgramName = "vendaro-calc";

constexpr std::array<std::string_view, 10> ValueOptions = {
    "--format", "--sheet",   "--width", "--height",   "--hmargin",
    "--vmargin", "--run",    "--batch", "--delimiter", "--encoding"};

// "--width=" means an empty text, as "--width ''" does; the option parser reads the joined
// form with nothing after "=" as a missing value, so it gets the split form instead.
// (A value in the next argument is always taken as the value, even "-x5a" or "--90".)
std::vector<std::string> SplitEmptyValues(const std::vector<std::string>& args) {
    std::vector<std::string> split;
    for (const std::string& arg : args) {
        const bool emptyValue =
            !arg.empty() && arg.back() == '=' &&
            std::find(ValueOptions.begin(), ValueOptions.end(),
                      std::string_view(arg).substr(0, arg.size() - 1)) != ValueOptions.end();
        if (emptyValue) {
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
    std::string names;
    for (const PaperFormat& format : PaperFormats)
        names.append(names.empty() ? "" : ", ").append(FormatName(format));
    return names;
}

// The separator --delimiter names: a comma, a semicolon, or a tab ("tab" or the character).
std::optional<char> ParseSeparator(std::string_view text) {
    if (text == "," || text == ";" || text == "\t")
        return text[0];
    if (text == "tab")
        return '\t';
    return std::nullopt;
}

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
           "Exit status: 0 results, 1 a message (for a job list: any job had one), 2 a usage "
           "error\nor a malformed job list, 3 writing the answer to standard output failed.\n";
}

} // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    LayoutState defaults;
    ResetInputs(defaults);

    CalcRequest request;
    request.Width = defaults.edInWidth;
    request.Height = defaults.edInHeigth;
    request.HorizField = defaults.edInHorizField;
    request.VertField = defaults.edInVertField;
    request.Tiraj = defaults.edInTiraj;
    std::string format(FormatName(PaperFormats[static_cast<std::size_t>(defaults.cbInFormat)]));
    std::string sheet;
    std::string batch;
    std::string delimiter;
    std::string encoding;
    bool strict = false;
    bool version = false;

    CLI::App app{"Counts how many copies of a layout fit on a sheet, upright and turned,\nand how "
                 "many full sheets a print run takes.",
                 std::string(ProgramName)};
    app.set_help_flag("-h,--help", "Print this help and exit");
    app.add_flag("--version", version, "Print the version and exit");
    CLI::Option* formatOption =
        app.add_option("--format", format, "Paper format: " + FormatNames() + " or a list index")
            ->type_name("F");
    CLI::Option* sheetOption =
        app.add_option("--sheet", sheet, "Any sheet instead: W across, H down, mm (320x450)")
            ->type_name("WxH");
    app.add_option("--width", request.Width, "Layout width, mm")->type_name("TEXT");
    app.add_option("--height", request.Height, "Layout height, mm")->type_name("TEXT");
    app.add_option("--hmargin", request.HorizField, "Horizontal margin, mm")->type_name("TEXT");
    app.add_option("--vmargin", request.VertField, "Vertical margin, mm")->type_name("TEXT");
    app.add_option("--run", request.Tiraj, "Print run, copies")->type_name("TEXT");
    CLI::Option* batchOption =
        app.add_option("--batch", batch, "Calculate every job of a CSV list (- for standard input)")
            ->type_name("FILE");
    CLI::Option* delimiterOption =
        app.add_option("--delimiter", delimiter,
                       "Split the job list's cells at this, whatever the list shows")
            ->type_name(",|;|tab");
    CLI::Option* encodingOption =
        app.add_option("--encoding", encoding, "Read the job list in this encoding, whatever "
                                               "it looks like")
            ->type_name("utf-8|utf-16|cp1251");
    CLI::Option* strictOption =
        app.add_flag("--strict", strict, "Refuse a job list with a column of another name");
    app.add_flag("--json", request.Json, "Answer with JSON (one object a line for a job list)");
    // Stray arguments are collected, to be named in the order given.
    app.allow_extras();

    std::vector<std::string> split = SplitEmptyValues(args);
    std::reverse(split.begin(), split.end()); // CLI11 takes its arguments back to front
    try {
        app.parse(split);
    } catch (const CLI::CallForHelp&) {
        return InfoRequest{HelpText(app)};
    } catch (const CLI::ParseError& error) {
        return UsageError{error.what()};
    }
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
    if (listOptions && batchOption->count() == 0)
        return UsageError{"--delimiter, --encoding and --strict go with --batch"};
    if (batchOption->count() > 0) {
        JobListRequest list;
        list.Path = batch;
        list.Strict = strict;
        if (delimiterOption->count() > 0) {
            list.Separator = ParseSeparator(delimiter);
            if (!list.Separator)
                return UsageError{"--delimiter: '" + delimiter + "' is none of , ; tab"};
        }
        if (encodingOption->count() > 0) {
            const auto named = ParseEncoding(encoding);
            if (!named)
                return UsageError{"--encoding: '" + encoding + "' is none of utf-8, utf-16, cp1251"};
            list.Encoding = *named;
        }
        request.JobList = list;
    }
    if (sheetOption->count() > 0) {
        const auto size = ParseSheet(sheet);
        if (!size)
            return UsageError{"--sheet: '" + sheet +
                              "' is not WxH with a width and a height above 0 (mm)"};
        request.Paper = *size;
        request.PaperText = sheet;
        request.SheetGiven = true;
        return request;
    }
    const auto index = ParseFormat(format);
    if (!index)
        return UsageError{"--format: '" + format + "' is neither " + FormatNames() +
                          " nor a whole number"};
    request.Paper = FormatRow{*index};
    request.PaperText = format;
    return request;
}

} // namespace vendaro::cli
