// The start of a list: a first line "sep=X", and the separator found from the header line.

#include "CsvReader.h"

#include <algorithm>

namespace vendaro::cli {

namespace {

constexpr std::string_view Separators = ",;\t";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
           });
}

// Past the lines with nothing on them (LF or CR LF) from p.
const char* SkipBlankLines(const char* p, const char* end) {
    while (p < end && (*p == '\n' || (*p == '\r' && p + 1 < end && p[1] == '\n')))
        p += *p == '\n' ? 1 : 2;
    return p;
}

// The one of , ; and tab that stands most often outside quotes on the line from p (up to its
// end or the end of the bytes), the first of them on a tie, a comma when none does.
char LineSeparator(const char* p, const char* end) {
    std::array<std::size_t, Separators.size()> count{};
    std::array<const char*, Separators.size()> first{};
    bool quoted = false;
    for (; p < end; ++p) {
        if (*p == '"') {
            quoted = !quoted;
        } else if (!quoted && *p == '\n') {
            break;
        } else if (!quoted) {
            const std::size_t which = Separators.find(*p);
            if (which != std::string_view::npos && count[which]++ == 0)
                first[which] = p;
        }
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < Separators.size(); ++i)
        if (count[i] > count[best] ||
            (count[i] == count[best] && count[i] > 0 && first[i] < first[best]))
            best = i;
    return Separators[best];
}

} // namespace

void CsvReader::SetSeparator(char separator) {
    separator_ = separator;
    special_ = {};
    for (const char c : {separator, '"', '\r', '\n'})
        special_[static_cast<unsigned char>(c)] = true;
}

bool CsvReader::Start() {
    if (separatorLine_) {
        while (end_ - pos_ < SeparatorLineBytes && !sourceEnded_)
            Fill();
        const std::string_view start(buffer_.data() + pos_, end_ - pos_);
        if (StartsWithNoCase(start, "sep=") && start.size() >= 5) {
            const std::string_view rest = start.substr(5);
            const std::size_t lineEnd = rest.starts_with("\r\n") ? 2
                                        : rest.starts_with('\n') ? 1
                                        : rest.empty()           ? 0
                                                                 : std::string_view::npos;
            if (lineEnd != std::string_view::npos) {
                const char named = start[4];
                if (Separators.find(named) == std::string_view::npos) {
                    Fail(1, "the first line names '" + std::string(1, named) +
                                "' as the separator (the separators are , ; and tab)");
                    return false;
                }
                if (!forcedSeparator_)
                    forcedSeparator_ = named;
                pos_ += 5 + lineEnd;
                line_ = 2;
                hadSeparatorLine_ = true;
            }
        }
    }
    if (forcedSeparator_)
        SetSeparator(*forcedSeparator_);
    else
        FindSeparator();
    return true;
}

// The separator is looked for in the first maxRowBytes_ bytes from here, the most a row may
// take: in the header line, the first line that the caller's header test accepts when split
// at its own separator; without a test, or when no line there passes it, in the first line
// with anything on it.
void CsvReader::FindSeparator() {
    // Those bytes, and one more to tell whether a CR there ends a line.
    while (!sourceEnded_ && end_ - pos_ <= maxRowBytes_)
        Fill();
    const char* const window = buffer_.data() + std::min(end_, pos_ + maxRowBytes_);
    const char first = LineSeparator(SkipBlankLines(buffer_.data() + pos_, window), window);
    SetSeparator(isHeader_ ? HeaderSeparator().value_or(first) : first);
}

// Reads the rows in the window, each at its own line's separator, until one is the header,
// then goes back to the start: the list is read again at the separator found. A row that does
// not read, or that ends past the window, ends the search.
std::optional<char> CsvReader::HeaderSeparator() {
    const std::size_t start = pos_;
    const std::size_t startLine = line_;
    const std::size_t windowEnd = pos_ + maxRowBytes_;
    std::optional<char> found;
    for (;;) {
        const char* const line = buffer_.data() + pos_;
        SetSeparator(LineSeparator(line, buffer_.data() + std::min(end_, windowEnd)));
        const Parse parse = ParseRow();
        if ((parse != Parse::Row && parse != Parse::Blank) || pos_ > windowEnd)
            break;
        if (parse == Parse::Row && isHeader_(cells_)) {
            found = separator_;
            break;
        }
    }
    pos_ = start;
    line_ = startLine;
    rowLine_ = startLine;
    firstRow_ = true;
    crLf_ = false;
    failed_ = false;
    readFailed_ = false;
    errorText_.clear();
    errorLine_ = 0;
    cells_.clear();
    return found;
}

HeaderRow FindHeaderRow(CsvReader& reader, const HeaderTest& isHeader) {
    HeaderRow header;
    while ((header.Status = reader.Next()) == CsvReader::Status::Row) {
        const std::vector<std::string_view>& cells = reader.Cells();
        if (isHeader(cells))
            break;
        ++header.RowsAbove;
        header.AnyAboveFilled = header.AnyAboveFilled ||
                                std::any_of(cells.begin(), cells.end(),
                                            [](std::string_view cell) { return !cell.empty(); });
    }
    return header;
}

} // namespace vendaro::cli
