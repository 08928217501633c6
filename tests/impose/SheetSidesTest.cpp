// The back of a sheet: each copy's back behind its front, its top at the same edge of the paper.

#include "SheetSides.h"

#include <gtest/gtest.h>

namespace vendaro::impose {
namespace {

constexpr SheetSize A3{297, 420};

struct BackCase {
    const char* Name;
    TurnEdge Edge;
    bool Turned;
    plan::SheetRect BackTrim;
    int BackTurns;
};

class BackSideTest : public testing::TestWithParam<BackCase> {};

// A copy 90 x 50 (55 x 85 turned) near the top-left corner: its back lies mirrored over the
// sheet's middle line, across for the long edge and down for the short.
TEST_P(BackSideTest, LiesBehindItsFrontWithItsTopAtTheSameEdge) {
    const BackCase& c = GetParam();
    const plan::SheetRect trim = c.Turned ? plan::SheetRect{100, 200, 500, 900}
                                          : plan::SheetRect{100, 200, 900, 500};
    const plan::SheetRect bleed{trim.X - 30, trim.Y - 30, trim.Width + 60, trim.Height + 60};
    const auto front = FrontSide({{trim, bleed, c.Turned}});
    ASSERT_EQ(front.size(), 1u);
    EXPECT_EQ(front[0].QuarterTurns, c.Turned ? 1 : 0);

    const auto back = BackSide(front, A3, c.Edge);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].Trim, c.BackTrim);
    EXPECT_EQ(back[0].QuarterTurns, c.BackTurns);
    EXPECT_EQ(back[0].Bleed, (plan::SheetRect{c.BackTrim.X - 30, c.BackTrim.Y - 30,
                                              c.BackTrim.Width + 60, c.BackTrim.Height + 60}));
    // Turned over the same edge again, the back is the front.
    EXPECT_EQ(BackSide(back, A3, c.Edge), front);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, BackSideTest,
    testing::Values(
        // Over the long edge x mirrors: 2970 - 100 - 900; an upright back stays upright, a
        // turned one turns the other way (its top to the left).
        BackCase{"LongUpright", TurnEdge::Long, false, {1970, 200, 900, 500}, 0},
        BackCase{"LongTurned", TurnEdge::Long, true, {2370, 200, 500, 900}, 3},
        // Over the short edge y mirrors: 4200 - 200 - 500; an upright back stands on its head,
        // a turned one turns as its front.
        BackCase{"ShortUpright", TurnEdge::Short, false, {100, 3500, 900, 500}, 2},
        BackCase{"ShortTurned", TurnEdge::Short, true, {100, 3100, 500, 900}, 1}),
    [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace vendaro::impose
