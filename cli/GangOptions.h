#pragma once

// The options of a gang run: --gang and --layout-cost, added to the command line's parser, and
// how the others go with them: a gang's list gives the jobs, so the options of one job do not
// go with it; its sheet is --format or --sheet, or each of a priced --stock; its margins,
// --gap, --bleed and --grain, the press's --spoilage, --makeready and --parent, --svg, --cuts
// and --impose (each job's PDF from the list's pdf column) all go with it.

#include "CalcOptions.h"

#include <optional>
#include <string>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace vendaro::cli {

struct GangOptionTexts {
    std::string List;
    std::string LayoutCost = "0";
    CLI::Option* ListOption = nullptr;
    CLI::Option* LayoutCostOption = nullptr;
};

void AddGangOptions(CLI::App& app, GangOptionTexts& texts);

bool GangAsked(const GangOptionTexts& texts);

// The options given beside --gang that it looks at.
struct GangCompanions {
    const CLI::Option* Batch = nullptr;
    // The options of one job, which a gang's list gives instead.
    std::vector<const CLI::Option*> OneJob;
    const CLI::Option* Impose = nullptr;
    const std::string* ImposeText = nullptr;
    const CLI::Option* Output = nullptr;
    const std::string* OutputText = nullptr;
    const CLI::Option* Svg = nullptr;
    const std::string* SvgText = nullptr;
    const CLI::Option* Stock = nullptr;
    const std::string* StockText = nullptr;
};

// Without --gang, only that --layout-cost goes with it. With it, the first option that does
// not go with a gang, or is given as a gang cannot take it, is a usage error; else
// request.Gang is set (its list read as the other options say). `list` is the job list's
// reading, with --delimiter, --encoding and --strict.
std::optional<UsageError> ReadGangOptions(const GangOptionTexts& texts,
                                          const GangCompanions& companions,
                                          const JobListRequest& list, CalcRequest& request);

} // namespace vendaro::cli
