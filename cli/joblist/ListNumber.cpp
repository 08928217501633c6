#include "ListNumber.h"

#include "PlanValues.h"
#include "TextToInt.h"

#include <array>

namespace vendaro::cli {

namespace {

// What stands between two groups of digits; the first is the space.
constexpr std::array<std::string_view, 4> GroupSeparators = {" ", "\u00A0", "\u202F", "\u2009"};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the group separator at the start of text, or 0.
std::size_t GroupSeparatorAt(std::string_view text) {
    for (const std::string_view separator : GroupSeparators)
        if (text.starts_with(separator))
            return separator.size();
    return 0;
}

} // namespace

bool PlainWholeNumber(std::string_view text, std::string& plain) {
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos)
        return false;
    plain.clear();
    if (text[at] == '-' || text[at] == '+')
        plain.push_back(text[at++]);
    const std::size_t firstDigit = at;
    while (at < text.size() && IsDigit(text[at]))
        plain.push_back(text[at++]);
    const std::size_t firstGroup = at - firstDigit;
    if (firstGroup == 0)
        return false;
    bool grouped = false;
    for (std::size_t separator; at < text.size() && (separator = GroupSeparatorAt(text.substr(at)));) {
        const std::string_view group = text.substr(at + separator, 3);
        if (firstGroup > 3 || group.size() < 3 || !IsDigit(group[0]) || !IsDigit(group[1]) ||
            !IsDigit(group[2]))
            return false;
        if (at + separator + 3 < text.size() && IsDigit(text[at + separator + 3]))
            return false; // a group of more than three digits
        plain.append(group);
        at += separator + 3;
        grouped = true;
    }
    bool zeroFraction = false;
    if (at < text.size() && (text[at] == ',' || text[at] == '.')) {
        const std::size_t zeros = text.find_first_not_of('0', at + 1);
        // No digit after the point, one that is not 0, or three: "1,000" and "1.000" are a
        // thousand where the comma or the point groups digits.
        if (at + 1 == text.size() || zeros != std::string_view::npos || text.size() - at == 4)
            return false;
        at = text.size();
        zeroFraction = true;
    }
    return at == text.size() && (grouped || zeroFraction);
}

bool ReadsAsSpreadsheetNumber(std::string_view cell, std::string& plain) {
    return !TextToInt(cell) && PlainWholeNumber(cell, plain);
}

bool ReadsAsListGap(std::string_view cell, std::string& plain) {
    if (!MayBeSpreadsheetNumber(cell) || ParseGaps(cell))
        return false;
    if (PlainWholeNumber(cell, plain))
        return true;
    // The first x with a number on each side, as the window's forms split there.
    std::string across;
    std::string down;
    for (std::size_t x = 0; x < cell.size(); ++x) {
        if (cell[x] != 'x' && cell[x] != 'X')
            continue;
        const std::string_view left = ListNumber(cell.substr(0, x), across);
        const std::string_view right = ListNumber(cell.substr(x + 1), down);
        if (TextToInt(left) && TextToInt(right)) {
            plain.assign(left).append(1, 'x').append(right);
            return true;
        }
    }
    return false;
}

} // namespace vendaro::cli
