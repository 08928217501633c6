/*
 * Declares the two gang options to the parser and, once the command line is parsed, turns them
 * into the gang part of the request or into a usage error. AddGangOptions has to run first, since
 * it fills the option pointers that the other two functions dereference. ReadGangOptions returns
 * at the first rule broken and touches the request only after every check has passed.
 */
#include "GangOptions.h"

#include "GangValues.h"

#include <CLI/CLI.hpp>

namespace vendaro::cli {

// The parser writes into the strings of texts during parsing, so texts must outlive the parse and
// stay where it is.
void AddGangOptions(CLI::App& app, GangOptionTexts& texts) {
    texts.ListOption =
        app.add_option("--gang", texts.List,
                       "Plan the jobs of a CSV list together on common sheets (- for standard "
                       "input)")
            ->type_name("FILE");
    texts.LayoutCostOption =
        app.add_option("--layout-cost", texts.LayoutCost,
                       "What one more layout of a gang costs: in sheets, or with --stock money")
            ->type_name("N");
}

bool GangAsked(const GangOptionTexts& texts) {
    return texts.ListOption->count() > 0;
}

std::optional<UsageError> ReadGangOptions(const GangOptionTexts& texts,
                                          const GangCompanions& with, const JobListRequest& list,
                                          CalcRequest& request) {
    if (!GangAsked(texts)) {
        if (texts.LayoutCostOption->count() > 0)
            return UsageError{"--layout-cost goes with --gang"};
        return std::nullopt;
    }
    if (with.Batch->count() > 0)
        return UsageError{"--gang and --batch each read a job list: give one of them"};
    // The option named in the error is the first given in the order of OneJob, not in the order of
    // the command line.
    for (const CLI::Option* option : with.OneJob)
        if (option->count() > 0)
            return UsageError{option->get_name() +
                              " does not go with --gang: its list gives the jobs"};
    if (with.Svg->count() > 0 && *with.SvgText == "-")
        return UsageError{
            "--svg with --gang writes a picture of each layout: give it a file name"};
    if (with.Impose->count() > 0) {
        if (!with.ImposeText->empty())
            return UsageError{"--impose with --gang takes each job's PDF from the list's pdf "
                              "column: give it without a file"};
        // Several sheets need several file names derived from one, so standard output ("-") cannot
        // take them.
        if (with.Output->count() == 0 || with.OutputText->empty() || *with.OutputText == "-")
            return UsageError{"--impose with --gang writes a press sheet of each layout: give "
                              "--output a file name (FILE.pdf gives FILE-1.pdf, FILE-2.pdf, ...)"};
    }
    if (with.Stock->count() > 0 && *with.StockText == "-" && texts.List == "-")
        return UsageError{"--stock and --gang cannot both read standard input"};
    const auto cost = ParseLayoutCost(texts.LayoutCost);
    // With --layout-cost left out the text is still its default "0", which parses to a cost of 0.
    if (!cost)
        return UsageError{"--layout-cost: '" + texts.LayoutCost +
                          "' is no cost of 0 or more (12 or 12.5: sheets, or with --stock money)"};
    // The copy keeps how the list is to be read and changes only where it comes from.
    JobListRequest gangList = list;
    gangList.Path = texts.List;
    request.Gang = GangListRequest{gangList, *cost};
    return std::nullopt;
}

} // namespace vendaro::cli
