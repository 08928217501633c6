// The job list's JSON rows escape a string exactly as the single answers' JSON library does.

#include "JsonString.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

// Writes a string into a buffer sized for the worst case, each byte escaped plus the two quotes,
// then cuts it at the end pointer that JsonString returns, so the comparison also covers the
// reported length.
std::string Written(const std::string& text) {
    std::string out(text.size() * vendaro::cli::JsonEscapedByteBytes + 2, '\0');
    const char* end = vendaro::cli::JsonString(out.data(), text);
    out.resize(static_cast<std::size_t>(end - out.data()));
    return out;
}

TEST(JsonString, EveryAsciiByteAsTheLibraryDumpsIt) {
    // Stops before 0x80 because a lone higher byte is not valid UTF-8, and dump() throws on that
    // by default.
    for (int byte = 0; byte < 0x80; ++byte) {
        const std::string text = "a" + std::string(1, static_cast<char>(byte)) + "b";
        EXPECT_EQ(Written(text), nlohmann::ordered_json(text).dump()) << "byte " << byte;
    }
}

TEST(JsonString, TextAsTheLibraryDumpsIt) {
    for (const std::string& text : {std::string(), std::string("Заказ \"1\"\\2/3"),
                                    std::string("строка\nвторая\r\n\tтабуляция\x1f"),
                                    std::string("\xE2\x80\xAF\xF0\x9F\x98\x80")})
        EXPECT_EQ(Written(text), nlohmann::ordered_json(text).dump()) << text;
}

} // namespace
