// The imposed sheet as a document: the job page in it once, drawn at every copy, with its bleed,
// the marks in the registration colour, the back, the sheet's boxes and the job's output intent.

#include "Imposer.h"
#include "TestPdfs.h"

#include <qpdf/QPDFPageDocumentHelper.hh>

#include <gtest/gtest.h>

#include <set>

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

struct Sheet {
    std::string Bytes;
    QPDF Pdf;
    std::vector<QPDFPageObjectHelper> Pages;
};

void Impose(Sheet& sheet, const std::string& job, const std::vector<plan::SheetCopy>& copies,
            const ImposeOptions& options) {
    auto opened = JobPdf::Open(job);
    ASSERT_TRUE(std::holds_alternative<JobPdf>(opened));
    auto imposed = ImposeSheet(std::get<JobPdf>(opened), copies, {297, 420}, options);
    ASSERT_TRUE(std::holds_alternative<ImposedSheet>(imposed))
        << std::get<ImposeFault>(imposed).Text;
    sheet.Bytes = std::get<ImposedSheet>(imposed).Pdf;
    sheet.Pdf.processMemoryFile("sheet", sheet.Bytes.data(), sheet.Bytes.size());
    sheet.Pages = QPDFPageDocumentHelper(sheet.Pdf).getAllPages();
}

std::string Data(QPDFObjectHandle stream) {
    const auto data = stream.getStreamData(qpdf_dl_generalized);
    return std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
}

std::string Content(QPDFPageObjectHelper page) {
    std::string text;
    for (QPDFObjectHandle stream : page.getPageContents())
        text += Data(stream);
    return text;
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
    Sheet sheet;
    ASSERT_NO_FATAL_FAILURE(Impose(sheet, folder.File("job.pdf"), Grid(3, 4), {}));
    ASSERT_EQ(sheet.Pages.size(), 1u);
    QPDFPageObjectHelper page = sheet.Pages[0];
    const auto media = page.getMediaBox().getArrayAsRectangle();
    EXPECT_NEAR(media.urx, 297 * Mm, 1e-3);
    EXPECT_NEAR(media.ury, 420 * Mm, 1e-3);
    const auto trim = page.getTrimBox().getArrayAsRectangle();
    EXPECT_NEAR(trim.urx, 297 * Mm, 1e-3);
    EXPECT_NEAR(trim.ury, 420 * Mm, 1e-3);

    // Two cells, upright and turned, each clipping to the copy's bleed box and drawing one and
    // the same form of the job page, whose box is the page's bleed box; twelve copies drawn.
    QPDFObjectHandle cells = page.getAttribute("/Resources", false).getKey("/XObject");
    ASSERT_EQ(cells.getKeys().size(), 2u);
    std::set<QPDFObjGen> forms;
    for (const std::string& name : cells.getKeys()) {
        QPDFObjectHandle cell = cells.getKey(name);
        const auto clip = cell.getDict().getKey("/BBox").getArrayAsRectangle();
        EXPECT_NEAR(clip.llx, -3 * Mm, 1e-3) << name;
        EXPECT_NEAR(clip.lly, -3 * Mm, 1e-3) << name;
        const std::string drawn = Data(cell);
        EXPECT_EQ(Count(drawn, "h W n"), 1u) << drawn;
        EXPECT_EQ(Count(drawn, "/Copy Do"), 1u) << drawn;
        forms.insert(cell.getDict().getKey("/Resources").getKey("/XObject").getKey("/Copy").getObjGen());
    }
    ASSERT_EQ(forms.size(), 1u);
    QPDFObjectHandle form = sheet.Pdf.getObject(*forms.begin());
    const auto box = form.getDict().getKey("/BBox").getArrayAsRectangle();
    EXPECT_NEAR(box.llx, 4.5 * Mm, 1e-3);
    EXPECT_NEAR(box.ury, 65.5 * Mm, 1e-3);
    const std::string content = Content(page);
    EXPECT_EQ(Count(content, " Do Q"), 12u);

    // Marks in a separation named All; the job's output intent.
    QPDFObjectHandle space =
        page.getAttribute("/Resources", false).getKey("/ColorSpace").getKey("/All");
    ASSERT_TRUE(space.isArray());
    EXPECT_EQ(space.getArrayItem(0).getName(), "/Separation");
    EXPECT_EQ(space.getArrayItem(1).getName(), "/All");
    EXPECT_GT(Count(content, " l\n"), 0u);
    QPDFObjectHandle intents = sheet.Pdf.getRoot().getKey("/OutputIntents");
    ASSERT_TRUE(intents.isArray());
    EXPECT_EQ(intents.getArrayItem(0).getKey("/OutputConditionIdentifier").getUTF8Value(), "FOGRA39");
    EXPECT_TRUE(intents.getArrayItem(0).getKey("/DestOutputProfile").isStream());
}

TEST(ImposerTest, TheSameJobGivesTheSameBytes) {
    testpdf::TempFolder folder;
    testpdf::WriteJob(folder.File("job.pdf"), 2);
    ImposeOptions options;
    options.Duplex = TurnEdge::Short;
    Sheet first;
    Sheet second;
    ASSERT_NO_FATAL_FAILURE(Impose(first, folder.File("job.pdf"), Grid(2, 2), options));
    ASSERT_NO_FATAL_FAILURE(Impose(second, folder.File("job.pdf"), Grid(2, 2), options));
    EXPECT_EQ(first.Bytes, second.Bytes);
    EXPECT_EQ(first.Pages.size(), 2u);
}

TEST(ImposerTest, WithoutMarksTheSheetHasNoRegistrationColour) {
    testpdf::TempFolder folder;
    testpdf::WriteJob(folder.File("job.pdf"));
    ImposeOptions options;
    options.CropMarks = false;
    Sheet sheet;
    ASSERT_NO_FATAL_FAILURE(Impose(sheet, folder.File("job.pdf"), Grid(1, 1), options));
    EXPECT_FALSE(sheet.Pages[0].getAttribute("/Resources", false).hasKey("/ColorSpace"));
    EXPECT_EQ(Count(Content(sheet.Pages[0]), " l\n"), 0u);
}

TEST(ImposerTest, ABackNeedsASecondPage) {
    testpdf::TempFolder folder;
    testpdf::WriteJob(folder.File("job.pdf"));
    auto opened = JobPdf::Open(folder.File("job.pdf"));
    ASSERT_TRUE(std::holds_alternative<JobPdf>(opened));
    ImposeOptions options;
    options.Duplex = TurnEdge::Long;
    const auto imposed = ImposeSheet(std::get<JobPdf>(opened), Grid(1, 1), {297, 420}, options);
    ASSERT_TRUE(std::holds_alternative<ImposeFault>(imposed));
}

} // namespace
} // namespace vendaro::impose
