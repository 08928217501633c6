// Feeds arbitrary bytes to the job-list reader, read in chunks of a size the input picks and
// with a small row limit, and checks every row and every fault against a reference reader
// written here independently over the whole input at once. Then runs the whole job list
// through the calculator, also planned, and checks that it ends with a status of the list, that
// each JSON answer line parses, and that a planned row has a plan or the reason it has none.

#include "CalcRun.h"
#include "CsvReader.h"

#include <nlohmann/json.hpp>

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
};

Parsed ReferenceRead(std::string_view in, std::size_t limit) {
    Parsed parsed;
    std::size_t i = in.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    std::size_t line = 1;
    const auto fail = [&](std::size_t at) {
        parsed.errorLine = at;
        return parsed;
    };
    // A line end at i: LF, CRLF, or a CR that is the last byte. Its length, or 0.
    const auto lineEnd = [&](std::size_t k) -> std::size_t {
        if (k < in.size() && in[k] == '\n')
            return 1;
        if (k < in.size() && in[k] == '\r' && (k + 1 == in.size() || in[k + 1] == '\n'))
            return k + 1 == in.size() ? 1 : 2;
        return 0;
    };
    while (i < in.size()) {
        if (const std::size_t blank = lineEnd(i)) {
            i += blank;
            ++line;
            continue;
        }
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
                if (i < in.size() && in[i] != ',' && !lineEnd(i) &&
                    !(in[i] == '\r' && i + 1 < in.size()))
                    return fail(tooLong(i - start + 1) ? rowLine : line);
                if (i < in.size() && in[i] == '\r' && !lineEnd(i))
                    return fail(tooLong(i - start + 2) ? rowLine : line); // CR, then not LF
            } else {
                while (i < in.size() && in[i] != ',' && !lineEnd(i)) {
                    if (in[i] == '"')
                        return fail(tooLong(i - start + 1) ? rowLine : line);
                    cell += in[i++];
                }
            }
            cells.push_back(cell);
            if (i < in.size() && in[i] == ',') {
                ++i;
                continue;
            }
            const std::size_t end = lineEnd(i);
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
        parsed.rows.push_back(cells);
        parsed.rowLines.push_back(rowLine);
    }
    return parsed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t chunk = (data[0] & 0x0F) + 1u;
    const std::size_t limit = (data[0] >> 4) * 8u + 2u;

    std::istringstream in(bytes);
    vendaro::cli::CsvReader reader(in, chunk, limit);
    const Parsed expected = ReferenceRead(bytes, limit);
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

    // The whole calculator on the same list, and planned.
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
        if (json) {
            std::istringstream lines(out.str());
            std::string line;
            while (std::getline(lines, line)) {
                const auto answer = nlohmann::json::parse(line, nullptr, false);
                Check(!answer.is_discarded(), "JSON line");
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
        }
    }
    return 0;
}
