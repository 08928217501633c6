#pragma once

#include "CalcCommand.h"
#include "PaperFormat.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

namespace vendaro::cli {

// A row of the paper-format table, by its index in the format list (used unchecked, as the
// list's index is: one outside the table means a sheet of 0 by 0).
struct FormatRow {
    std::int32_t Index = 0;
};

// The sheet of one job: a row of the format table, or any sheet given by its sides.
using PaperChoice = std::variant<FormatRow, SheetSize>;

// The name the calculator takes for a format row: its list text up to the first space ("A3").
std::string_view FormatName(const PaperFormat& format);

// A format name ("A3", "A4", from the format table, in any case, with look-alike Cyrillic
// letters and trailing spaces as NameText reads them) or any 32-bit decimal index.
std::optional<std::int32_t> ParseFormat(std::string_view text);

// "AxB" (or "AXB"): two sides, each read as an input box reads its text. Hexadecimal sides may
// hold an x of their own ("$140x$1C2", "0x140x0x1C2"): the text is split at the first x where
// both sides read.
std::optional<std::pair<std::int32_t, std::int32_t>> ReadSides(std::string_view text);

// A named sheet (FindNamedSheet: "SRA3", "b2", "А4 ") standing upright, or "WxH" as ReadSides
// reads it, a Cyrillic х as good as an x: W the horizontal and H the vertical side in mm, both
// above 0.
std::optional<SheetSize> ParseSheet(std::string_view text);

// The calculate command on the chosen sheet.
CalcOutcome Calculate(const PaperChoice& paper, const CalcInputTexts& inputs);

// Its checks and numbers alone, as a job list answers them.
CalcNumbersOutcome CalculateNumbers(const PaperChoice& paper, const CalcInputTexts& inputs);

} // namespace vendaro::cli
