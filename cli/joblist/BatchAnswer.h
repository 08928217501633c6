#pragma once

#include "BlockWriter.h"
#include "CalcCommand.h"
#include "JobListHeader.h"
#include "Money.h"
#include "NumberColumns.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vendaro::cli {

// The job's texts as it was calculated, in JobColumns order.
using JobTexts = std::array<std::string_view, JobColumns.size()>;

// The plan's answer for one job of a planned list: its numbers where it has them, and why it
// has none (or no run split for 0 copies a sheet).
struct PlanCells {
    std::optional<std::int32_t> PerSheet;
    std::optional<std::int32_t> FullSheets;
    std::optional<std::int32_t> OnFullSheets;
    std::optional<std::int32_t> LeftOver;
    std::optional<std::int32_t> Gain;
    std::optional<bool> Proved;
    std::string_view Message;
    // The press's figures, where they are asked for (--spoilage, --makeready, --parent,
    // --stock): as the single answer's plan gives them; the stock's, where the job was planned
    // on the cheapest of a stock.
    std::optional<std::int64_t> SheetsForRun;
    std::optional<std::int64_t> SheetsToPrint;
    std::optional<std::int64_t> PerParent;
    std::optional<std::int64_t> ParentSheets;
    std::string_view Stock;
    std::optional<plan::Money> Cost;
};

// The press's numbers after plan_message, in order, where they are asked for; then, with a
// stock, plan_stock and plan_cost.
struct PressNumberColumn {
    std::string_view Name;
    std::optional<std::int64_t> PlanCells::*Field;
};
inline constexpr std::array<PressNumberColumn, 4> PressNumberColumns = {{
    {"plan_sheets_for_run", &PlanCells::SheetsForRun},
    {"plan_sheets_to_print", &PlanCells::SheetsToPrint},
    {"plan_per_parent", &PlanCells::PerParent},
    {"plan_parent_sheets", &PlanCells::ParentSheets},
}};

// The plan's numbers an answer row of a planned list gives after the focus, in order; then
// plan_proved (1 or 0; JSON true or false) and plan_message.
struct PlanNumberColumn {
    std::string_view Name;
    std::optional<std::int32_t> PlanCells::*Field;
};
inline constexpr std::array<PlanNumberColumn, 5> PlanNumberColumns = {{
    {"plan_per_sheet", &PlanCells::PerSheet},
    {"plan_full_sheets", &PlanCells::FullSheets},
    {"plan_on_full_sheets", &PlanCells::OnFullSheets},
    {"plan_left_over", &PlanCells::LeftOver},
    {"plan_gain", &PlanCells::Gain},
}};

// What the imposition of one row of an imposed list gives: the sheet written (the output as
// the row names it), or why none was.
struct ImposeCells {
    std::string_view Output;
    std::string_view Message;
};

// How the answer is written: CSV with the job list's separator, line ends and first line
// "sep=X", or JSON Lines; in UTF-8 (an AnswerEncoder puts it in the list's encoding).
struct AnswerFormat {
    bool Json = false;
    char Separator = ',';
    bool CrLf = false;
    bool SeparatorLine = false;
    bool Press = false;          // the press's columns after the plan's
    bool Stock = false;          // and the stock's
    char DecimalSeparator = ','; // of a cost in CSV
};

// Writes answer rows: the job's texts (with the list's other columns among them), then the
// NumberColumns, message and focus, and for a planned list the plan's columns. A job with a
// message has empty numbers (JSON: null), a job with results an empty message and focus. CSV
// comes under one header row, quoted as RFC 4180 says for its separator. A row of the list
// with nothing in it has an empty answer row (JSON: every value null), so that the answer
// lines up with the list row for row.
class BatchAnswer {
public:
    BatchAnswer(const AnswerFormat& format, const ListColumns& columns);

    // The CSV answer's start: the "sep=X" line, an empty row for each of the list's rows above
    // its header (a title, a date), and the header row. Nothing for JSON Lines. False when the
    // answer could not be written.
    bool WriteHeader(BlockWriter& out, std::size_t rowsAbove = 0) const;
    // The answer to a row with nothing in it. False when the answer could not be written.
    bool WriteEmptyRow(BlockWriter& out) const;
    // One job; cells is the list's row (for the other columns), plan the plan's answer for a
    // planned list and imposed the imposition's for an imposed one (none: their columns are
    // empty). False when the answer could not be written.
    bool WriteRow(BlockWriter& out, const JobTexts& job, const std::vector<std::string_view>& cells,
                  const CalcNumbersOutcome& outcome, const PlanCells* plan = nullptr,
                  const ImposeCells* imposed = nullptr) const;

private:
    enum class Kind {
        Job,
        Other,
        Number,
        Message,
        Focus,
        PlanNumber,
        PlanProved,
        PlanMessage,
        PressNumber,
        PressStock,
        PressCost,
        ImposeOutput,
        ImposeMessage
    };
    struct Slot {
        Kind What;
        std::size_t Index;   // of the job column, the list's cell or the number column
        std::string Name;    // the CSV header cell
        std::string JsonKey; // "name":
    };

    char* Cell(char* to, std::string_view text) const;
    static char* QuotedCell(char* to, std::string_view text);

    AnswerFormat format_;
    std::string_view lineEnd_;
    std::vector<Slot> slots_;
    std::string emptyRow_;           // the answer to a row with nothing in it
    std::array<bool, 256> quoted_{}; // bytes that put a CSV cell in quotes
    std::size_t fixedRoom_ = 0;      // what a row takes besides its texts, at most
};

} // namespace vendaro::cli
