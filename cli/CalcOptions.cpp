#include "CalcOptions.h"

#include "BuildSettings.h"
#include "LayoutState.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace vendaro::cli {

namespace {

constexpr std::string_view ProgramName = "vendaro-calc";

constexpr std::array<std::string_view, 6> ValueOptions = {"--format",  "--width",   "--height",
                                                          "--hmargin", "--vmargin", "--run"};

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

// "A3", "A4", or any 32-bit decimal index, used unchecked as the format list's index is.
std::optional<std::int32_t> ParseFormat(std::string_view text) {
    if (text == "A3")
        return 0;
    if (text == "A4")
        return 1;
    std::int32_t index = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, index);
    if (text.empty() || ec != std::errc{} || ptr != end)
        return std::nullopt;
    return index;
}

std::string HelpText(const CLI::App& app) {
    return app.help() +
           "\nEach TEXT is read as the main window's input box would read it; every option "
           "left out takes the window's default.\nExit status: 0 results, 1 a message, "
           "2 a usage error.\n";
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
    std::string format = "A3";
    bool version = false;

    CLI::App app{"Counts how many copies of a layout fit on an A3 or A4 sheet, upright and "
                 "turned,\nand how many full sheets a print run takes.",
                 std::string(ProgramName)};
    app.set_help_flag("-h,--help", "Print this help and exit");
    app.add_flag("--version", version, "Print the version and exit");
    app.add_option("--format", format, "Paper format: A3, A4 or a list index")->type_name("F");
    app.add_option("--width", request.Width, "Layout width, mm")->type_name("TEXT");
    app.add_option("--height", request.Height, "Layout height, mm")->type_name("TEXT");
    app.add_option("--hmargin", request.HorizField, "Horizontal margin, mm")->type_name("TEXT");
    app.add_option("--vmargin", request.VertField, "Vertical margin, mm")->type_name("TEXT");
    app.add_option("--run", request.Tiraj, "Print run, copies")->type_name("TEXT");
    app.add_flag("--json", request.Json, "Answer with one JSON object");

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
    const auto index = ParseFormat(format);
    if (!index)
        return UsageError{"--format: '" + format + "' is neither A3, A4 nor a whole number"};
    request.FormatIndex = *index;
    return request;
}

} // namespace vendaro::cli
