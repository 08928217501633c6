// The cut program of gang layouts, checked by the independent stroke checker of the planner's
// tests (tests/plan/CutCheck.h): every stroke made on the paper, right across one piece and
// through no copy, and at the end every copy a piece of its own, exactly its trim box; on
// random lists of several sizes, bleeds, gaps and grains, with margins that put the usable
// area half a millimetre in, and with slots left empty by trimmed overs.

#include "CutCheck.h"
#include "CutProgram.h"
#include "GangCheck.h"
#include "GangCuts.h"
#include "GangPlan.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace vendaro::gang;
using vendaro::plan::GrainRule;
using vendaro::plan::SheetRect;
using vendaro::plan::Tenths;

GangPlan Planned(const GangRequest& request) {
    auto planned = PlanGang(request);
    if (!std::holds_alternative<GangPlan>(planned))
        throw std::runtime_error(std::string(std::get<std::string_view>(planned)));
    return std::get<GangPlan>(std::move(planned));
}

// Every layout's strokes against the checker's own copies, the usable area at `origin` on a
// sheet with `margin` tenths beyond it on the right and at the bottom. Returns the strokes of
// all the layouts.
std::size_t CheckLayouts(const GangRequest& request, const GangPlan& plan,
                         vendaro::plan::SheetPoint origin, Tenths margin) {
    const SheetRect sheet{0, 0, origin.X + request.Sheet.Across * 10 + margin,
                          origin.Y + request.Sheet.Down * 10 + margin};
    std::size_t strokes = 0;
    for (std::size_t l = 0; l < plan.Layouts.size(); ++l) {
        SCOPED_TRACE("layout " + std::to_string(l + 1));
        const GangLayout& layout = plan.Layouts[l];
        std::vector<SheetRect> trims;
        for (const gangtest::CheckedCopy& copy : gangtest::LayoutCopies(request, plan, layout))
            trims.push_back({origin.X + copy.trim.x * 10, origin.Y + copy.trim.y * 10,
                             copy.trim.width * 10, copy.trim.height * 10});
        EXPECT_FALSE(trims.empty());
        const vendaro::plan::CutTree tree = LayoutCutTree(request, plan, layout, sheet, origin);
        const std::vector<vendaro::plan::Stroke> program = vendaro::plan::CutStrokes(tree);
        EXPECT_EQ(plantest::CutFaults(sheet, trims, program), "");
        EXPECT_EQ(vendaro::plan::StrokeCount(tree), static_cast<std::int64_t>(program.size()));
        strokes += program.size();
    }
    return strokes;
}

TEST(GangCuts, EveryCopyOfRandomListsComesOutWhole) {
    std::mt19937 random(2727);
    for (int round = 0; round < 25; ++round) {
        GangRequest request;
        request.Sheet = {120 + static_cast<int>(random() % 200), 150 + static_cast<int>(random() % 300),
                         static_cast<int>(random() % 4), static_cast<int>(random() % 4)};
        request.Cost = {1, static_cast<std::int64_t>(random() % 3) * 5, {}};
        const int jobs = 2 + static_cast<int>(random() % 6);
        for (int j = 0; j < jobs; ++j) {
            GangJob job;
            job.Width = 15 + static_cast<int>(random() % 90);
            job.Height = 15 + static_cast<int>(random() % 90);
            job.Bleed = static_cast<int>(random() % 4);
            job.Quantity = 20 + static_cast<int>(random() % 800);
            job.Grain = std::array{GrainRule::Any, GrainRule::Any, GrainRule::Upright,
                                   GrainRule::Turned}[random() % 4];
            request.Jobs.push_back(job);
        }
        SCOPED_TRACE(gangtest::Describe(request));
        const GangPlan plan = Planned(request);
        ASSERT_EQ(gangtest::PlanFaults(request, plan), "");
        // Odd margins of 5 and 7 mm on the left and top halve to a usable area 2.5 and 3.5 mm in.
        CheckLayouts(request, plan, {25, 35}, 40);
    }
}

// Copies that meet (no bleed, no gap) share a stroke; bleed or a gap between them takes two.
TEST(GangCuts, SharedEdgesTakeOneStrokeAndStripsTwo) {
    GangRequest request;
    request.Sheet = {200, 100, 0, 0};
    request.Jobs = {{100, 100, 10, 0, GrainRule::Upright, 0}, {100, 50, 20, 0, GrainRule::Upright, 0}};
    const GangPlan meeting = Planned(request);
    ASSERT_EQ(meeting.Layouts.size(), 1u);
    // One stroke between the halves, one between the two 100 x 50 copies: no trims at all.
    EXPECT_EQ(CheckLayouts(request, meeting, {0, 0}, 0), 2u);

    request.Sheet = {206, 106, 2, 2};
    for (GangJob& job : request.Jobs)
        job.Bleed = 1;
    const GangPlan apart = Planned(request);
    ASSERT_EQ(apart.Layouts.size(), 1u);
    // The bleed round the sheet's edge: four trims of the whole. Then two strokes between the
    // halves; the left half trimmed below its copy (the right one reaches as far down), and
    // two strokes between the 100 x 50 copies.
    EXPECT_EQ(CheckLayouts(request, apart, {0, 0}, 0), 4u + 2 + 1 + 2);
}

// Overs trimmed away leave slots empty: their blocks are no part of the program.
TEST(GangCuts, EmptySlotsAreLeftOut) {
    GangRequest request;
    request.Sheet = {310, 440, 2, 2};
    request.Jobs = {{85, 55, 164, 2, GrainRule::Any, 0}, {148, 105, 614, 2, GrainRule::Any, 0},
                    {148, 105, 266, 2, GrainRule::Any, 0}};
    const GangPlan plan = Planned(request);
    ASSERT_EQ(gangtest::PlanFaults(request, plan), "");
    bool empty = false;
    for (const GangLayout& layout : plan.Layouts)
        for (const LayoutNode& node : layout.Tree.Nodes)
            empty = empty || (node.What == LayoutNode::Kind::Block && node.Job == NoJob);
    EXPECT_TRUE(empty) << "no slot left empty: the case does not test what it says";
    CheckLayouts(request, plan, {50, 50}, 50);
}

} // namespace
