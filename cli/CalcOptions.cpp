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

constexpr std::array<std::string_view, 8> ValueOptions = {
    "--format", "--sheet", "--width", "--height", "--hmargin", "--vmargin", "--run", "--batch"};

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

std::string HelpText(const CLI::App& app) {
    return app.help() +
           "\nEach TEXT, and each side of a sheet, is read as the main window's input box would "
           "read it;\nevery option left out takes the window's default. A job list is CSV "
           "with a header row\nnaming any of the columns format, sheet, width, height, hmargin, "
           "vmargin, run; a column\nleft out takes the value of its option. Answers: one CSV "
           "row per job, or one JSON\nobject a line with --json.\n"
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
    app.add_flag("--json", request.Json, "Answer with JSON (one object a line for a job list)");

    std::vector<std::string> split = SplitEmptyValues(args);
    std::reverse(split.begin(), split.end()); // CLI11 takes its arguments back to front
    try {
        app.parse(split);
    } catch (const CLI::CallForHelp&) {
        return InfoRequest{HelpText(app)};
    } catch (const CLI::ParseError& error) {
        return UsageError{error.what()};
    }

    if (version)
        return InfoRequest{std::string(ProgramName) + " " + build::Version + "\n"};
    if (formatOption->count() > 0 && sheetOption->count() > 0)
        return UsageError{"--format and --sheet both give the sheet: give one of them"};
    if (batchOption->count() > 0)
        request.BatchPath = batch;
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
