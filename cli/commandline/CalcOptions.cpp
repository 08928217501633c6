#include "CalcOptions.h"

#include "CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <string_view>

namespace vendaro::cli {

namespace {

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
        const std::string_view name = std::string_view(arg).substr(0, arg.size() - 1);
        const bool emptyValue =
            !arg.empty() && arg.back() == '=' &&
            (std::find(ValueOptions.begin(), ValueOptions.end(), name) != ValueOptions.end() ||
             std::find(PressValueOptions.begin(), PressValueOptions.end(), name) !=
                 PressValueOptions.end());
        if (emptyValue) {
            split.push_back(arg.substr(0, arg.size() - 1));
            split.emplace_back();
        } else {
            split.push_back(arg);
        }
    }
    return split;
}

} // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CLI::App app;
    OptionTexts texts;
    DeclareOptions(app, texts);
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
    return CheckOptions(texts);
}

} // namespace vendaro::cli
