// Feeds arbitrary bytes to the job-list reader, read in chunks of a size the input picks and
// with a small row limit, and checks every row and every fault against a reference reader
// written here independently over the whole input at once: with commas, and as a job list is
// read (a sep= line, the separator of the header line, empty lines as rows). Then runs the
// whole job list through the calculator, also planned, and checks that it ends with a status
// of the list, that each JSON answer line parses, that a planned row has a plan or the reason
// it has none, that an empty row's answer is empty, and that the CSV answer reads back in the
// list's encoding with a row for every JSON one.

#include "CalcRun.h"
#include "CsvReader.h"
#include "JobListHeader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

// ---- Reference reader -------------------------------------------------------------------

// Decodes one scalar value at text[i] and says how many bytes it took, or 0 when the bytes
// there are no UTF-8 (overlong, surrogate, past U+10FFFF, cut short, stray continuation).
std::size_t ScalarLength(std::string_view text, std::size_t i) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned lead = at(i);
    std::size_t length = lead < 0x80       ? 1
                         : lead >> 5 == 6  ? 2
                         : lead >> 4 == 14 ? 3
                         : lead >> 3 == 30 ? 4
                                           : 0;
    if (length == 0 || i + length > text.size())
        return 0;
    std::uint32_t value = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((at(i + k) & 0xC0) != 0x80)
            return 0;
        value = value << 6 | (at(i + k) & 0x3F);
    }
    const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < least[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return length;
}

struct Parsed {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::size_t> rowLines;
    std::optional<std::size_t> errorLine;
    bool separatorLine = false;
};

// How the list is read: as the default reader does (commas, empty lines are no rows), or as a
// job list is (a first line "sep=X", the separator found from the header line, which here is
// the first with a cell "h", empty lines as rows of one empty cell).
enum class Dialect { Commas, JobList };

bool IsHeader(const std::vector<std::string>& cells) {
    for (const std::string& cell : cells)
        if (cell == "h")
            return true;
    return false;
}

struct RowAt {
    bool ok = false;
    std::vector<std::string> cells;
    std::size_t next = 0;     // where the next row starts
    std::size_t nextLine = 0; // and its line
    std::size_t failLine = 0;
};

// A line end at k: LF, CRLF, or a CR that is the last byte. Its length, or 0.
std::size_t LineEnd(std::string_view in, std::size_t k) {
    if (k < in.size() && in[k] == '\n')
        return 1;
    if (k < in.size() && in[k] == '\r' && (k + 1 == in.size() || in[k + 1] == '\n'))
        return k + 1 == in.size() ? 1 : 2;
    return 0;
}

// The row that starts at i on line `line` (not an empty line), cells split at sep.
RowAt ReadRowAt(std::string_view in, std::size_t i, std::size_t line, char sep,
                std::size_t limit) {
    RowAt row;
    const auto fail = [&](std::size_t at) {
        row.failLine = at;
        return row;
    };
    const std::size_t start = i;
    const std::size_t rowLine = line;
    // Past the limit, the row is refused as soon as its byte limit + 1 is read.
    const auto tooLong = [&](std::size_t consumed) { return consumed > limit; };
    std::vector<std::string> cells;
    bool rowDone = false;
    while (!rowDone) {
        std::string cell;
        if (i < in.size() && in[i] == '"') {
            const std::size_t quoteLine = line;
            ++i;
            for (;;) {
                if (i == in.size())
                    return fail(tooLong(i - start) ? rowLine : quoteLine);
                if (in[i] == '"' && i + 1 < in.size() && in[i + 1] == '"') {
                    cell += '"';
                    i += 2;
                    continue;
                }
                if (in[i] == '"') {
                    ++i;
                    break;
                }
                line += in[i] == '\n';
                cell += in[i++];
            }
            if (i < in.size() && in[i] != sep && !LineEnd(in, i) &&
                !(in[i] == '\r' && i + 1 < in.size()))
                return fail(tooLong(i - start + 1) ? rowLine : line);
            if (i < in.size() && in[i] == '\r' && !LineEnd(in, i))
                return fail(tooLong(i - start + 2) ? rowLine : line); // CR, then not LF
        } else {
            while (i < in.size() && in[i] != sep && !LineEnd(in, i)) {
                if (in[i] == '"')
                    return fail(tooLong(i - start + 1) ? rowLine : line);
                cell += in[i++];
            }
        }
        cells.push_back(cell);
        if (i < in.size() && in[i] == sep) {
            ++i;
            continue;
        }
        const std::size_t end = LineEnd(in, i);
        if (tooLong(i + (end ? end : 0) - start) ||
            (end == 2 && tooLong(i + 1 - start))) // the CR alone already passes it
            return fail(rowLine);
        i += end;
        line += end > 0;
        rowDone = true;
    }
    // The cells' text: no NUL, all UTF-8; a fault is on the line of its byte.
    std::size_t cellLine = rowLine;
    for (const std::string& cell : cells) {
        for (std::size_t k = 0; k < cell.size();) {
            const std::size_t length = cell[k] == '\0' ? 0 : ScalarLength(cell, k);
            if (length == 0)
                return fail(cellLine);
            cellLine += cell[k] == '\n';
            k += length;
        }
    }
    row.ok = true;
    row.cells = cells;
    row.next = i;
    row.nextLine = line;
    return row;
}

// The one of , ; and tab most often outside quotes on the line from i, up to its LF or to end;
// the first on the line on a tie; a comma when none stands there.
char LineSeparator(std::string_view in, std::size_t i, std::size_t end) {
    const std::string_view separators = ",;\t";
    std::size_t count[3] = {};
    std::size_t first[3] = {};
    bool quoted = false;
    for (; i < end && (quoted || in[i] != '\n'); ++i) {
        if (in[i] == '"')
            quoted = !quoted;
        else if (const std::size_t which = separators.find(in[i]);
                 !quoted && which != std::string_view::npos && count[which]++ == 0)
            first[which] = i;
    }
    std::size_t best = 0;
    for (std::size_t k = 1; k < 3; ++k)
        if (count[k] > count[best] || (count[k] == count[best] && count[k] > 0 && first[k] < first[best]))
            best = k;
    return separators[best];
}

// The separator of a job list that names none, from its rows in the first `limit` bytes from
// start: the header line's (the first row with "h" when split at its own line's separator,
// ending within those bytes; the search ends at a row that does not read), else the first
// line's with anything on it.
char FoundSeparator(std::string_view in, std::size_t start, std::size_t line, std::size_t limit) {
    const std::size_t window = std::min(in.size(), start + limit);
    std::size_t first = start;
    while (first < window &&
           (in[first] == '\n' || (in[first] == '\r' && first + 1 < window && in[first + 1] == '\n')))
        first += in[first] == '\n' ? 1u : 2u;
    const char fallback = LineSeparator(in, first, window);
    for (std::size_t i = start; i < in.size();) {
        if (const std::size_t blank = LineEnd(in, i)) {
            if (i + blank > start + limit)
                break;
            i += blank;
            ++line;
            continue;
        }
        const char sep = LineSeparator(in, i, window);
        const RowAt row = ReadRowAt(in, i, line, sep, limit);
        if (!row.ok || row.next > start + limit)
            break;
        if (IsHeader(row.cells))
            return sep;
        i = row.next;
        line = row.nextLine;
    }
    return fallback;
}

Parsed ReferenceRead(std::string_view in, std::size_t limit, Dialect dialect) {
    Parsed parsed;
    std::size_t i = in.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    std::size_t line = 1;
    char sep = ',';
    if (dialect == Dialect::JobList) {
        const std::string_view start = in.substr(i);
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (start.size() >= 5 && lower(start[0]) == 's' && lower(start[1]) == 'e' &&
            lower(start[2]) == 'p' && start[3] == '=') {
            const std::string_view rest = start.substr(5);
            const std::size_t end = rest.starts_with("\r\n") ? 2
                                    : rest.starts_with('\n') ? 1
                                    : rest.empty()           ? 0
                                                             : std::string_view::npos;
            if (end != std::string_view::npos) {
                if (std::string_view(",;\t").find(start[4]) == std::string_view::npos) {
                    parsed.errorLine = 1;
                    return parsed;
                }
                sep = start[4];
                i += 5 + end;
                line = 2;
                parsed.separatorLine = true;
            }
        }
        if (!parsed.separatorLine)
            sep = FoundSeparator(in, i, line, limit);
    }
    while (i < in.size()) {
        if (const std::size_t blank = LineEnd(in, i)) {
            if (dialect == Dialect::JobList) {
                parsed.rows.push_back({""});
                parsed.rowLines.push_back(line);
            }
            i += blank;
            ++line;
            continue;
        }
        const RowAt row = ReadRowAt(in, i, line, sep, limit);
        if (!row.ok) {
            parsed.errorLine = row.failLine;
            return parsed;
        }
        parsed.rows.push_back(row.cells);
        parsed.rowLines.push_back(line);
        i = row.next;
        line = row.nextLine;
    }
    return parsed;
}

// The reader against the reference, on the list in one dialect.
void CheckReader(const std::string& bytes, std::size_t chunk, std::size_t limit, Dialect dialect) {
    std::istringstream in(bytes);
    vendaro::cli::CsvOptions options;
    options.ChunkSize = chunk;
    options.MaxRowBytes = limit;
    if (dialect == Dialect::JobList) {
        options.Separator.reset();
        options.SeparatorLine = true;
        options.EmptyLinesAreRows = true;
        options.IsHeader = [](const std::vector<std::string_view>& cells) {
            return IsHeader(std::vector<std::string>(cells.begin(), cells.end()));
        };
    }
    vendaro::cli::CsvReader reader(in, options);
    const Parsed expected = ReferenceRead(bytes, limit, dialect);
    std::size_t row = 0;
    vendaro::cli::CsvReader::Status status;
    while ((status = reader.Next()) == vendaro::cli::CsvReader::Status::Row) {
        Check(row < expected.rows.size(), "a row the reference does not have");
        const std::vector<std::string> cells(reader.Cells().begin(), reader.Cells().end());
        Check(cells == expected.rows[row], "row cells");
        Check(reader.RowLine() == expected.rowLines[row], "row line");
        ++row;
    }
    Check(row == expected.rows.size(), "row count");
    Check((status == vendaro::cli::CsvReader::Status::Error) == expected.errorLine.has_value(),
          "fault or end");
    if (expected.errorLine)
        Check(reader.ErrorLine() == *expected.errorLine, "fault line");
    else
        Check(reader.HadSeparatorLine() == expected.separatorLine, "sep= line");
}

// The CSV answer read back in the list's encoding and at its separator: empty rows above its
// header, then a row for each line of the JSON Lines answer.
void CheckCsvAnswer(const std::string& list, const std::string& answer, std::size_t jsonLines) {
    using vendaro::cli::CsvReader;
    using vendaro::cli::TextEncoding;
    if (answer.empty())
        return;
    std::istringstream listIn(list);
    vendaro::cli::CsvOptions options;
    options.Separator.reset();
    options.SeparatorLine = true;
    options.EmptyLinesAreRows = true;
    options.Encoding = TextEncoding::Detect;
    options.IsHeader = [](const std::vector<std::string_view>& cells) {
        return vendaro::cli::NamesJobColumn(cells, false);
    };
    CsvReader listReader(listIn, options);
    while (listReader.Next() == CsvReader::Status::Row) {
    }
    options.Separator = listReader.Separator();
    options.Encoding =
        listReader.Encoding() == TextEncoding::Detect ? TextEncoding::Utf8 : listReader.Encoding();
    options.IsHeader = nullptr;
    std::istringstream answerIn(answer);
    CsvReader back(answerIn, options);
    bool header = false;
    std::size_t rows = 0;
    CsvReader::Status status;
    while ((status = back.Next()) == CsvReader::Status::Row) {
        const auto& cells = back.Cells();
        if (header) {
            ++rows;
        } else if (std::find(cells.begin(), cells.end(), "format") != cells.end()) {
            header = true;
        } else {
            for (const std::string_view cell : cells)
                Check(cell.empty(), "a row above the answer's header with something in it");
        }
    }
    Check(status == CsvReader::Status::End, "the CSV answer reads back");
    Check(header && rows == jsonLines, "a CSV answer row for each JSON one");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t chunk = (data[0] & 0x0F) + 1u;
    const std::size_t limit = (data[0] >> 4) * 8u + 2u;

    CheckReader(bytes, chunk, limit, Dialect::Commas);
    CheckReader(bytes, chunk, limit, Dialect::JobList);

    // The whole calculator on the same list, and planned.
    std::string csvAnswer;
    for (const int run : {0, 1, 2}) {
        const bool json = run > 0;
        const bool planned = run == 2;
        std::istringstream jobs(bytes);
        std::ostringstream out;
        std::ostringstream err;
        std::vector<std::string> args = {"--batch", "-"};
        if (json)
            args.emplace_back("--json");
        if (planned)
            args.emplace_back("--plan");
        const int exit = vendaro::cli::RunCalc(args, jobs, out, err);
        Check(exit >= 0 && exit <= 2, "exit status");
        Check((exit == 2) == !err.str().empty(), "an error line exactly for status 2");
        if (!json)
            csvAnswer = out.str();
        if (json) {
            std::istringstream lines(out.str());
            std::string line;
            std::size_t count = 0;
            for (; std::getline(lines, line); ++count) {
                const auto answer = nlohmann::json::parse(line, nullptr, false);
                Check(!answer.is_discarded(), "JSON line");
                if (answer["format"].is_null()) { // the answer to an empty row: nothing in it
                    for (const auto& [key, value] : answer.items())
                        Check(value.is_null(), "an empty row's answer");
                    continue;
                }
                if (!planned)
                    continue;
                // A plan where the window had results, and none where it had a message.
                Check(answer.contains("plan_per_sheet") && answer.contains("plan_message"),
                      "the plan's columns");
                if (!answer["message"].is_null())
                    Check(answer["plan_per_sheet"].is_null() && answer["plan_message"].is_null(),
                          "no plan for a job with a message");
                else
                    Check(answer["plan_per_sheet"].is_null() != answer["plan_message"].is_null() ||
                              answer["plan_per_sheet"] == 0,
                          "a plan or its message");
            }
            if (!planned)
                CheckCsvAnswer(bytes, csvAnswer, count);
        }
    }
    return 0;
}
