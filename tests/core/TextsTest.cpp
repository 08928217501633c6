// Every Russian text must be made of Cyrillic letters only, except the two placeholders,
// whose one Latin c is deliberate; a Latin look-alike typed by mistake would show the same
// on screen and compare unequal everywhere else.

#include "Texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vendaro;

// Turns UTF-8 into code points so that letters can be compared one by one. The text must be well
// formed, as continuation bytes are read without a check.
std::u32string Decode(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for two, three or four bytes.
        // For 0xD1 0x81 that is 0x11, then 0x11 << 6 | 0x01 = 0x441.
        char32_t cp = length == 1 ? lead : static_cast<char32_t>(lead & (0x3F >> (length - 1)));
        for (int k = 1; k < length; ++k)
            cp = (cp << 6) |
                 (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

bool IsLatinLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

const std::vector<std::string_view> Messages = {
    texts::BadWidth,  texts::BadHeight,  texts::BadHorizField, texts::BadVertField,
    texts::ZeroWidth, texts::ZeroHeight, texts::BadTiraj,      texts::NoCopyPerSheet};

TEST(Texts, RussianTextsHoldNoLatinLetter) {
    std::vector<std::string_view> russian = Messages;
    // The placeholders stay out of this list because each holds a Latin c on purpose.
    russian.insert(russian.end(),
                   {texts::Pieces, texts::PiecesClose, texts::CaptionPortrait,
                    texts::CaptionLandscape, texts::CaptionFullSheets, texts::CaptionLeftOver});
    for (std::string_view text : russian)
        for (char32_t c : Decode(text))
            EXPECT_FALSE(IsLatinLetter(c)) << "Latin letter in: " << text;
}

TEST(Texts, EveryMessageEndsWithAFullStop) {
    // The full stop is a single byte in UTF-8, so the last byte can be compared without decoding.
    for (std::string_view text : Messages)
        EXPECT_EQ(text.back(), '.') << text;
}

TEST(Texts, PlaceholdersDifferOnlyInWhereTheLatinCStands) {
    const std::u32string one = Decode(texts::NotCalculated1);
    const std::u32string two = Decode(texts::NotCalculated2);
    // Fatal, since the fixed positions and the shared loop below rely on both lengths.
    ASSERT_EQ(one.size(), 13u);
    ASSERT_EQ(two.size(), 13u);
    EXPECT_EQ(one.substr(5, 2), (std::u32string{U'\u0441', U'c'}));
    EXPECT_EQ(two.substr(5, 2), (std::u32string{U'c', U'\u0441'}));
    EXPECT_EQ(one[2], U' ');
    for (std::size_t i = 0; i < one.size(); ++i) {
        if (i == 5 || i == 6)
            continue;
        EXPECT_EQ(one[i], two[i]) << i;
        // U+0430 to U+044F are the lowercase letters from а to я, so a Latin look-alike elsewhere
        // in the text fails here.
        EXPECT_TRUE(one[i] == U' ' || (one[i] >= 0x0430 && one[i] <= 0x044F)) << i;
    }
}

TEST(Texts, FormatListTextsUseTheLatinA) {
    EXPECT_EQ(Decode(texts::FormatA3), U"A3 (420, 297)");
    EXPECT_EQ(Decode(texts::FormatA4), U"A4 (210, 297)");
}

} // namespace
