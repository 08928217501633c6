/*
 * Steps through a focus cycle given as a pattern string and compares the position TabStep returns
 * with the expected one. The table covers both directions, the wrap at either end, skipped
 * positions, a missing focus and cycles where nothing can take it.
 */
#include "TabOrder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace vendaro;
using namespace vendaro::app;

constexpr std::optional<std::size_t> None = std::nullopt;

// The cycle as a pattern, one character a position: 'x' can take the focus, '-' cannot
// (hidden or disabled).
struct Step {
    const char* name;
    std::string cycle;
    std::optional<std::size_t> focused;
    bool backwards;
    std::optional<std::size_t> next;
};

class TabStepTest : public ::testing::TestWithParam<Step> {};

TEST_P(TabStepTest, GoesToTheNextControlThatCanTakeTheFocus) {
    const Step& step = GetParam();
    // at() throws for a position outside the pattern, so a step that asks about one fails the
    // test.
    const auto can = [&](std::size_t at) { return step.cycle.at(at) == 'x'; };
    EXPECT_EQ(TabStep(step.cycle.size(), can, step.focused, step.backwards), step.next);
}

// In "-xx-", going backwards from 1 passes over 0 and 3 and reaches 2. A focus of 7 in a cycle of
// two counts as none, so going backwards gives the last, 1.
INSTANTIATE_TEST_SUITE_P(
    Steps, TabStepTest,
    ::testing::Values(Step{"Forwards", "xxx", 0, false, 1}, Step{"Backwards", "xxx", 1, true, 0},
                      Step{"ForwardsRoundTheEnd", "xxx", 2, false, 0},
                      Step{"BackwardsRoundTheStart", "xxx", 0, true, 2},
                      Step{"SkipsWhatCannotTakeIt", "x--x", 0, false, 3},
                      Step{"SkipsBackwardsRoundTheStart", "-xx-", 1, true, 2},
                      Step{"NoneFocusedStartsAtTheFirst", "-xx", None, false, 1},
                      Step{"NoneFocusedBackwardsAtTheLast", "xx-", None, true, 1},
                      Step{"OnlyTheFocusedOneCan", "-x-", 1, false, 1},
                      Step{"NoneCan", "--", 0, false, None},
                      Step{"EmptyCycle", "", None, false, None},
                      Step{"FocusOutsideTheCycle", "xx", 7, true, 1}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
