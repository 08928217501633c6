/*
 * Turns typed paper choices into a format index or a sheet, and passes either kind of PaperChoice
 * to the matching calculation. Names are tried before numbers, and text that does not read in full
 * gives none. The string buffers are declared beside the views that may point into them, so they
 * must live as long as those views are used.
 */
#include "PaperChoice.h"

#include "SheetName.h"
#include "TextToInt.h"

#include <algorithm>
#include <charconv>

namespace vendaro::cli {

std::string_view FormatName(const PaperFormat& format) {
    // Without a space, find gives npos and the whole list text is the name.
    return format.ListText.substr(0, format.ListText.find(' '));
}

std::optional<std::int32_t> ParseFormat(std::string_view text) {
    // A name is read as a name is typed: look-alike Cyrillic letters and trailing spaces
    // allowed; an index exactly as written.
    std::string buffer;
    const std::string_view name = NameText(text, buffer);
    const auto sameLetter = [](char a, char b) {
        const auto upper = [](char c) {
            return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        };
        return upper(a) == upper(b);
    };
    for (std::size_t row = 0; row < PaperFormats.size(); ++row) {
        const std::string_view listName = FormatName(PaperFormats[row]);
        // Lengths are compared too, so "A" does not match "A3".
        if (std::equal(name.begin(), name.end(), listName.begin(), listName.end(), sameLetter))
            return static_cast<std::int32_t>(row);
    }
    std::int32_t index = 0;
    const char* end = text.data() + text.size();
    // Parses the raw text, not the trimmed name: "A3 " reads, but "3 " stops short of the end and
    // is refused. A value past 32 bits fails through ec.
    const auto [ptr, ec] = std::from_chars(text.data(), end, index);
    if (text.empty() || ec != std::errc{} || ptr != end)
        return std::nullopt;
    return index;
}

std::optional<std::pair<std::int32_t, std::int32_t>> ReadSides(std::string_view text) {
    for (std::size_t x = 0; x < text.size(); ++x) {
        if (text[x] != 'x' && text[x] != 'X')
            continue;
        const auto first = TextToInt(text.substr(0, x));
        const auto second = TextToInt(text.substr(x + 1));
        // A failed split moves on to the next x. "0x140x0x1C2" fails at its first x, then splits
        // at the second into 320 and 450.
        if (first && second)
            return std::pair(*first, *second);
    }
    return std::nullopt;
}

std::optional<SheetSize> ParseSheet(std::string_view text) {
    if (const auto named = FindNamedSheet(text))
        return named->Size;
    std::string buffer;
    const auto sides = ReadSides(LatinText(text, buffer));
    if (!sides || sides->first <= 0 || sides->second <= 0)
        return std::nullopt;
    // The sides keep the typed order: "420x297" is 420 across and 297 down.
    return SheetSize{sides->first, sides->second};
}

CalcOutcome Calculate(const PaperChoice& paper, const CalcInputTexts& inputs) {
    // A row goes in by its index, so that the results carry its FormatIndex.
    if (const auto* row = std::get_if<FormatRow>(&paper))
        return CalcCommand(row->Index, inputs);
    return CalcCommand(std::get<SheetSize>(paper), inputs);
}

CalcNumbersOutcome CalculateNumbers(const PaperChoice& paper, const CalcInputTexts& inputs) {
    // CalcNumbers takes only a sheet, so the row is looked up here and FormatIndex stays 0 in the
    // answer.
    if (const auto* row = std::get_if<FormatRow>(&paper))
        return CalcNumbers(SetSheetSize(row->Index), inputs);
    return CalcNumbers(std::get<SheetSize>(paper), inputs);
}

} // namespace vendaro::cli
