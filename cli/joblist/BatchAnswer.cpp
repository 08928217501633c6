/*
 * Writes the answer of a job list row by row, as CSV or as one JSON object per line. The
 * constructor fixes the columns once, as a list of slots with their names and ready JSON keys, and
 * the header, the empty rows and the job rows all follow that list, so their columns line up. Each
 * write reserves room for its longest form, fills it through a moving pointer without further
 * checks, and commits the end reached. A false return means that a commit failed.
 */
#include "BatchAnswer.h"

#include "JsonString.h"

#include <charconv>
#include <cstring>

namespace vendaro::cli {

namespace {

constexpr std::string_view MessageName = "message";
constexpr std::string_view FocusName = "focus";
constexpr std::string_view PlanProvedName = "plan_proved";
constexpr std::string_view PlanMessageName = "plan_message";
constexpr std::string_view ImposeOutputName = "impose_output";
constexpr std::string_view ImposeMessageName = "impose_message";
constexpr std::string_view PressStockName = "plan_stock";
constexpr std::string_view PressCostName = "plan_cost";
constexpr std::size_t PressBytes = 32;  // a 64-bit count, or a cost with its decimals
constexpr std::size_t NumberBytes = 11; // "-2147483648"

// Checks no bounds: the caller must have reserved the room. Returns the place after the last byte,
// so that calls can be chained.
char* Copy(char* to, std::string_view text) {
    std::memcpy(to, text.data(), text.size());
    return to + text.size();
}

std::string JsonKey(std::string_view name) {
    // Room for every byte escaped at its longest, plus two quotes and the colon; cut below to what
    // was used.
    std::string key(name.size() * JsonEscapedByteBytes + 3, '\0');
    char* end = JsonString(key.data(), name);
    *end++ = ':';
    key.resize(static_cast<std::size_t>(end - key.data()));
    return key;
}

} // namespace

BatchAnswer::BatchAnswer(const AnswerFormat& format, const ListColumns& columns)
    : format_(format), lineEnd_(format.CrLf && !format.Json ? "\r\n" : "\n") {
    // The table is indexed by unsigned char, since a plain char above 127 may be negative.
    for (const char c : {format.Separator, '"', '\r', '\n'})
        quoted_[static_cast<unsigned char>(c)] = true;
    const auto add = [this](Kind what, std::size_t index, std::string_view name) {
        slots_.push_back({what, index, std::string(name), JsonKey(name)});
    };
    // Adds the list's other columns that stand after the given named one, in the order of
    // columns.Other. With two named columns and one other after column 0, the slots run: job 0,
    // the other, job 1.
    const auto others = [&](std::size_t after) {
        for (const OtherColumn& other : columns.Other)
            if (other.After == after)
                add(Kind::Other, other.Cell, other.Name);
    };
    others(OtherColumn::Front);
    for (std::size_t column = 0; column < columns.Named; ++column) {
        add(Kind::Job, column, JobColumns[column]);
        others(column);
    }
    others(OtherColumn::Back);
    for (std::size_t number = 0; number < NumberColumns.size(); ++number)
        add(Kind::Number, number, NumberColumns[number].Name);
    add(Kind::Message, 0, MessageName);
    add(Kind::Focus, 0, FocusName);
    // The number of named columns decides which answer columns exist: the plan's come only past
    // WindowColumns, and the imposing ones only past PlannedColumns.
    if (columns.Named > WindowColumns) {
        for (std::size_t number = 0; number < PlanNumberColumns.size(); ++number)
            add(Kind::PlanNumber, number, PlanNumberColumns[number].Name);
        add(Kind::PlanProved, 0, PlanProvedName);
        add(Kind::PlanMessage, 0, PlanMessageName);
        if (format.Press)
            for (std::size_t number = 0; number < PressNumberColumns.size(); ++number)
                add(Kind::PressNumber, number, PressNumberColumns[number].Name);
        if (format.Press && format.Stock) {
            add(Kind::PressStock, 0, PressStockName);
            add(Kind::PressCost, 0, PressCostName);
        }
    }
    if (columns.Named > PlannedColumns) {
        add(Kind::ImposeOutput, 0, ImposeOutputName);
        add(Kind::ImposeMessage, 0, ImposeMessageName);
    }
    fixedRoom_ = 64;
    // Relies on the order of Kind: PressNumber and the kinds after it get the wider allowance, so
    // a new kind must be placed on the side that fits its longest value.
    for (const Slot& slot : slots_)
        fixedRoom_ +=
            slot.JsonKey.size() + (slot.What >= Kind::PressNumber ? PressBytes : NumberBytes) + 4;

    if (format.Json) {
        for (const Slot& slot : slots_)
            emptyRow_.append(emptyRow_.empty() ? "{" : ",").append(slot.JsonKey).append("null");
        emptyRow_.append("}");
    } else {
        // Separators stand between cells, so three slots take two. The message and focus slots are
        // added in every case, so the count cannot fall below zero.
        emptyRow_.assign(slots_.size() - 1, format.Separator);
    }
    emptyRow_.append(lineEnd_);
}

// One CSV cell, quoted when it holds the separator, a quote or a line break. Cells are short:
// copied as they are scanned, and again in quotes when a byte asks for them.
char* BatchAnswer::Cell(char* to, std::string_view text) const {
    // Kept so that a cell can be started over: at the first byte that needs quotes, QuotedCell
    // writes the whole text again over what was copied.
    char* const start = to;
    for (const char c : text) {
        if (quoted_[static_cast<unsigned char>(c)])
            return QuotedCell(start, text);
        *to++ = c;
    }
    return to;
}

char* BatchAnswer::QuotedCell(char* to, std::string_view text) {
    *to++ = '"';
    for (const char c : text) {
        // A quote inside a quoted cell is doubled: 5" goes out as "5""".
        if (c == '"')
            *to++ = '"';
        *to++ = c;
    }
    *to++ = '"';
    return to;
}

bool BatchAnswer::WriteHeader(BlockWriter& out, std::size_t rowsAbove) const {
    // Each JSON row carries its own keys, so there is no header, and the separator line and the
    // rows above are left out too.
    if (format_.Json)
        return true;
    // Must be the very first line to have effect in a spreadsheet program. It takes at most 7
    // bytes: "sep=", the separator and a two-byte line end.
    if (format_.SeparatorLine) {
        char* to = Copy(out.Reserve(8), "sep=");
        *to++ = format_.Separator;
        if (!out.Commit(Copy(to, lineEnd_)))
            return false;
    }
    for (std::size_t row = 0; row < rowsAbove; ++row)
        if (!WriteEmptyRow(out))
            return false;
    // At worst a name is all quotes and doubles, with two enclosing quotes and a separator; the 8
    // covers the line end.
    std::size_t room = 8;
    for (const Slot& slot : slots_)
        room += slot.Name.size() * 2 + 3;
    char* to = out.Reserve(room);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (i > 0)
            *to++ = format_.Separator;
        to = Cell(to, slots_[i].Name);
    }
    return out.Commit(Copy(to, lineEnd_));
}

bool BatchAnswer::WriteEmptyRow(BlockWriter& out) const {
    return out.Commit(Copy(out.Reserve(emptyRow_.size()), emptyRow_));
}

// `job` and `cells` are read at the indexes the constructor stored, so they must be laid out as
// the ListColumns were. A null `plan` or `imposed` leaves its columns without a value; the columns
// themselves stay.
bool BatchAnswer::WriteRow(BlockWriter& out, const JobTexts& job,
                           const std::vector<std::string_view>& cells,
                           const CalcNumbersOutcome& outcome, const PlanCells* plan,
                           const ImposeCells* imposed) const {
    // The outcome holds either values or a message, so at most one of these pointers is set, and
    // the other's columns come out empty.
    const auto* values = std::get_if<CalcValues>(&outcome);
    const LayoutResult* result = values != nullptr ? &values->Values : nullptr;
    const auto* message = std::get_if<CalcMessage>(&outcome);

    // Room for the row at its longest: every byte of the texts escaped (JSON), the keys, the
    // numbers and the message.
    std::size_t texts = (message ? message->Text.size() : 0) +
                        (plan ? plan->Message.size() + plan->Stock.size() : 0) +
                        (imposed ? imposed->Output.size() + imposed->Message.size() : 0);
    for (const std::string_view text : job)
        texts += text.size();
    for (const std::string_view cell : cells)
        texts += cell.size();
    // The only reservation for the row: a text column added to the switch must be counted in
    // `texts`, or the row can run past its room. The focus name is not counted, so it has to fit
    // in the fixed part.
    char* to = out.Reserve(fixedRoom_ + texts * JsonEscapedByteBytes);

    const bool json = format_.Json;
    if (json)
        *to++ = '{';
    bool first = true;
    for (const Slot& slot : slots_) {
        if (json) {
            if (!first)
                *to++ = ',';
            to = Copy(to, slot.JsonKey);
        } else if (!first) {
            *to++ = format_.Separator;
        }
        first = false;
        const auto text = [&](std::string_view value) {
            to = json ? JsonString(to, value) : Cell(to, value);
        };
        // A missing value is null in JSON and nothing at all in CSV, where the separators alone
        // keep the place.
        const auto none = [&] {
            if (json)
                to = Copy(to, "null");
        };
        switch (slot.What) {
        case Kind::Job:
            text(job[slot.Index]);
            break;
        case Kind::Other:
            text(cells[slot.Index]);
            break;
        case Kind::Number:
            if (result)
                to = std::to_chars(to, to + NumberBytes, result->*NumberColumns[slot.Index].Field)
                         .ptr;
            else
                none();
            break;
        case Kind::Message:
            if (message)
                text(message->Text);
            else
                none();
            break;
        case Kind::Focus:
            if (message && message->Focus != InputBox::None)
                text(InputBoxName(message->Focus));
            else
                none();
            break;
        case Kind::PlanNumber:
            // Two things can be missing: the pointer is null without a plan, and the field it
            // points to is empty when the plan lacks that number. Hence the double dereference for
            // the value.
            if (const auto* number = plan ? &(plan->*PlanNumberColumns[slot.Index].Field) : nullptr;
                number && *number)
                to = std::to_chars(to, to + NumberBytes, **number).ptr;
            else
                none();
            break;
        case Kind::PlanProved:
            // Has three states: not known gives no value, which differs from a plan known not to
            // be proved (false, or 0 in CSV).
            if (plan && plan->Proved)
                to = Copy(to,
                          json ? (*plan->Proved ? "true" : "false") : (*plan->Proved ? "1" : "0"));
            else
                none();
            break;
        case Kind::PlanMessage:
            // An empty text counts as no message, so JSON gets null rather than an empty string.
            if (plan && !plan->Message.empty())
                text(plan->Message);
            else
                none();
            break;
        case Kind::PressNumber:
            if (const auto* number =
                    plan ? &(plan->*PressNumberColumns[slot.Index].Field) : nullptr;
                number && *number)
                to = std::to_chars(to, to + PressBytes, **number).ptr;
            else
                none();
            break;
        case Kind::PressStock:
            if (plan && !plan->Stock.empty())
                text(plan->Stock);
            else
                none();
            break;
        case Kind::PressCost:
            // JSON allows only a dot in a number, so the format's decimal separator applies to CSV
            // alone.
            if (plan && plan->Cost)
                to = Copy(to, plan::MoneyText(*plan->Cost, json ? '.' : format_.DecimalSeparator));
            else
                none();
            break;
        case Kind::ImposeOutput:
            if (imposed && !imposed->Output.empty())
                text(imposed->Output);
            else
                none();
            break;
        case Kind::ImposeMessage:
            if (imposed && !imposed->Message.empty())
                text(imposed->Message);
            else
                none();
            break;
        }
    }
    if (json)
        *to++ = '}';
    return out.Commit(Copy(to, lineEnd_));
}

} // namespace vendaro::cli
