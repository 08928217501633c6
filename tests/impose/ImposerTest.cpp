// The imposed sheet as a document: the job page in it once, drawn at every copy, with its bleed,
// the marks in the registration colour, the back, the sheet's boxes and the job's output intent;
// several jobs on one sheet, each drawn from its own page.

#include "Imposer.h"
#include "TempFolder.h"
#include "TestPdfs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vendaro::impose {
namespace {

constexpr double Mm = 72 / 25.4;

// A grid of 85 x 55 copies with 3 mm of bleed and 10 mm between the bleed boxes, every other
// row turned (as a plan's blocks may be).
std::vector<plan::SheetCopy> Grid(int columns, int rows) {
    std::vector<plan::SheetCopy> copies;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const bool turned = row % 2 == 1;
            const plan::Tenths w = turned ? 550 : 850;
            const plan::Tenths h = turned ? 850 : 550;
            const plan::Tenths x = 200 + column * 1010;
            const plan::Tenths y = 200 + row * 1010;
            copies.push_back({{x, y, w, h}, {x - 30, y - 30, w + 60, h + 60}, turned});
        }
    return copies;
}

std::string Impose(const std::string& job, const std::vector<plan::SheetCopy>& copies,
                   const ImposeOptions& options) {
    auto opened = JobPdf::Open(job);
    if (!std::holds_alternative<JobPdf>(opened))
        return "(" + std::get<JobFault>(opened).Text + ")";
    auto imposed = ImposeSheet(std::get<JobPdf>(opened), copies, {297, 420}, options);
    if (!std::holds_alternative<ImposedSheet>(imposed))
        return "(" + std::get<ImposeFault>(imposed).Text + ")";
    return std::get<ImposedSheet>(imposed).Pdf;
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(ImposerTest, DrawsTheJobPageOnceAtEveryCopyWithItsBleed) {
    testpdf::TempFolder folder;
    testpdf::WriteJob(folder.File("job.pdf"));
    const testpdf::SheetInPdf sheet = testpdf::ReadSheet(Impose(folder.File("job.pdf"), Grid(3, 4), {}));
    ASSERT_EQ(sheet.Sides.size(), 1u);
    const testpdf::SideInSheet& side = sheet.Sides[0];
    for (const testpdf::Rect& box : {side.Media, side.Trim}) {
        EXPECT_NEAR(box[0], 0, 1e-3);
        EXPECT_NEAR(box[2], 297 * Mm, 1e-3);
        EXPECT_NEAR(box[3], 420 * Mm, 1e-3);
    }

    // Two cells, upright and turned, each clipping to the copy's bleed box and drawing one and
    // the same form of the job page, whose box is the page's bleed box; twelve copies drawn.
    ASSERT_EQ(side.Cells.size(), 2u);
    for (const testpdf::CellInSheet& cell : side.Cells) {
        EXPECT_NEAR(cell.Box[0], -3 * Mm, 1e-3) << cell.Name;
        EXPECT_NEAR(cell.Box[1], -3 * Mm, 1e-3) << cell.Name;
        EXPECT_EQ(Count(cell.Content, "h W n"), 1u) << cell.Content;
        EXPECT_EQ(Count(cell.Content, "/Copy Do"), 1u) << cell.Content;
    }
    ASSERT_EQ(sheet.FormBoxes.size(), 1u);
    EXPECT_NEAR(sheet.FormBoxes[0].second[0], 4.5 * Mm, 1e-3);
    EXPECT_NEAR(sheet.FormBoxes[0].second[3], 65.5 * Mm, 1e-3);
    EXPECT_EQ(Count(side.Content, " Do Q"), 12u);

    // Marks in a separation named All; the job's output intent.
    ASSERT_GE(side.Registration.size(), 2u);
    EXPECT_EQ(side.Registration[0], "/Separation");
    EXPECT_EQ(side.Registration[1], "/All");
    EXPECT_GT(Count(side.Content, " l\n"), 0u);
    EXPECT_EQ(sheet.OutputCondition, "FOGRA39");
    EXPECT_TRUE(sheet.OutputProfile);
}

TEST(ImposerTest, TheSameJobGivesTheSameBytes) {
    testpdf::TempFolder folder;
    testpdf::WriteJob(folder.File("job.pdf"), 2);
    ImposeOptions options;
    options.Duplex = TurnEdge::Short;
    const std::string first = Impose(folder.File("job.pdf"), Grid(2, 2), options);
    EXPECT_EQ(first, Impose(folder.File("job.pdf"), Grid(2, 2), options));
    EXPECT_EQ(testpdf::ReadSheet(first).Sides.size(), 2u);
}

TEST(ImposerTest, WithoutMarksTheSheetHasNoRegistrationColour) {
    testpdf::TempFolder folder;
    testpdf::WriteJob(folder.File("job.pdf"));
    ImposeOptions options;
    options.CropMarks = false;
    const testpdf::SheetInPdf sheet = testpdf::ReadSheet(Impose(folder.File("job.pdf"), Grid(1, 1), options));
    ASSERT_EQ(sheet.Sides.size(), 1u);
    EXPECT_TRUE(sheet.Sides[0].Registration.empty());
    EXPECT_EQ(Count(sheet.Sides[0].Content, " l\n"), 0u);
}

TEST(ImposerTest, ABackNeedsASecondPage) {
    testpdf::TempFolder folder;
    testpdf::WriteJob(folder.File("job.pdf"));
    ImposeOptions options;
    options.Duplex = TurnEdge::Long;
    EXPECT_EQ(Impose(folder.File("job.pdf"), Grid(1, 1), options), "(has no page 2 for the back)");
}

plan::SheetCopy Upright(plan::Tenths x, plan::Tenths y, plan::Tenths w, plan::Tenths h) {
    return {{x, y, w, h}, {x - 30, y - 30, w + 60, h + 60}, false};
}

// Cards and a postcard made for another printing condition: each job's page once, each cell
// drawing its own job's form, the sheet printed for the first job's condition and the other
// job told so.
TEST(ImposerTest, SeveralJobsEachFromItsOwnPage) {
    testpdf::TempFolder folder;
    testpdf::WriteJob(folder.File("cards.pdf"), 2);
    testpdf::WriteJob(folder.File("postcard.pdf"), 2, {148, 105, "FOGRA51"});
    auto cards = std::get<JobPdf>(JobPdf::Open(folder.File("cards.pdf")));
    auto postcard = std::get<JobPdf>(JobPdf::Open(folder.File("postcard.pdf")));
    const std::vector<SheetJob> jobs = {
        {&cards, {Upright(200, 200, 850, 550), Upright(1200, 200, 850, 550)}},
        {&postcard, {Upright(200, 1000, 1480, 1050)}}};
    ImposeOptions options;
    options.Duplex = TurnEdge::Long;
    auto imposed = ImposeSheet(jobs, {297, 420}, options);
    ASSERT_TRUE(std::holds_alternative<ImposedSheet>(imposed));
    const ImposedSheet& made = std::get<ImposedSheet>(imposed);
    ASSERT_EQ(made.JobNotes.size(), 1u);
    EXPECT_EQ(made.JobNotes[0].Job, 1u);
    EXPECT_NE(made.JobNotes[0].Text.find("FOGRA51"), std::string::npos) << made.JobNotes[0].Text;

    const testpdf::SheetInPdf sheet = testpdf::ReadSheet(made.Pdf);
    ASSERT_EQ(sheet.Sides.size(), 2u);
    EXPECT_EQ(sheet.OutputCondition, "FOGRA39");
    // Fronts and backs: four forms, each job page's box its own bleed box.
    ASSERT_EQ(sheet.FormBoxes.size(), 4u);
    for (const testpdf::SideInSheet& side : sheet.Sides) {
        ASSERT_EQ(side.Cells.size(), 2u);
        EXPECT_NE(side.Cells[0].Form, side.Cells[1].Form);
        EXPECT_EQ(Count(side.Content, " Do Q"), 3u);
        for (const testpdf::CellInSheet& cell : side.Cells) {
            const auto form = std::find_if(sheet.FormBoxes.begin(), sheet.FormBoxes.end(),
                                           [&](const auto& f) { return f.first == cell.Form; });
            ASSERT_NE(form, sheet.FormBoxes.end());
            // The cell of the 85 mm cards draws a form 91 mm wide, the postcard's one 154 mm.
            const double width = (form->second[2] - form->second[0]) / Mm;
            const double cellWidth = (cell.Box[2] - cell.Box[0]) / Mm;
            EXPECT_NEAR(width, cellWidth < 100 ? 91 : 154, 1e-3) << cell.Name;
        }
    }
}

TEST(ImposerTest, OneJobGivesTheSameBytesEitherWay) {
    testpdf::TempFolder folder;
    testpdf::WriteJob(folder.File("job.pdf"), 2);
    auto job = std::get<JobPdf>(JobPdf::Open(folder.File("job.pdf")));
    ImposeOptions options;
    options.Duplex = TurnEdge::Short;
    const auto alone = ImposeSheet(job, Grid(2, 3), {297, 420}, options);
    const auto listed = ImposeSheet(std::vector<SheetJob>{{&job, Grid(2, 3)}}, {297, 420}, options);
    ASSERT_TRUE(std::holds_alternative<ImposedSheet>(alone));
    ASSERT_TRUE(std::holds_alternative<ImposedSheet>(listed));
    EXPECT_EQ(std::get<ImposedSheet>(alone).Pdf, std::get<ImposedSheet>(listed).Pdf);
}

// A back is asked of every job: the one without a page 2 is named.
TEST(ImposerTest, ABackOfSeveralJobsNamesTheJobWithout) {
    testpdf::TempFolder folder;
    testpdf::WriteJob(folder.File("two.pdf"), 2);
    testpdf::WriteJob(folder.File("one.pdf"), 1);
    auto two = std::get<JobPdf>(JobPdf::Open(folder.File("two.pdf")));
    auto one = std::get<JobPdf>(JobPdf::Open(folder.File("one.pdf")));
    ImposeOptions options;
    options.Duplex = TurnEdge::Long;
    const auto imposed = ImposeSheet(
        std::vector<SheetJob>{{&two, Grid(1, 1)}, {&one, {Upright(2000, 3000, 850, 550)}}},
        {297, 420}, options);
    ASSERT_TRUE(std::holds_alternative<ImposeFault>(imposed));
    EXPECT_EQ(std::get<ImposeFault>(imposed).Job, std::optional<std::size_t>(1));
}

} // namespace
} // namespace vendaro::impose
