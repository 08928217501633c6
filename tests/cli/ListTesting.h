#pragma once

// What the job-list differential tests share: writing a list's cells, the seed of its
// generated jobs, the list as each spreadsheet saves it, and reading a CSV answer against the
// JSON Lines answer to the same list.

#include "CsvReader.h"
#include "Encodings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace clitest {

// One CSV cell for a list split at sep, quoted as RFC 4180 says where it needs to be.
inline std::string CsvCell(const std::string& text, char sep = ',') {
    if (text.find_first_of(std::string(1, sep) + "\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// A fresh seed for the generated jobs, or VENDARO_BATCH_SEED's to replay the lists of a run
// that failed.
inline unsigned ListSeed() {
    const char* replay = std::getenv("VENDARO_BATCH_SEED");
    return replay ? static_cast<unsigned>(std::stoul(replay)) : std::random_device{}();
}

struct SavedList {
    const char* name;
    std::string bytes;
};

// A list as spreadsheets save it, from its text split at semicolons and at tabs: UTF-8 with a
// byte-order mark, CP1251, and "Unicode text" (UTF-16 in both byte orders, after a sep= line).
inline std::vector<SavedList> AsSpreadsheetsSaveIt(const std::string& semicolons,
                                                   const std::string& tabs) {
    const std::string separated = "sep=\t\r\n" + tabs;
    return {{"semicolons, UTF-8 with BOM", "\xEF\xBB\xBF" + semicolons},
            {"semicolons, CP1251", Cp1251(semicolons)},
            {"sep= line and tabs, UTF-16 LE", "\xFF\xFE" + Utf16(separated, false)},
            {"sep= line and tabs, UTF-16 BE", "\xFE\xFF" + Utf16(separated, true)}};
}

// The CSV answer (split at separator) holds the cells of the JSON Lines answer: texts as they
// are, numbers in decimal, true and false as 1 and 0, null as an empty cell.
inline void ExpectSameCells(const std::string& csv, const std::string& jsonLines,
                            char separator = ',') {
    std::istringstream csvIn(csv);
    vendaro::cli::CsvOptions options;
    options.Separator = separator;
    vendaro::cli::CsvReader reader(csvIn, options);
    ASSERT_EQ(reader.Next(), vendaro::cli::CsvReader::Status::Row);
    const std::vector<std::string> header(reader.Cells().begin(), reader.Cells().end());
    std::istringstream lines(jsonLines);
    std::string line;
    while (std::getline(lines, line)) {
        ASSERT_EQ(reader.Next(), vendaro::cli::CsvReader::Status::Row) << reader.ErrorText();
        const auto row = nlohmann::json::parse(line);
        for (std::size_t i = 0; i < header.size(); ++i) {
            const auto& value = row[header[i]];
            const std::string expected = value.is_null()      ? ""
                                         : value.is_boolean() ? (value.get<bool>() ? "1" : "0")
                                         : value.is_string()  ? value.get<std::string>()
                                                              : value.dump();
            EXPECT_EQ(std::string(reader.Cells()[i]), expected) << header[i];
        }
    }
    EXPECT_EQ(reader.Next(), vendaro::cli::CsvReader::Status::End);
}

} // namespace clitest
