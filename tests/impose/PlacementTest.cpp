// The matrix that draws a job page at one copy: the page as it is seen (its /Rotate applied)
// lands on the copy's trim box, turned as the copy is.

#include "Placement.h"

#include <gtest/gtest.h>

#include <string>

namespace vendaro::impose {
namespace {

struct Point {
    double X, Y;
};

Point Apply(const Matrix& m, Point p) {
    return {m.A * p.X + m.C * p.Y + m.E, m.B * p.X + m.D * p.Y + m.F};
}

constexpr double WidthPt = 85 * PointsPerMm;
constexpr double HeightPt = 55 * PointsPerMm;

// A page whose trim is 85 x 55 mm, in page space at (10, 20), shown turned `turns` times.
PageGeometry Page(int turns) {
    PageGeometry page;
    const bool across = turns % 2 == 1;
    page.Trim = {10, 20, 10 + (across ? HeightPt : WidthPt), 20 + (across ? WidthPt : HeightPt)};
    page.Bleed = page.Trim;
    page.QuarterTurns = turns;
    return page;
}

// The page-space corners of the trim in the order seen: top left, top right, bottom right,
// bottom left. Shown turned clockwise, the corner seen first moves one back each turn.
Point SeenCorner(const PageGeometry& page, int corner) {
    const PdfRect& t = page.Trim;
    const Point unturned[4] = {{t.Left, t.Top}, {t.Right, t.Top}, {t.Right, t.Bottom}, {t.Left, t.Bottom}};
    return unturned[(corner - page.QuarterTurns + 8) % 4];
}

class PlacementTest : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(PlacementTest, TheSeenPageFillsTheCopysBoxTurnedAsTheCopy) {
    const auto [pageTurns, copyTurns] = GetParam();
    const PageGeometry page = Page(pageTurns);
    ASSERT_NEAR(page.WidthMm(), 85, 1e-9);
    ASSERT_NEAR(page.HeightMm(), 55, 1e-9);
    const bool across = copyTurns % 2 == 1;
    const plan::SheetRect trim{300, 400, across ? 550 : 850, across ? 850 : 550};
    const PlacedCopy copy{trim, trim, copyTurns};
    const SheetFrame frame(SheetSize{297, 420});
    const Matrix m = PlacementOf(copy, page, frame);

    // The box's corners on the sheet, clockwise from its top left; a copy turned q times
    // shows its own top left at corner q.
    const PdfRect box = frame.ToPdf(trim);
    const Point boxCorners[4] = {
        {box.Left, box.Top}, {box.Right, box.Top}, {box.Right, box.Bottom}, {box.Left, box.Bottom}};
    for (int corner = 0; corner < 4; ++corner) {
        const Point got = Apply(m, SeenCorner(page, corner));
        const Point want = boxCorners[(corner + copyTurns) % 4];
        EXPECT_NEAR(got.X, want.X, 1e-6) << "corner " << corner;
        EXPECT_NEAR(got.Y, want.Y, 1e-6) << "corner " << corner;
    }
}

INSTANTIATE_TEST_SUITE_P(PageAndCopyTurns, PlacementTest,
                         testing::Combine(testing::Range(0, 4), testing::Range(0, 4)),
                         [](const auto& row) {
                             return "Rotate" + std::to_string(std::get<0>(row.param) * 90) +
                                    "Copy" + std::to_string(std::get<1>(row.param));
                         });

TEST(PlacementTest, ATrimOffByPartOfAMillimetreIsCentred) {
    PageGeometry page;
    page.Trim = {0, 0, 85.4 * PointsPerMm, 54.8 * PointsPerMm};
    page.Bleed = page.Trim;
    const plan::SheetRect trim{0, 0, 850, 550};
    const SheetFrame frame(SheetSize{100, 100});
    const Matrix m = PlacementOf({trim, trim, 0}, page, frame);
    const Point bottomLeft = Apply(m, {0, 0});
    EXPECT_NEAR(bottomLeft.X, -0.2 * PointsPerMm, 1e-6);
    EXPECT_NEAR(bottomLeft.Y, frame.HeightPt() - 55 * PointsPerMm + 0.1 * PointsPerMm, 1e-6);
}

} // namespace
} // namespace vendaro::impose
