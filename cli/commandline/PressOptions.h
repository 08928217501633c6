#pragma once

// The options of the press and the paper: --margins, --parent, --spoilage, --makeready and
// --stock, added to the command line's parser and read into the request.

#include "CalcOptions.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace vendaro::cli {

// Those that take a value ("--margins=" is an empty text, as for the others).
inline constexpr std::array<std::string_view, 5> PressValueOptions = {
    "--margins", "--parent", "--spoilage", "--makeready", "--stock"};

// Their texts as the parser leaves them, and the options, to count.
struct PressOptionTexts {
    std::string Margins, Parent, Spoilage, Makeready, Stock;
    CLI::Option* MarginsOption = nullptr;
    CLI::Option* ParentOption = nullptr;
    CLI::Option* SpoilageOption = nullptr;
    CLI::Option* MakereadyOption = nullptr;
    CLI::Option* StockOption = nullptr;
};

void AddPressOptions(CLI::App& app, PressOptionTexts& texts);

// Whether any option that asks for the plan by itself was given (all but --margins).
bool PlanAskedBy(const PressOptionTexts& texts);

// --margins into the request (with hmarginGiven or vmarginGiven: a usage error), and where
// the request has a plan the others into it; the first option given wrong is a usage error.
// The stock file is named, not read.
std::optional<UsageError> ReadPressOptions(const PressOptionTexts& texts, bool hmarginGiven,
                                           bool vmarginGiven, bool sheetGiven,
                                           CalcRequest& request);

} // namespace vendaro::cli
