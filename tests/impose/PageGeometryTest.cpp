// A job page's size and bleed as the imposer reads them from a PDF: the boxes' fallbacks, any
// corner order, /Rotate and /UserUnit.

#include "JobPdf.h"
#include "TempFolder.h"
#include "TestPdfs.h"

#include <gtest/gtest.h>

#include <optional>

namespace vendaro::impose {
namespace {

struct GeometryCase {
    const char* Name;
    const char* Page; // the page dictionary, in points (72 to the inch)
    double Width;     // mm, as seen
    double Height;
    SideBleeds Bleed; // mm, as seen
};

constexpr double In = 25.4; // an inch of 72 points, in mm

class PageGeometryTest : public testing::TestWithParam<GeometryCase> {};

TEST_P(PageGeometryTest, ReadsTheSizeAndBleedAsSeen) {
    const GeometryCase& c = GetParam();
    testpdf::TempFolder folder;
    testpdf::WritePdf(folder.File("page.pdf"), {c.Page});
    const auto opened = JobPdf::Open(folder.File("page.pdf"));
    ASSERT_TRUE(std::holds_alternative<JobPdf>(opened)) << std::get<JobFault>(opened).Text;
    const std::optional<PageGeometry> geometry = std::get<JobPdf>(opened).Front();
    EXPECT_NEAR(geometry->WidthMm(), c.Width, 1e-9);
    EXPECT_NEAR(geometry->HeightMm(), c.Height, 1e-9);
    const SideBleeds bleed = geometry->BleedMm();
    EXPECT_NEAR(bleed.Left, c.Bleed.Left, 1e-9);
    EXPECT_NEAR(bleed.Top, c.Bleed.Top, 1e-9);
    EXPECT_NEAR(bleed.Right, c.Bleed.Right, 1e-9);
    EXPECT_NEAR(bleed.Bottom, c.Bleed.Bottom, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, PageGeometryTest,
    testing::Values(
        GeometryCase{"MediaBoxOnly", "<< /MediaBox [0 0 144 72] >>", 2 * In, In, {}},
        GeometryCase{"CropBoxForTrimAndBleed", "<< /MediaBox [0 0 216 144] /CropBox [36 36 180 108] >>",
                     2 * In, In, {}},
        // Bleed: 1/2 inch left, 1/4 top and bottom, none right (the media box ends there).
        GeometryCase{"TrimAndBleed",
                     "<< /MediaBox [0 0 216 144] /TrimBox [72 36 216 108] /BleedBox [36 18 252 126] >>",
                     2 * In, In, {In / 2, In / 4, 0, In / 4}},
        GeometryCase{"CornersInAnyOrder",
                     "<< /MediaBox [216 144 0 0] /TrimBox [216 108 72 36] /BleedBox [36 126 252 18] >>",
                     2 * In, In, {In / 2, In / 4, 0, In / 4}},
        // Turned a quarter clockwise: the page's left side is seen at the top.
        GeometryCase{"Rotate90",
                     "<< /MediaBox [0 0 216 144] /TrimBox [72 36 216 108] /BleedBox [36 18 252 126] "
                     "/Rotate 90 >>",
                     In, 2 * In, {In / 4, In / 2, In / 4, 0}},
        GeometryCase{"RotateMinus90",
                     "<< /MediaBox [0 0 216 144] /TrimBox [72 36 216 108] /BleedBox [36 18 252 126] "
                     "/Rotate -90 >>",
                     In, 2 * In, {In / 4, 0, In / 4, In / 2}},
        GeometryCase{"Rotate540", "<< /MediaBox [0 0 144 72] /Rotate 540 >>", 2 * In, In, {}},
        GeometryCase{"RotateNotAQuarter", "<< /MediaBox [0 0 144 72] /Rotate 45 >>", 2 * In, In, {}},
        GeometryCase{"UserUnit", "<< /MediaBox [0 0 144 72] /UserUnit 2 >>", 4 * In, 2 * In, {}},
        GeometryCase{"TrimNotARectangle", "<< /MediaBox [0 0 144 72] /TrimBox [0 0 /A 1] >>", 2 * In,
                     In, {}}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST(PageGeometryTest, APageWithoutASizeHasNone) {
    for (const char* page : {"<< >>", "<< /MediaBox [0 0 0 0] >>", "<< /MediaBox [0 0 144 1] >>",
                             "<< /MediaBox (A4) >>"}) {
        testpdf::TempFolder folder;
        testpdf::WritePdf(folder.File("page.pdf"), {page});
        const auto opened = JobPdf::Open(folder.File("page.pdf"));
        ASSERT_TRUE(std::holds_alternative<JobFault>(opened)) << page;
        EXPECT_EQ(std::get<JobFault>(opened).Text.rfind("page 1 has no size", 0), 0u) << page;
    }
}

} // namespace
} // namespace vendaro::impose
