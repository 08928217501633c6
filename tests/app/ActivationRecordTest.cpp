/*
 * Replays sequences of focus reports through an ActivationRecord, which remembers the last window
 * of the program and answers true when a different one arrives. A null report answers false and
 * leaves the remembered window in place, so coming back to that same window does not run the
 * handler again.
 */
#include "ActivationRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace vendaro;
using namespace vendaro::app;

// Only the addresses count: two objects give two distinct window identities, and their values are
// not read.
int mainWindow;
int aboutBox;

// A sequence of windows taking the focus (nullptr: a message box or another program, which
// the front end does not report), and on which of them the activation handler runs.
struct Step {
    const void* window;
    bool handlerRuns;
};

struct Story {
    const char* name;
    std::vector<Step> steps;
};

class Activation : public ::testing::TestWithParam<Story> {};

TEST_P(Activation, RunsTheHandlerOnlyOnAChangeBetweenTheProgramsWindows) {
    // One record lives through the whole story, because each answer depends on the steps before
    // it.
    ActivationRecord record;
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        const Step& step = GetParam().steps[i];
        EXPECT_EQ(record.Activated(step.window), step.handlerRuns) << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stories, Activation,
    ::testing::Values(Story{"StartUp", {{&mainWindow, true}}},
                      Story{"BackFromAMessageBox", {{&mainWindow, true}, {&mainWindow, false}}},
                      Story{"BackFromAnotherProgram",
                            {{&mainWindow, true}, {nullptr, false}, {&mainWindow, false}}},
                      Story{"AboutShownThenDismissed",
                            {{&mainWindow, true}, {&aboutBox, true}, {&mainWindow, true}}},
                      Story{"AboutTwice",
                            {{&mainWindow, true},
                             {&aboutBox, true},
                             {&mainWindow, true},
                             {&aboutBox, true},
                             {nullptr, false},
                             {&aboutBox, false},
                             {&mainWindow, true}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ActivationRecord, AForgottenWindowCountsAsNewWhenItComesBack) {
    ActivationRecord record;
    ASSERT_TRUE(record.Activated(&mainWindow));
    record.Forget(&aboutBox); // not the recorded one: no change
    EXPECT_EQ(record.Active(), &mainWindow);
    // Forgetting the recorded window empties the record, so the next report of the same address
    // counts as a change again.
    record.Forget(&mainWindow);
    EXPECT_EQ(record.Active(), nullptr);
    EXPECT_TRUE(record.Activated(&mainWindow));
}

} // namespace
