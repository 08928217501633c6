#pragma once

#include "CalcCommand.h"

#include <array>
#include <string>
#include <string_view>

namespace vendaro::cli {

// The columns a job list may name, in the order in which an answer row repeats the job.
inline constexpr std::array<std::string_view, 7> JobColumns = {
    "format", "sheet", "width", "height", "hmargin", "vmargin", "run"};

// Positions in JobColumns.
enum JobColumn : std::size_t {
    FormatColumn,
    SheetColumn,
    WidthColumn,
    HeightColumn,
    HorizFieldColumn,
    VertFieldColumn,
    TirajColumn
};

// The job's texts as it was calculated, in JobColumns order.
using JobTexts = std::array<std::string_view, JobColumns.size()>;

// Appends answer rows: CSV (RFC 4180 quoting, LF line ends) under one header row, or one
// JSON object a line. A row holds the job's texts, then portrait, landscape, per_sheet,
// full_sheets, on_full_sheets, left_over (empty, or null, after a message), message and
// focus (empty, or null, after results).
class BatchAnswer {
public:
    explicit BatchAnswer(bool json) : json_(json) {}

    // The CSV header row; nothing for JSON Lines.
    void AppendHeader(std::string& out) const;
    void AppendRow(std::string& out, const JobTexts& job, const CalcOutcome& outcome) const;

private:
    bool json_;
};

// One CSV cell, quoted when it holds a comma, a quote or a line break.
void AppendCsvCell(std::string& out, std::string_view text);

// A JSON string of UTF-8 text, quoted and escaped.
void AppendJsonString(std::string& out, std::string_view text);

} // namespace vendaro::cli
