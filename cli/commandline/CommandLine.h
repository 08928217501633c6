#pragma once

// The command line in two steps: the options declared to the parser, which leaves each text
// as given (OptionDeclarations.cpp), then the texts checked and read into a request
// (OptionChecks.cpp). ParseCommandLine (CalcOptions.cpp) runs the parser between them.

#include "CalcOptions.h"
#include "PressOptions.h" // and the parser's App and Option, declared

#include <string>
#include <string_view>

namespace vendaro::cli {

// The options' texts as the parser leaves them, each starting at its default, and the
// options, to ask whether each was given.
struct OptionTexts {
    CalcRequest Request; // --width, --height, --hmargin, --vmargin, --run and --json go here
    std::string Format;
    std::string Sheet, Batch, Delimiter, Encoding;
    std::string Gap = "0", Bleed = "0", Grain = "any";
    std::string Sheets, Svg, Impose, Output;
    std::string Marks = "crop";
    std::string Duplex, Gang;
    std::string LayoutCost = "0";
    bool Version = false, Strict = false, Plan = false, Cuts = false;
    PressOptionTexts Press;

    CLI::Option* FormatOption = nullptr;
    CLI::Option* SheetOption = nullptr;
    CLI::Option* WidthOption = nullptr;
    CLI::Option* HeightOption = nullptr;
    CLI::Option* HmarginOption = nullptr;
    CLI::Option* VmarginOption = nullptr;
    CLI::Option* RunOption = nullptr;
    CLI::Option* BatchOption = nullptr;
    CLI::Option* DelimiterOption = nullptr;
    CLI::Option* EncodingOption = nullptr;
    CLI::Option* StrictOption = nullptr;
    CLI::Option* PlanOption = nullptr;
    CLI::Option* GapOption = nullptr;
    CLI::Option* BleedOption = nullptr;
    CLI::Option* GrainOption = nullptr;
    CLI::Option* SheetsOption = nullptr;
    CLI::Option* SvgOption = nullptr;
    CLI::Option* CutsOption = nullptr;
    CLI::Option* ImposeOption = nullptr;
    CLI::Option* OutputOption = nullptr;
    CLI::Option* MarksOption = nullptr;
    CLI::Option* DuplexOption = nullptr;
    CLI::Option* GangOption = nullptr;
    CLI::Option* LayoutCostOption = nullptr;
};

// The window's defaults in the texts, and every option declared to app, writing into them.
void DeclareOptions(CLI::App& app, OptionTexts& texts);

// --help: the options app declares and what they do together.
std::string HelpText(const CLI::App& app);

// The request the texts ask for, or the usage error of the first check they fail.
ParsedCommandLine CheckOptions(OptionTexts& texts);

// "A3, A4", from the format table.
std::string FormatNames();

// "--option: 'text' why": the value of an option that does not read.
UsageError BadValue(std::string_view option, const std::string& text, std::string_view why);

} // namespace vendaro::cli
