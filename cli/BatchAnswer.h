#pragma once

#include "BlockWriter.h"
#include "CalcCommand.h"
#include "JobListHeader.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vendaro::cli {

// The job's texts as it was calculated, in JobColumns order.
using JobTexts = std::array<std::string_view, JobColumns.size()>;

// The numbers an answer row gives after a job's columns, in order.
struct NumberColumn {
    std::string_view Name;
    std::int32_t LayoutResult::*Field;
};
inline constexpr std::array<NumberColumn, 6> NumberColumns = {{
    {"portrait", &LayoutResult::NumForPrtret},
    {"landscape", &LayoutResult::NumForLndscpe},
    {"per_sheet", &LayoutResult::NumPerSheet},
    {"full_sheets", &LayoutResult::MakedPages},
    {"on_full_sheets", &LayoutResult::PiecesOnPages},
    {"left_over", &LayoutResult::Ostatok},
}};

// How the answer is written: CSV with the job list's separator and line ends, UTF-8 (after a
// byte-order mark when asked for), or JSON Lines.
struct AnswerFormat {
    bool Json = false;
    char Separator = ',';
    bool CrLf = false;
    bool ByteOrderMark = false;
};

// Writes answer rows: the job's texts (with the list's other columns among them), then the
// NumberColumns, message and focus. A job with a message has empty numbers (JSON: null), a job
// with results an empty message and focus. CSV comes under one header row, quoted as RFC 4180
// says for its separator.
class BatchAnswer {
public:
    BatchAnswer(const AnswerFormat& format, const ListColumns& columns);

    // The byte-order mark and the CSV header row; nothing for JSON Lines.
    void WriteHeader(BlockWriter& out) const;
    // One job; cells is the list's row (for the other columns). False when the answer could
    // not be written.
    bool WriteRow(BlockWriter& out, const JobTexts& job, const std::vector<std::string_view>& cells,
                  const CalcNumbersOutcome& outcome) const;

private:
    enum class Kind { Job, Other, Number, Message, Focus };
    struct Slot {
        Kind What;
        std::size_t Index;   // of the job column, the list's cell or the number column
        std::string Name;    // the CSV header cell
        std::string JsonKey; // "name":
    };

    char* Cell(char* to, std::string_view text) const;
    static char* QuotedCell(char* to, std::string_view text);

    AnswerFormat format_;
    std::vector<Slot> slots_;
    std::array<bool, 256> quoted_{}; // bytes that put a CSV cell in quotes
    std::size_t fixedRoom_ = 0;      // what a row takes besides its texts, at most
};

} // namespace vendaro::cli
