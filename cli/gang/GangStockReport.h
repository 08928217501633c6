#pragma once

// The answer of a gang planned on each press sheet of a priced stock: each sheet with its
// totals (the sheets, the sheets to print, the layouts, the cost, the parent's figures) and the
// jobs it leaves out, or why it takes none; the cheapest of those that take every job; then
// that one's whole answer, which the pictures, the cut programs and the press sheets are of.

#include "GangReport.h"
#include "GangSheets.h"

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace vendaro::cli {

using GangOnSheet = std::variant<GangOutcome, std::string_view>;

// The cheapest of the outcomes that take every job whose cells read: the lowest cost, the
// earliest on a tie; none where none does.
std::optional<std::size_t> CheapestSheet(const std::vector<GangOnSheet>& outcomes);

// Text: for each sheet "Лист: NAME (WxH)" and its lines, a blank line between, then
// "Дешевле всего: NAME (WxH)" and the cheapest's answer (or the sentence that no sheet takes
// every job). JSON: {"gang": the cheapest's object or null, "stock": [{"stock", "width",
// "height", "price", "sheets", "sheets_to_print", "layout_count", "cost", "lower_bound",
// "parent", "takes_every_job", "message"}], "cheapest": its index or null}. Status 1 where no
// sheet takes every job, or the cheapest's answer has a message.
Report MakeStockReport(const std::vector<GangSheetSetup>& sheets,
                       const std::vector<GangOnSheet>& outcomes,
                       std::optional<std::size_t> cheapest, bool json, const GangParts& parts);

} // namespace vendaro::cli
