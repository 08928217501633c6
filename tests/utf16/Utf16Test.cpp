/*
 * Checks the conversions between UTF-8 and UTF-16, and the search for ill-formed UTF-8, against
 * tables of texts. Well-formed rows must come through both ways unchanged, while ill-formed rows
 * are converted one way only, because U+FFFD does not tell what it replaced. On Windows the three
 * conversion tables run again through the wide-string forms, so a row added to one of them tests
 * both. The loops name their row with SCOPED_TRACE and use EXPECT, so one bad row does not hide
 * those after it.
 */
#include "Utf16.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace vendaro::utf16;

using namespace std::string_literals;

// One row for both UTF-8 tables; where utf8 is ill-formed, utf16 holds the expected repair. A row
// with a NUL inside needs the s suffix: "a\0b"s keeps three bytes, while the bare literal would
// end after the "a".
struct Utf8Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

// Well-formed text at every length of UTF-8 sequence and at the edges of each.
const std::vector<Utf8Case> WellFormed = {
    {"Empty", "", u""},
    {"Ascii", "A3 (420, 297)", u"A3 (420, 297)"},
    {"Cyrillic", "Шаблон", u"Шаблон"},
    {"NulInside", "a\0b"s, u"a\0b"s},
    {"TwoBytesLowest", "\xC2\x80", u"\u0080"},
    {"TwoBytesHighest", "\xDF\xBF", u"\u07FF"},
    {"ThreeBytesLowest", "\xE0\xA0\x80", u"\u0800"},
    {"BeforeSurrogates", "\xED\x9F\xBF", u"\uD7FF"},
    {"AfterSurrogates", "\xEE\x80\x80", u"\uE000"},
    {"ThreeBytesHighest", "\xEF\xBF\xBF", u"\uFFFF"},
    {"ReplacementCharacterItself", "\xEF\xBF\xBD", u"\uFFFD"},
    {"FourBytesLowest", "\xF0\x90\x80\x80", u"\xD800\xDC00"},
    {"Emoji", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
    {"FourBytesHighest", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
    {"Mixed", "A4 «Ё» \xF0\x9F\x98\x80!", u"A4 «Ё» \xD83D\xDE00!"},
};

// A byte that starts no sequence is one U+FFFD; a sequence that starts but is cut short,
// overlong, a surrogate or past U+10FFFF is one U+FFFD with all the continuation bytes after
// its first. What follows is kept.
const std::vector<Utf8Case> IllFormedUtf8 = {
    {"LoneContinuation", "a\x80z", u"a\uFFFDz"},
    {"TwoContinuations", "\x80\xBF", u"\uFFFD\uFFFD"},
    {"LeadsF8AndUpStartNothing", "\xF8\xFE\xFF", u"\uFFFD\uFFFD\uFFFD"},
    {"LeadF8BeforeContinuations", "\xF8\x80\x80", u"\uFFFD\uFFFD\uFFFD"},
    {"OverlongTwoBytes", "\xC0\x80", u"\uFFFD"},
    {"OverlongLeadC1", "\xC1\xBF", u"\uFFFD"},
    {"OverlongThreeBytes", "\xE0\x80\x80", u"\uFFFD"},
    {"OverlongFourBytes", "\xF0\x8F\xBF\xBF", u"\uFFFD"},
    {"EncodedSurrogate", "\xED\xA0\x80", u"\uFFFD"},
    {"EncodedSurrogatePair", "\xED\xA0\xBD\xED\xB8\x80", u"\uFFFD\uFFFD"},
    {"PastTheLastCodePoint", "\xF4\x90\x80\x80", u"\uFFFD"},
    {"LeadPastF4", "\xF5\x80\x80\x80z", u"\uFFFDz"},
    {"LeadPastF4BeforeNoContinuation", "\xF5\xFE\xFF", u"\uFFFD\uFFFD\uFFFD"},
    {"OverlongTakesEveryContinuationAfterIt", "\xC0\x80\x80\x80\x80z", u"\uFFFDz"},
    {"WellFormedThenAStrayContinuation", "\xC2\x80\x80", u"\u0080\uFFFD"},
    {"CutShortAtTheEnd", "ab\xE2\x82", u"ab\uFFFD"},
    {"FourByteCutShortAtTheEnd", "\xF0\x9F\x98", u"\uFFFD"},
    {"CutShortBeforeAscii", "\xE2\x82z", u"\uFFFDz"},
    {"CutShortBeforeALead", "\xD0\xD0\xA8", u"\uFFFDШ"},
    // Each start cut short by the next lead is one piece.
    {"Sequence",
     "a\xF1\x80\x80\xE1\x80\xC2"
     "b\x80"
     "c\x80\xBF"
     "d",
     u"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
};

struct FindCase {
    const char* name;
    std::string text;
    // Counted in bytes, not characters: "Ш" takes two bytes, so a bad sequence right after it is
    // at 2. It is npos when nothing is wrong.
    std::size_t illFormedAt;
};

// The first byte of the first bad sequence, wherever the bad kinds stand.
const std::vector<FindCase> Finds = {
    {"Empty", "", std::string_view::npos},
    {"WellFormed", "A4 «Ё» \xF0\x9F\x98\x80!", std::string_view::npos},
    {"NulIsWellFormed", "a\0b"s, std::string_view::npos},
    {"StrayContinuation", "a\x80", 1},
    {"CutShortAtTheEnd", "Ш\xE2\x82", 2},
    {"CutShortBeforeAscii", "ab\xE2\x82z", 2},
    {"Overlong", "Ш\xC0\x80", 2},
    {"EncodedSurrogate", "\xED\xA0\x80", 0},
    {"PastTheLastCodePoint", "z\xF4\x90\x80\x80", 1},
    {"BadLeadAfterAFourByteSequence", "x\xF0\x9F\x98\x80\xFF", 5},
    {"OnlyTheFirstIsTold", "\xC3\xA9\x80\xFF", 2},
};

// A row for the way back, where each lone surrogate becomes the three bytes EF BF BD. In D83D D83D
// DE00 the first unit is alone and the other two make a pair, so seven bytes are expected: three,
// then four.
struct Utf16Case {
    const char* name;
    std::u16string utf16;
    std::string utf8;
};

// Lone surrogates become U+FFFD; a pair, in its order, is one code point.
const std::vector<Utf16Case> IllFormedUtf16 = {
    {"HighAtTheEnd", u"a\xD800", "a\xEF\xBF\xBD"},
    {"LowAlone", u"\xDC00z", "\xEF\xBF\xBDz"},
    {"HighBeforeAscii", u"\xD83Dz", "\xEF\xBF\xBDz"},
    {"HighBeforeAPair", u"\xD83D\xD83D\xDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
    {"PairReversed", u"\xDE00\xD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"LowAfterAPair", u"\xD83D\xDE00\xDE00", "\xF0\x9F\x98\x80\xEF\xBF\xBD"},
    {"OnlyLoneOnes", u"\xDC00\xDFFF\xDBFF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"TextBetweenLoneOnes", u"Ш\xD800Ё\xDC00\xD83D\xDE00.",
     "Ш\xEF\xBF\xBDЁ\xEF\xBF\xBD\xF0\x9F\x98\x80."},
};

TEST(Utf16Conversion, WellFormedTextGoesBothWaysUnchanged) {
    for (const Utf8Case& c : WellFormed) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FromUtf8(c.utf8), c.utf16);
        EXPECT_EQ(ToUtf8(c.utf16), c.utf8);
    }
}

TEST(Utf16Conversion, IllFormedUtf8BecomesReplacementCharacters) {
    for (const Utf8Case& c : IllFormedUtf8) {
        SCOPED_TRACE(c.name);
        // In the row "Sequence", F1 80 80, E1 80 and C2 give one U+FFFD each, since the next lead
        // or the "b" cuts them short. The 80 after "b" gives one, and 80 BF after "c" give two, as
        // continuations without a lead count singly.
        EXPECT_EQ(FromUtf8(c.utf8), c.utf16);
    }
}

TEST(Utf16Conversion, IllFormedUtf8IsFoundAtItsFirstByte) {
    for (const FindCase& c : Finds) {
        SCOPED_TRACE(c.name);
        // The search stops at the first fault: in C3 A9 80 FF the first two bytes are a good "é",
        // so the answer is 2 and the FF at 3 is not told.
        EXPECT_EQ(FindIllFormedUtf8(c.text), c.illFormedAt);
    }
    // Whatever the conversion is given back from a bad text is well-formed.
    for (const Utf8Case& c : IllFormedUtf8) {
        SCOPED_TRACE(c.name);
        // Ties the search to the conversion: a text that the conversion has to repair must also be
        // reported as ill-formed.
        EXPECT_NE(FindIllFormedUtf8(c.utf8), std::string_view::npos);
        // Holds because U+FFFD has a well-formed encoding of its own: C0 80 becomes U+FFFD, then
        // EF BF BD, in which nothing is found.
        EXPECT_EQ(FindIllFormedUtf8(ToUtf8(FromUtf8(c.utf8))), std::string_view::npos);
    }
}

TEST(Utf16Conversion, LoneSurrogatesBecomeReplacementCharacters) {
    for (const Utf16Case& c : IllFormedUtf16) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToUtf8(c.utf16), c.utf8);
    }
}

TEST(Utf16Conversion, SurrogatesAreTold) {
    // The first and last high surrogates. Each is put to both functions, so a range that reaches
    // into the other one fails.
    for (const char32_t unit : {0xD800u, 0xDBFFu}) {
        EXPECT_TRUE(IsHighSurrogate(unit));
        EXPECT_FALSE(IsLowSurrogate(unit));
    }
    // DC00 comes right after DBFF, so a limit that is off by one shows in this loop or the one
    // above.
    for (const char32_t unit : {0xDC00u, 0xDFFFu}) {
        EXPECT_TRUE(IsLowSurrogate(unit));
        EXPECT_FALSE(IsHighSurrogate(unit));
    }
    // D7FF and E000 are the neighbours just outside the surrogates. FFFD lies above them and must
    // stay an ordinary character, though it stands in for lone ones.
    for (const char32_t unit : {0xD7FFu, 0xE000u, 0x0041u, 0xFFFDu}) {
        EXPECT_FALSE(IsHighSurrogate(unit));
        EXPECT_FALSE(IsLowSurrogate(unit));
    }
}

#ifdef _WIN32
// Copies unit for unit, which is enough because wchar_t has 16 bits on Windows; lone surrogates
// pass through as they are, as the last loop below needs.
std::wstring Wide(const std::u16string& text) {
    return {text.begin(), text.end()};
}

// The forms of the W functions convert as the others do, for every case above.
TEST(Utf16Conversion, WideFormsConvertTheSame) {
    // The list holds pointers, so the tables are not copied.
    for (const auto* table : {&WellFormed, &IllFormedUtf8})
        for (const Utf8Case& c : *table) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(Widen(c.utf8), Wide(c.utf16));
        }
    // Only the well-formed table is narrowed back to its own utf8; the repaired texts could not
    // give their bad bytes again.
    for (const Utf8Case& c : WellFormed) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Narrow(Wide(c.utf16)), c.utf8);
    }
    for (const Utf16Case& c : IllFormedUtf16) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Narrow(Wide(c.utf16)), c.utf8);
    }
}
#endif

} // namespace
