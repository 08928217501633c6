/*
 * Turns the outcome of a job into one line at the end of a string the caller owns: a CSV row or,
 * when json_ is set, a JSON object. AppendHeader and AppendRow keep one column order, JobColumns
 * and then AnswerColumns, so a cell's place in the row is what ties it to its name. Texts go
 * through one of the two quoting functions, while numbers go in as bare digits.
 */
#include "BatchAnswer.h"

#include <charconv>
#include <cstdint>

namespace vendaro::cli {

namespace {

constexpr std::array<std::string_view, 8> AnswerColumns = {
    "portrait",       "landscape", "per_sheet", "full_sheets",
    "on_full_sheets", "left_over", "message",   "focus"};

void AppendNumber(std::string& out, std::int32_t value) {
    char digits[16];
    // The longest value, -2147483648, takes 11 characters, so 16 are enough and ec needs no check.
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end);
}

} // namespace

void AppendCsvCell(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.append(text);
        return;
    }
    out.push_back('"');
    for (const char c : text) {
        // A quote inside the cell is doubled: a"b goes out as "a""b".
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

void AppendJsonString(std::string& out, std::string_view text) {
    constexpr char Hex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (byte < 0x20) {
            out.append("\\u00").push_back(Hex[byte >> 4]);
            out.push_back(Hex[byte & 0xF]);
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

void BatchAnswer::AppendHeader(std::string& out) const {
    if (json_)
        return;
    for (const std::string_view column : JobColumns)
        out.append(column).push_back(',');
    for (const std::string_view column : AnswerColumns)
        out.append(column).push_back(',');
    out.back() = '\n';
}

void BatchAnswer::AppendRow(std::string& out, const JobTexts& job,
                            const CalcOutcome& outcome) const {
    const auto* results = std::get_if<CalcResults>(&outcome);
    const auto* message = std::get_if<CalcMessage>(&outcome);
    std::size_t column = 0;
    // Each cell after the key (JSON) or the separator (CSV) of its column.
    const auto next = [&] {
        if (json_) {
            out.append(column == 0 ? "{\"" : ",\"");
            out.append(column < JobColumns.size() ? JobColumns[column]
                                                  : AnswerColumns[column - JobColumns.size()]);
            out.append("\":");
        } else if (column > 0) {
            out.push_back(',');
        }
        ++column;
    };
    const auto text = [&](std::string_view value) {
        next();
        json_ ? AppendJsonString(out, value) : AppendCsvCell(out, value);
    };
    const auto none = [&] {
        next();
        if (json_)
            out.append("null");
    };

    for (const std::string_view value : job)
        text(value);
    if (results) {
        const LayoutResult& v = results->Values;
        for (const std::int32_t value : {v.NumForPrtret, v.NumForLndscpe, v.NumPerSheet,
                                         v.MakedPages, v.PiecesOnPages, v.Ostatok}) {
            next();
            AppendNumber(out, value);
        }
        none();
        none();
    } else {
        // Six empty numbers, a message and a focus fill the same eight cells as the six numbers
        // and two empty ones above; both branches must stay in step with AnswerColumns.
        for (int i = 0; i < 6; ++i)
            none();
        text(message->Text);
        if (message->Focus == InputBox::None)
            none();
        else
            text(InputBoxName(message->Focus));
    }
    out.append(json_ ? "}\n" : "\n");
}

} // namespace vendaro::cli
