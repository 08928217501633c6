#include "TestPdfs.h"

#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <random>

namespace vendaro::impose::testpdf {

TempFolder::TempFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("vendaro-impose-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::File(const std::string& name) const {
    const std::u8string text = (path_ / std::filesystem::path(std::u8string(name.begin(), name.end()))).u8string();
    return std::string(text.begin(), text.end());
}

void AddPage(QPDF& pdf, const std::string& page) {
    QPDFObjectHandle dict = QPDFObjectHandle::parse(page);
    dict.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
    dict.replaceKey("/Contents", pdf.newStream("0 0 1 rg 10 10 50 50 re f\n"));
    if (!dict.hasKey("/Resources"))
        dict.replaceKey("/Resources", QPDFObjectHandle::newDictionary());
    QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(dict)), false);
}

void WritePdf(QPDF& pdf, const std::string& path, const char* userPassword) {
    QPDFWriter writer(pdf, path.c_str());
    writer.setStaticID(true);
    if (userPassword != nullptr)
        writer.setR6EncryptionParameters(userPassword, "owner", true, true, true, true, true, true,
                                         qpdf_r3p_full, true);
    writer.write();
}

void WriteJob(const std::string& path, int pages) {
    QPDF pdf;
    pdf.emptyPDF();
    constexpr double mm = 72 / 25.4;
    const std::string box = [] {
        const auto n = [](double v) { return std::to_string(v * mm); };
        return "<< /MediaBox [0 0 " + n(100) + " " + n(70) + "] /TrimBox [" + n(7.5) + " " +
               n(7.5) + " " + n(92.5) + " " + n(62.5) + "] /BleedBox [" + n(4.5) + " " + n(4.5) +
               " " + n(95.5) + " " + n(65.5) + "] >>";
    }();
    for (int page = 0; page < pages; ++page)
        AddPage(pdf, box);
    QPDFObjectHandle profile = pdf.newStream("not a real ICC profile");
    profile.getDict().replaceKey("/N", QPDFObjectHandle::newInteger(4));
    QPDFObjectHandle intent = QPDFObjectHandle::parse(
        "<< /Type /OutputIntent /S /GTS_PDFX /OutputConditionIdentifier (FOGRA39) >>");
    intent.replaceKey("/DestOutputProfile", profile);
    pdf.getRoot().replaceKey("/OutputIntents", QPDFObjectHandle::newArray(std::vector{intent}));
    WritePdf(pdf, path);
}

} // namespace vendaro::impose::testpdf
