#include "LayoutState.h"

#include <gtest/gtest.h>

namespace {

using namespace vendaro;

// Built whole rather than assigned field by field: g++ 12 gives a false -Wrestrict warning
// on assigning short literals in optimised builds.
LayoutState Dirty() {
    return {.cbInFormat = 1,
            .edInHorizField = "abc",
            .edInVertField = "",
            .edInWidth = "5,0",
            .edInHeigth = "  ",
            .edInTiraj = "-",
            .lbOutFormat = "A4 (210, 297)",
            .lbOutNumForPrtret = "10 шт.",
            .lbOutNumForLndscpe = "12 шт.",
            .lbOutMakedPages = "8 (96 шт.)",
            .lbOutOstatok = "4 шт."};
}

TEST(ResetInputs, PutsEveryFieldBackToItsDefault) {
    for (LayoutState state : {LayoutState{}, Dirty()}) {
        ResetInputs(state);
        EXPECT_EQ(state.cbInFormat, 0);
        EXPECT_EQ(state.lbOutFormat, "A3 (420, 297)");
        EXPECT_EQ(state.edInTiraj, "100");
        EXPECT_EQ(state.edInHorizField, "4");
        EXPECT_EQ(state.edInVertField, "4");
        EXPECT_EQ(state.edInWidth, "90");
        EXPECT_EQ(state.edInHeigth, "50");
        // "не рассчитано" with a Latin c (U+0063) as the 7th or the 6th character.
        EXPECT_EQ(state.lbOutNumForPrtret,
                  "\u043d\u0435 \u0440\u0430\u0441\u0063\u0447\u0438\u0442\u0430\u043d\u043e");
        EXPECT_EQ(state.lbOutNumForLndscpe,
                  "\u043d\u0435 \u0440\u0430\u0063\u0441\u0447\u0438\u0442\u0430\u043d\u043e");
        EXPECT_EQ(state.lbOutMakedPages, state.lbOutNumForPrtret);
        EXPECT_EQ(state.lbOutOstatok, state.lbOutNumForPrtret);
        EXPECT_NE(state.lbOutNumForPrtret, state.lbOutNumForLndscpe);
    }
}

TEST(ShowFormat, CopiesTheListTextOfTheSelectedRow) {
    LayoutState state;
    ResetInputs(state);
    state.cbInFormat = 1;
    ShowFormat(state);
    EXPECT_EQ(state.lbOutFormat, "A4 (210, 297)");
    ShowFormat(state); // a second report of the same pick changes nothing
    EXPECT_EQ(state.lbOutFormat, "A4 (210, 297)");
    for (std::int32_t none : {-1, 2}) {
        state.cbInFormat = none;
        ShowFormat(state);
        EXPECT_EQ(state.lbOutFormat, "") << none;
    }
}

TEST(ShowFormat, TouchesNothingButTheFormatDisplay) {
    LayoutState state = Dirty();
    state.cbInFormat = 0;
    LayoutState expected = state;
    expected.lbOutFormat = "A3 (420, 297)";
    ShowFormat(state);
    EXPECT_EQ(state, expected);
}

} // namespace
