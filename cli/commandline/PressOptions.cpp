/*
 * Declares the options of the press and the paper, and turns their texts into values in the
 * request. AddPressOptions binds the texts before the parse; afterwards PlanAskedBy tells whether
 * any of them calls for a plan, and ReadPressOptions checks and stores them. Margins are handled
 * apart from the rest, because they apply without a plan too. The small parsers return nothing for
 * a text they cannot read, and ReadPressOptions turns that into a usage error naming the option.
 */
#include "PressOptions.h"

#include "CommandLine.h"
#include "DecimalText.h"
#include "NameList.h"
#include "SheetName.h"
#include "TextToInt.h"

#include <CLI/CLI.hpp>

#include <limits>
#include <vector>

namespace vendaro::cli {

namespace {

// "T,R,B,L": four texts, each read as an input box reads it.
std::optional<plan::SheetMargins> ParseMargins(std::string_view text) {
    std::vector<std::int32_t> sides;
    for (std::size_t start = 0;;) {
        // With no comma left, find gives npos and min cuts it to the text's length, so the last
        // piece runs to the end. "5,10,5,10" is cut at 1, 4, 6 and 9, its length.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const auto side = TextToInt(text.substr(start, comma - start));
        if (!side)
            return std::nullopt;
        sides.push_back(*side);
        // The end is tested before start moves on, so start never passes the length and substr
        // cannot throw. A trailing comma still yields one more, empty, piece.
        if (comma == text.size())
            break;
        start = comma + 1;
    }
    if (sides.size() != 4)
        return std::nullopt;
    // Filled by position, so the order of the text and that of SheetMargins must stay the same:
    // top, right, bottom, left.
    return plan::SheetMargins{sides[0], sides[1], sides[2], sides[3]};
}

// "P" or "P%": a share of 0 or more, as ReadDecimal reads it.
std::optional<plan::Percent> ParseSpoilage(std::string_view text) {
    // Spaces after the percent sign are skipped: "5 % " has its sign at index 2 and leaves "5 "
    // for ReadDecimal. An empty or blank text gives npos, which is tested before number[end] is
    // touched. Only one sign is dropped.
    std::string_view number = text;
    if (const std::size_t end = number.find_last_not_of(' ');
        end != std::string_view::npos && number[end] == '%')
        number = number.substr(0, end);
    const auto share = ReadDecimal(number, plan::Percent::MaxDecimals);
    if (!share)
        return std::nullopt;
    return plan::Percent{share->Units, share->Decimals};
}

std::string SheetNames() {
    return NameList(NamedSheets, &NamedSheet::Name);
}

} // namespace

// Must run before PlanAskedBy and ReadPressOptions, since the option pointers are null until then.
void AddPressOptions(CLI::App& app, PressOptionTexts& texts) {
    texts.MarginsOption =
        app.add_option("--margins", texts.Margins,
                       "A margin at each edge instead of --hmargin and --vmargin, mm")
            ->type_name("T,R,B,L");
    texts.ParentOption =
        app.add_option("--parent", texts.Parent,
                       "Cut the press sheets from this parent sheet (a named sheet or WxH)")
            ->type_name("SIZE");
    texts.SpoilageOption = app.add_option("--spoilage", texts.Spoilage,
                                          "Sheets spoiled, in percent of the sheets the run takes")
                               ->type_name("P%");
    texts.MakereadyOption =
        app.add_option("--makeready", texts.Makeready, "Sheets to set the press up with")
            ->type_name("N");
    texts.StockOption =
        app.add_option("--stock", texts.Stock,
                       "Plan on each sheet of a priced stock list (CSV), mark the cheapest")
            ->type_name("FILE");
}

// Goes by the counts and not the texts, so an option given with an empty value still asks for the
// plan.
bool PlanAskedBy(const PressOptionTexts& texts) {
    return texts.ParentOption->count() > 0 || texts.SpoilageOption->count() > 0 ||
           texts.MakereadyOption->count() > 0 || texts.StockOption->count() > 0;
}

// An empty result means success. Options are checked in the fixed order below, not in that of the
// command line, and the first error ends the reading, with the values stored before it left in the
// request.
std::optional<UsageError> ReadPressOptions(const PressOptionTexts& texts, bool hmarginGiven,
                                           bool vmarginGiven, bool sheetGiven,
                                           CalcRequest& request) {
    if (texts.MarginsOption->count() > 0) {
        if (hmarginGiven || vmarginGiven)
            return UsageError{"--margins and --hmargin or --vmargin both give the margins: give "
                              "one of them"};
        if (request.JobList)
            return UsageError{
                "--margins does not go with --batch: a job list gives hmargin and vmargin"};
        const auto margins = ParseMargins(texts.Margins);
        if (!margins)
            return BadValue("--margins", texts.Margins,
                            "is not TOP,RIGHT,BOTTOM,LEFT: four margins in mm");
        // The window takes the two of a side together, in 32 bits.
        const std::int64_t across = std::int64_t{margins->Left} + margins->Right;
        // Added in 64 bits so that the range test sees the true sum: 2147483647 and 1 give
        // 2147483648, which is refused instead of overflowing. The lower bound matters as well,
        // because ParseMargins lets negative sides through.
        const std::int64_t down = std::int64_t{margins->Top} + margins->Bottom;
        constexpr auto Low = std::numeric_limits<std::int32_t>::min();
        constexpr auto High = std::numeric_limits<std::int32_t>::max();
        if (across < Low || across > High || down < Low || down > High)
            return BadValue("--margins", texts.Margins, "gives margins that pass 32 bits together");
        // The four sides are kept and their sums also go into the window's two fields: "5,10,5,20"
        // gives 30 across and 10 down.
        request.Margins = margins;
        request.HorizField = std::to_string(across);
        request.VertField = std::to_string(down);
    }
    // The options below have nowhere to go without a plan, so the caller must have created
    // request.Plan by now if PlanAskedBy is true; otherwise they are passed over without a check.
    if (!request.Plan)
        return std::nullopt;
    PressRequest& press = request.Plan->Press;
    press.Asked = PlanAskedBy(texts);
    if (texts.SpoilageOption->count() > 0) {
        const auto spoilage = ParseSpoilage(texts.Spoilage);
        if (!spoilage)
            return BadValue("--spoilage", texts.Spoilage,
                            "is no share of 0 % or more (P or P%, a decimal comma or point)");
        press.Losses.Spoilage = *spoilage;
    }
    if (texts.MakereadyOption->count() > 0) {
        const auto sheets = TextToInt(texts.Makeready);
        if (!sheets || *sheets < 0)
            return BadValue("--makeready", texts.Makeready, "is no count of sheets of 0 or more");
        press.Losses.Makeready = *sheets;
    }
    if (texts.ParentOption->count() > 0) {
        press.Parent = ParseSheet(texts.Parent);
        if (!press.Parent)
            return BadValue("--parent", texts.Parent,
                            "is neither a named sheet (" + SheetNames() +
                                ") nor WxH with a width and a height above 0 (mm)");
    }
    if (texts.StockOption->count() > 0) {
        if (texts.Stock.empty())
            return BadValue("--stock", texts.Stock, "is no file name for the stock list");
        // Relies on the caller having put the sheets of --sheets into the plan already. sheetGiven
        // covers --format and --sheet.
        if (!request.Plan->Sheets.empty() || sheetGiven)
            return UsageError{
                "--stock gives the sheets: give it without --sheets, --format and --sheet"};
        // Works only because --parent was read above.
        if (press.Parent)
            return UsageError{"--stock names each sheet's parent: give it without --parent"};
        // Standard input can be read through only once, so the two lists cannot share it.
        if (texts.Stock == "-" && request.JobList && request.JobList->Path == "-")
            return UsageError{"--stock and --batch cannot both read standard input"};
        press.StockPath = texts.Stock;
    }
    return std::nullopt;
}

} // namespace vendaro::cli
