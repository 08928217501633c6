// Named sheets: the print shop's sizes, read in any case, with the Cyrillic letters that look
// like Latin ones and with trailing spaces, wherever a sheet is given.

#include "SheetName.h"
#include "InProcessRun.h"
#include "PaperChoice.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace {

using clitest::Calc;
using clitest::CalcRun;
using namespace vendaro;
using namespace vendaro::cli;

SheetSize Named(std::string_view name) {
    const auto sheet = FindNamedSheet(name);
    EXPECT_TRUE(sheet) << name;
    return sheet ? sheet->Size : SheetSize{0, 0};
}

// Each series halves from its largest size, as ISO 216 and 217 cut them (the long side halved
// and rounded down is the next short side); the American ones are their inches to the mm.
TEST(NamedSheets, TheSizesOfTheSeries) {
    for (const auto& [series, largest] :
         {std::pair{"A", SheetSize{841, 1189}}, std::pair{"B", SheetSize{1000, 1414}},
          std::pair{"SRA", SheetSize{900, 1280}}, std::pair{"RA", SheetSize{860, 1220}}}) {
        SheetSize expected = largest;
        const int last = std::string(series).size() == 1 ? 6 : 4;
        for (int n = 0; n <= last; ++n) {
            const SheetSize sheet = Named(series + std::to_string(n));
            EXPECT_EQ(sheet.ShortSide, expected.ShortSide) << series << n;
            EXPECT_EQ(sheet.LongSide, expected.LongSide) << series << n;
            expected = {expected.LongSide / 2, expected.ShortSide};
        }
        EXPECT_FALSE(FindNamedSheet(series + std::to_string(last + 1)));
    }
    for (const auto& [name, inches] :
         {std::pair{"Letter", std::pair{8.5, 11.0}}, std::pair{"Legal", std::pair{8.5, 14.0}},
          std::pair{"Tabloid", std::pair{11.0, 17.0}}}) {
        const SheetSize sheet = Named(name);
        EXPECT_EQ(sheet.ShortSide, std::lround(inches.first * 25.4)) << name;
        EXPECT_EQ(sheet.LongSide, std::lround(inches.second * 25.4)) << name;
    }
    // The window's two formats are the same sheets.
    for (std::int32_t row = 0; row < 2; ++row) {
        const SheetSize format = SetSheetSize(row);
        const SheetSize sheet = Named(FormatName(PaperFormats[static_cast<std::size_t>(row)]));
        EXPECT_EQ(format.ShortSide, sheet.ShortSide);
        EXPECT_EQ(format.LongSide, sheet.LongSide);
    }
}

TEST(NamedSheets, ReadAsTheyAreTyped) {
    const struct {
        const char* text;
        std::optional<std::pair<int, int>> sheet; // as ParseSheet reads it
    } cases[] = {
        {"SRA3", std::pair{320, 450}},
        {"sra3", std::pair{320, 450}},
        {"sRa3", std::pair{320, 450}},
        {"SRА3", std::pair{320, 450}},    // a Cyrillic А
        {"В2", std::pair{500, 707}},      // a Cyrillic В
        {"Тabloid", std::pair{279, 432}}, // a Cyrillic Т
        {"а4", std::pair{210, 297}},      // a small Cyrillic а
        {"LETTER", std::pair{216, 279}},
        {"A4 ", std::pair{210, 297}},
        {"А4   ", std::pair{210, 297}},
        {"297х420", std::pair{297, 420}}, // a Cyrillic х, as a Russian keyboard types it
        {"297Х420", std::pair{297, 420}},
        {"$140х$1C2", std::pair{320, 450}},
        {"320x450", std::pair{320, 450}},
        {" A4", std::nullopt},
        {"A4\t", std::nullopt},
        {"SRA 3", std::nullopt},
        {"СРА3", std::nullopt}, // Р is a Latin P, not R
        {"A7", std::nullopt},
        {"Letters", std::nullopt},
        {"", std::nullopt},
        {"0x450", std::nullopt},
        {"320x450 ", std::nullopt}, // sides are read as an input box reads them
    };
    for (const auto& c : cases) {
        const auto sheet = ParseSheet(c.text);
        ASSERT_EQ(sheet.has_value(), c.sheet.has_value()) << "'" << c.text << "'";
        if (sheet) {
            EXPECT_EQ(sheet->ShortSide, c.sheet->first) << c.text;
            EXPECT_EQ(sheet->LongSide, c.sheet->second) << c.text;
        }
    }
    // The window's formats by name the same way; an index exactly as written.
    EXPECT_EQ(ParseFormat("А4"), 1);
    EXPECT_EQ(ParseFormat("a3  "), 0);
    EXPECT_EQ(ParseFormat("1"), 1);
    EXPECT_FALSE(ParseFormat("1 "));
    EXPECT_FALSE(ParseFormat("SRA3"));
    EXPECT_EQ(LatinLookAlikes("АВСРТХ авсртх ё"), "ABCPTX abcptx ё");
}

// Every option and job-list column that takes a sheet takes a name, with the answer of the
// same sheet by its sides.
TEST(NamedSheets, EveryOptionAndColumnThatTakesASheet) {
    for (const std::vector<std::string>& extra :
         {std::vector<std::string>{}, {"--json"}, {"--plan"}, {"--plan", "--json"}}) {
        std::vector<std::string> named = {"--sheet=SRA3"}, sides = {"--sheet=320x450"},
                                 cyrillic = {"--sheet", "320х450"};
        for (auto* args : {&named, &sides, &cyrillic})
            args->insert(args->end(), extra.begin(), extra.end());
        const CalcRun bySides = Calc(sides);
        ASSERT_EQ(bySides.status, 0) << bySides.err;
        EXPECT_EQ(Calc(named).out, bySides.out);
        EXPECT_EQ(Calc(cyrillic).out, bySides.out);
    }
    EXPECT_EQ(Calc({"--format", "А4"}).out, Calc({"--format", "A4"}).out);

    const CalcRun sheets = Calc({"--sheets=A3,SRA3,b2", "--json"});
    ASSERT_EQ(sheets.status, 0) << sheets.err;
    const auto json = nlohmann::json::parse(sheets.out);
    EXPECT_EQ(json["sheets"][0]["format"], "A3 (420, 297)");
    EXPECT_EQ(json["sheets"][1]["sheet"], (nlohmann::json{{"width", 320}, {"height", 450}}));
    EXPECT_EQ(json["sheets"][2]["sheet"], (nlohmann::json{{"width", 500}, {"height", 707}}));
    const CalcRun text = Calc({"--sheets=SRA3,b2"});
    EXPECT_NE(text.out.find("Лист: SRA3 (320x450)\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Лист: B2 (500x707)\n"), std::string::npos) << text.out;

    EXPECT_EQ(Calc({"--plan", "--parent=B1", "--sheet=B2", "--json"}).out,
              Calc({"--plan", "--parent=707x1000", "--sheet=B2", "--json"}).out);

    // A job list: the sheet and format columns, as a spreadsheet's cells come.
    const CalcRun list = Calc({"--batch", "-", "--json"},
                              "format;sheet;width\nА4 ;;90\n;sra3 ;90\n;320х450;90\nA4;;90\n");
    ASSERT_EQ(list.status, 0) << list.err;
    std::vector<nlohmann::json> rows;
    std::istringstream lines(list.out);
    for (std::string line; std::getline(lines, line);)
        rows.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]["per_sheet"], rows[3]["per_sheet"]);
    EXPECT_EQ(rows[0]["message"], nullptr);
    EXPECT_EQ(rows[1]["per_sheet"], rows[2]["per_sheet"]);
    EXPECT_EQ(rows[1]["per_sheet"],
              nlohmann::json::parse(Calc({"--sheet=320x450", "--json"}).out)["per_sheet"]);
}

} // namespace
