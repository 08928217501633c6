/*
 * Checks two choices of a window from a list of window states: which one inherits activation, and
 * which one owns a message box. Both functions answer with an index into the list or with none,
 * and the list runs from the oldest window to the newest. Where two windows qualify and neither is
 * active or focused, the higher index wins.
 */
#include "ActivationHandOff.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace vendaro;
using namespace vendaro::app;

constexpr std::optional<std::size_t> None = std::nullopt;
// The flags are visible, enabled and minimised, in that order; the three constants after this one
// each differ from it in a single flag.
constexpr WindowFacts Shown{true, true, false};
constexpr WindowFacts Disabled{true, false, false};
constexpr WindowFacts Hidden{false, true, false};
constexpr WindowFacts Minimised{true, true, true};

// The main window first, then the About window over it.
struct HandOff {
    const char* name;
    std::optional<WindowFacts> active; // none: no window of the program is active
    std::vector<WindowFacts> windows;
    std::optional<std::size_t> heir;
};

class ActivationHeirTest : public ::testing::TestWithParam<HandOff> {};

TEST_P(ActivationHeirTest, GoesToTheTopmostWindowThatCanTakeIt) {
    const HandOff& c = GetParam();
    EXPECT_EQ(ActivationHeir(c.active, c.windows), c.heir);
}

// An heir of None has two meanings here: the active window is usable and keeps activation, or no
// window in the list can take it. With {Shown, Minimised} the newest window at index 1 is skipped
// and the answer is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActivationHeirTest,
    ::testing::Values(HandOff{"ActiveWindowKeepsIt", Shown, {Shown, Hidden}, None},
                      HandOff{"AboutHiddenTheMainWindowGetsIt", std::nullopt, {Shown, Hidden}, 0},
                      HandOff{"DisabledMainWindowPassesItToAbout", Disabled, {Disabled, Shown}, 1},
                      HandOff{"HiddenActiveWindowPassesItOn", Hidden, {Shown, Hidden}, 0},
                      HandOff{"TheNewestWindowIsTopmost", std::nullopt, {Shown, Shown}, 1},
                      HandOff{"AMinimisedWindowIsPassedOver", std::nullopt, {Shown, Minimised}, 0},
                      HandOff{"NoWindowCanTakeIt", std::nullopt, {Minimised, Hidden}, None},
                      HandOff{"NoWindowsAtAll", std::nullopt, {}, None}),
    [](const auto& row) { return std::string(row.param.name); });

struct Owner {
    const char* name;
    std::optional<std::size_t> focused;
    std::vector<WindowFacts> windows;
    std::optional<std::size_t> owner;
};

class MessageBoxOwnerTest : public ::testing::TestWithParam<Owner> {};

TEST_P(MessageBoxOwnerTest, IsTheFocusedWindowOrElseTheTopmostUsableOne) {
    const Owner& c = GetParam();
    EXPECT_EQ(MessageBoxOwner(c.focused, c.windows), c.owner);
}

// The rows step down through the fallbacks. A visible focused window wins, even a minimised one;
// next comes the topmost visible and enabled window; then a visible but disabled one, as
// {Disabled, Hidden} gives 0; and with nothing visible there is no owner.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoxOwnerTest,
    ::testing::Values(Owner{"TheFocusedMainWindow", 0, {Shown, Shown}, 0},
                      Owner{"TheFocusedAboutWindowOverTheDisabledMain", 1, {Disabled, Shown}, 1},
                      Owner{"AFocusedMinimisedWindowStillOwnsIt", 0, {Minimised, Hidden}, 0},
                      Owner{"FocusedWindowHiddenTheTopmostEnabledOne", 1, {Shown, Hidden}, 0},
                      Owner{"NoFocusTheTopmostEnabledOne", None, {Shown, Shown}, 1},
                      Owner{"NoneEnabledTheVisibleMainWindow", None, {Disabled, Hidden}, 0},
                      Owner{"NothingVisible", None, {Hidden, Hidden}, None},
                      Owner{"NoWindows", None, {}, None}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
