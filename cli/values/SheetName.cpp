#include "SheetName.h"

#include <algorithm>

namespace vendaro::cli {

// The sizes of the print shop's table, in mm, short side first.
const std::array<NamedSheet, 27> NamedSheets{{
    {"A0", {841, 1189}},    {"A1", {594, 841}},    {"A2", {420, 594}},      {"A3", {297, 420}},
    {"A4", {210, 297}},     {"A5", {148, 210}},    {"A6", {105, 148}},      {"B0", {1000, 1414}},
    {"B1", {707, 1000}},    {"B2", {500, 707}},    {"B3", {353, 500}},      {"B4", {250, 353}},
    {"B5", {176, 250}},     {"B6", {125, 176}},    {"SRA0", {900, 1280}},   {"SRA1", {640, 900}},
    {"SRA2", {450, 640}},   {"SRA3", {320, 450}},  {"SRA4", {225, 320}},    {"RA0", {860, 1220}},
    {"RA1", {610, 860}},    {"RA2", {430, 610}},   {"RA3", {305, 430}},     {"RA4", {215, 305}},
    {"Letter", {216, 279}}, {"Legal", {216, 356}}, {"Tabloid", {279, 432}},
}};

namespace {

// A Cyrillic letter in UTF-8 (its two bytes) and the Latin letter it looks like.
struct LookAlike {
    char Lead;
    char Trail;
    char Latin;
};
constexpr std::array<LookAlike, 12> LookAlikes{{
    {'\xD0', '\x90', 'A'},
    {'\xD0', '\xB0', 'a'}, // А а
    {'\xD0', '\x92', 'B'},
    {'\xD0', '\xB2', 'b'}, // В в
    {'\xD0', '\xA1', 'C'},
    {'\xD1', '\x81', 'c'}, // С с
    {'\xD0', '\xA0', 'P'},
    {'\xD1', '\x80', 'p'}, // Р р
    {'\xD0', '\xA2', 'T'},
    {'\xD1', '\x82', 't'}, // Т т
    {'\xD0', '\xA5', 'X'},
    {'\xD1', '\x85', 'x'}, // Х х
}};

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string LatinLookAlikes(std::string_view text) {
    std::string latin;
    latin.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i + 1 < text.size()) {
            const auto same = [&](const LookAlike& l) {
                return l.Lead == text[i] && l.Trail == text[i + 1];
            };
            if (const auto* found = std::find_if(LookAlikes.begin(), LookAlikes.end(), same);
                found != LookAlikes.end()) {
                latin.push_back(found->Latin);
                ++i;
                continue;
            }
        }
        latin.push_back(text[i]);
    }
    return latin;
}

std::string_view LatinText(std::string_view text, std::string& buffer) {
    // Every look-alike starts with a byte of 0xD0 or 0xD1.
    if (std::none_of(text.begin(), text.end(), [](char c) { return c == '\xD0' || c == '\xD1'; }))
        return text;
    buffer = LatinLookAlikes(text);
    return buffer;
}

std::string_view NameText(std::string_view text, std::string& buffer) {
    std::string_view name = LatinText(text, buffer);
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

std::optional<NamedSheet> FindNamedSheet(std::string_view text) {
    // Every name starts with a letter, Latin or a look-alike; sides start with none.
    const char first = text.empty() ? '\0' : Upper(text.front());
    if (!(first >= 'A' && first <= 'Z') && first != '\xD0' && first != '\xD1')
        return std::nullopt;
    std::string buffer;
    const std::string_view name = NameText(text, buffer);
    for (const NamedSheet& sheet : NamedSheets)
        if (std::equal(name.begin(), name.end(), sheet.Name.begin(), sheet.Name.end(),
                       [](char a, char b) { return Upper(a) == Upper(b); }))
            return sheet;
    return std::nullopt;
}

} // namespace vendaro::cli
