#include "MessageBoxGeometry.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vendaro::app {

// Shown when a case fails.
void PrintTo(const MessageBoxWidths& w, std::ostream* out) {
    *out << "{wrap " << w.WrapWidth << (w.Wraps ? ", wraps" : ", one line") << ", text "
         << w.TextWidth << ", caption " << w.CaptionFit << "}";
}

namespace {

struct Fit {
    const char* name;
    MessageBoxMeasures measures;
    MessageBoxWidths widths;
};

class MessageBoxWidthTest : public ::testing::TestWithParam<Fit> {};

TEST_P(MessageBoxWidthTest, OneLineUpToHalfTheScreenAndTheWholeCaption) {
    EXPECT_EQ(MessageBoxWidth(GetParam().measures), GetParam().widths);
}

// Fields: screen width, text on one line, caption, caption bar height.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoxWidthTest,
    ::testing::Values(
        // A short text: the caption with room for four caption buttons sets the width.
        Fit{"ShortTextTheCaptionDecides", {1024, 6, 70, 18}, {512, false, 6, 142}},
        Fit{"TextWiderThanTheCaption", {1024, 300, 70, 18}, {512, false, 300, 142}},
        Fit{"ExactlyHalfTheScreenStaysOnOneLine", {1024, 512, 70, 18}, {512, false, 512, 142}},
        Fit{"OnePixelMoreWraps", {1024, 513, 70, 18}, {512, true, 512, 142}},
        Fit{"ALongCaptionNoWiderThanTheWrapWidth", {800, 10, 900, 20}, {400, false, 10, 400}},
        Fit{"ABiggerCaptionBarMoreRoom", {1920, 6, 70, 30}, {960, false, 6, 190}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace vendaro::app
