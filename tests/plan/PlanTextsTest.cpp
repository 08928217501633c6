// The planner's Russian texts hold no Latin letter, and each message ends with a full stop.

#include "PlanTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace vendaro::plan;

// Checks the planner's texts for ASCII letters, and the messages also for their full stop and for
// being distinct. Both tests walk this list; the first adds the captions and the picture's title
// to a copy, as those need no full stop. A new message is tested only once it is listed here.
const std::vector<std::string_view> Messages = {
    texts::BadSheet,          texts::AcrossOutOfRange,    texts::AcrossNotPositive,
    texts::DownOutOfRange,    texts::DownNotPositive,     texts::WidthNotPositive,
    texts::HeightNotPositive, texts::NegativeGapAcross,   texts::NegativeGapDown,
    texts::NegativeBleed,     texts::GrownCopyOutOfRange, texts::TooManyCopies,
    texts::NotProved};

TEST(PlanTexts, RussianTextsHoldNoLatinLetter) {
    std::vector<std::string_view> all = Messages;
    all.insert(all.end(),
               {texts::CaptionPlanPerSheet, texts::CaptionPlanFullSheets,
                texts::CaptionPlanLeftOver, texts::CaptionPlanGain, texts::PictureTitle});
    for (std::string_view text : all)
        for (char c : text)
            EXPECT_FALSE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) << "Latin in: " << text;
}

TEST(PlanTexts, EveryMessageEndsWithAFullStopAndIsItsOwn) {
    std::set<std::string_view> seen;
    for (std::string_view text : Messages) {
        EXPECT_EQ(text.back(), '.') << text;
        // The set compares the characters, not the addresses, so two constants with the same
        // wording fail here.
        EXPECT_TRUE(seen.insert(text).second) << "twice: " << text;
    }
}

} // namespace
