// Opening a job PDF: everything that would stop the imposition is found here, with one plain
// reason; a file that libqpdf repairs opens, with what it repaired.

#include "JobPdf.h"
#include "TempFolder.h"
#include "TestPdfs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vendaro::impose {
namespace {

// The path text is UTF-8, so it goes through char8_t: a plain string would be taken in the
// system's narrow encoding, which need not be UTF-8. Binary mode keeps every byte and so every
// offset in the PDF. A file that can't be opened gives an empty text.
std::string Read(const std::string& path) {
    std::ifstream in(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces a file that is already there. The stream is a temporary, so the file is flushed and
// closed when the statement ends and can be opened right after.
void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary) << bytes;
}

// Opens the file afresh at each call. A file that opens gives "(opened)", which starts with none
// of the expected reasons, so a wrongly accepted file fails the comparison too.
std::string FaultOf(const std::string& path) {
    const auto opened = JobPdf::Open(path);
    const auto* fault = std::get_if<JobFault>(&opened);
    return fault != nullptr ? fault->Text : "(opened)";
}

TEST(JobPdfTest, OpensAJobUnderAnyNameWithItsPagesAndSizes) {
    testpdf::TempFolder folder;
    const std::string path = folder.File("Заказ №1 — визитки.pdf");
    testpdf::WriteJob(path, 2);
    const auto opened = JobPdf::Open(path);
    ASSERT_TRUE(std::holds_alternative<JobPdf>(opened)) << FaultOf(path);
    const JobPdf& job = std::get<JobPdf>(opened);
    EXPECT_EQ(job.PageCount(), 2u);
    // WriteJob writes its numbers with six decimals, so a width, the difference of two, is off by
    // up to 0.000001 pt or about 0.00000035 mm, within the tolerance.
    EXPECT_NEAR(job.Front().WidthMm(), 85, 1e-6);
    EXPECT_NEAR(job.Front().HeightMm(), 55, 1e-6);
    EXPECT_NEAR(job.Front().BleedMm().Least(), 3, 1e-6);
    ASSERT_TRUE(job.Back().has_value());
    EXPECT_TRUE(job.Warnings().empty());
}

TEST(JobPdfTest, SaysWhyAFileCannotBeImposed) {
    testpdf::TempFolder folder;
    const std::string job = folder.File("job.pdf");
    testpdf::WriteJob(job);
    const std::string valid = Read(job);

    Write(folder.File("text.pdf"), "Hello, this is a letter.\n");
    testpdf::WritePdf(folder.File("empty.pdf"), {});
    testpdf::WritePdf(folder.File("password.pdf"), {"<< /MediaBox [0 0 100 100] >>"}, "secret");
    // An empty user password still encrypts, but the file opens without asking for one; hence a
    // reason other than that of password.pdf.
    testpdf::WritePdf(folder.File("encrypted.pdf"), {"<< /MediaBox [0 0 100 100] >>"}, "");
    testpdf::WritePdf(folder.File("sizeless.pdf"), {"<< >>"});
    // This file and the next begin with a PDF header, unlike text.pdf, but hold no whole document
    // to rebuild.
    Write(folder.File("garbage.pdf"), "%PDF-1.4\n" + std::string(2000, '\x7f') + "\n");
    Write(folder.File("cut.pdf"), valid.substr(0, 20));

    const struct {
        const char* File;
        const char* Fault; // the start of the reason
    } cases[] = {
        {"missing.pdf", "cannot be read: "},
        {"text.pdf", "is not a PDF"},
        {"empty.pdf", "has no pages"},
        {"password.pdf", "is protected by a password"},
        {"encrypted.pdf", "is encrypted"},
        {"sizeless.pdf", "page 1 has no size"},
        {"garbage.pdf", "is damaged beyond repair: "},
        {"cut.pdf", "is damaged beyond repair: "},
    };
    // rfind from position 0 finds the reason at the very start or not at all; what follows the
    // colon is left open.
    for (const auto& c : cases)
        EXPECT_EQ(FaultOf(folder.File(c.File)).rfind(c.Fault, 0), 0u)
            << c.File << ": " << FaultOf(folder.File(c.File));
    // A folder is no file to read.
    EXPECT_EQ(FaultOf(folder.File("")).rfind("cannot be read", 0), 0u) << FaultOf(folder.File(""));
}

TEST(JobPdfTest, ARepairedFileOpensWithWhatWasRepaired) {
    testpdf::TempFolder folder;
    const std::string job = folder.File("job.pdf");
    testpdf::WriteJob(job);
    std::string bytes = Read(job);
    // The cross-reference table moved by a few bytes: every offset in it is wrong.
    const std::size_t xref = bytes.rfind("\nxref\n");
    // Without a plain table the search gives npos, and insert would throw.
    ASSERT_NE(xref, std::string::npos);
    // The 9 bytes go in front of the table, while the startxref number at the file's end stays: it
    // now leads to the added comment, not to xref.
    bytes.insert(xref, "\n% moved\n");
    Write(job, bytes);
    const auto opened = JobPdf::Open(job);
    ASSERT_TRUE(std::holds_alternative<JobPdf>(opened)) << FaultOf(job);
    const JobPdf& repaired = std::get<JobPdf>(opened);
    // Must stop the test here, as front() on an empty list is undefined.
    ASSERT_FALSE(repaired.Warnings().empty());
    EXPECT_EQ(repaired.Warnings().front().rfind("repaired", 0), 0u) << repaired.Warnings().front();
    EXPECT_NEAR(repaired.Front().WidthMm(), 85, 1e-6);
}

} // namespace
} // namespace vendaro::impose
