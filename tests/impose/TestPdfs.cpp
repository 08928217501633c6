/*
 * Writes small PDFs for the tests and reads an imposed sheet back into plain values. Both writers
 * start from an empty document, add pages as dictionary text and end in the same saving step; a
 * job gets an output intent in between. Reading goes side by side through the page's content, its
 * cells and the form each cell draws, gathering the forms of all sides in one list. No state is
 * kept between calls.
 */
#include "TestPdfs.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>

namespace vendaro::impose::testpdf {

namespace {

// The text must be a dictionary. Its /Type and /Contents are overwritten, while /Resources is
// filled in only if absent; boxes are left as given, so a test can pass missing or malformed ones.
void AddPage(QPDF& pdf, const std::string& page) {
    QPDFObjectHandle dict = QPDFObjectHandle::parse(page);
    dict.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
    dict.replaceKey("/Contents", pdf.newStream("0 0 1 rg 10 10 50 50 re f\n"));
    if (!dict.hasKey("/Resources"))
        dict.replaceKey("/Resources", QPDFObjectHandle::newDictionary());
    QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(dict)), false);
}

void Write(QPDF& pdf, const std::string& path, const char* userPassword) {
    QPDFWriter writer(pdf, path.c_str());
    // A fixed /ID instead of one made from the time, so equal input gives equal bytes.
    writer.setStaticID(true);
    // Null means no encryption; an empty string still encrypts.
    if (userPassword != nullptr)
        writer.setR6EncryptionParameters(userPassword, "owner", true, true, true, true, true, true,
                                         qpdf_r3p_full, true);
    writer.write();
}

// The corners come out ordered, lower left first, whichever way the array names them.
Rect RectOf(QPDFObjectHandle box) {
    const QPDFObjectHandle::Rectangle r = box.getArrayAsRectangle();
    return {r.llx, r.lly, r.urx, r.ury};
}

// Undoes compression such as Flate, so tests can search for operators as text. The size is passed
// on because the data has no closing zero.
std::string Data(QPDFObjectHandle stream) {
    const auto data = stream.getStreamData(qpdf_dl_generalized);
    return std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
}

} // namespace

void WritePdf(const std::string& path, const std::vector<std::string>& pages,
              const char* userPassword) {
    QPDF pdf;
    pdf.emptyPDF();
    for (const std::string& page : pages)
        AddPage(pdf, page);
    Write(pdf, path, userPassword);
}

void WriteJob(const std::string& path, int pages, const JobShape& shape) {
    QPDF pdf;
    pdf.emptyPDF();
    constexpr double mm = 72 / 25.4;
    const auto n = [](double v) { return std::to_string(v * mm); };
    const double w = shape.Width, h = shape.Height;
    // For a width of 85 mm the media box is 100 mm wide, the trim runs from 7.5 to 92.5 and the
    // bleed from 4.5 to 95.5: 3 mm of bleed with 4.5 mm of paper outside it.
    const std::string box = "<< /MediaBox [0 0 " + n(w + 15) + " " + n(h + 15) + "] /TrimBox [" +
                            n(7.5) + " " + n(7.5) + " " + n(w + 7.5) + " " + n(h + 7.5) +
                            "] /BleedBox [" + n(4.5) + " " + n(4.5) + " " + n(w + 10.5) + " " +
                            n(h + 10.5) + "] >>";
    for (int page = 0; page < pages; ++page)
        AddPage(pdf, box);
    QPDFObjectHandle profile = pdf.newStream("not a real ICC profile");
    profile.getDict().replaceKey("/N", QPDFObjectHandle::newInteger(4));
    // The condition goes between the parentheses unescaped, so it must be plain text.
    QPDFObjectHandle intent = QPDFObjectHandle::parse(
        "<< /Type /OutputIntent /S /GTS_PDFX /OutputConditionIdentifier (" + shape.Condition +
        ") >>");
    intent.replaceKey("/DestOutputProfile", profile);
    pdf.getRoot().replaceKey("/OutputIntents", QPDFObjectHandle::newArray(std::vector{intent}));
    Write(pdf, path, nullptr);
}

SheetInPdf ReadSheet(const std::string& bytes) {
    QPDF pdf;
    // The library reads from the caller's bytes without copying them; they outlive pdf, which is
    // local.
    pdf.processMemoryFile("sheet", bytes.data(), bytes.size());
    SheetInPdf sheet;
    for (QPDFPageObjectHelper page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        SideInSheet side;
        side.Media = RectOf(page.getMediaBox());
        side.Trim = RectOf(page.getTrimBox());
        for (QPDFObjectHandle stream : page.getPageContents())
            side.Content += Data(stream);
        QPDFObjectHandle resources = page.getAttribute("/Resources", false);
        QPDFObjectHandle cells = resources.getKey("/XObject");
        // The keys come sorted, so cells are listed by name, not in the order drawn.
        for (const std::string& name : cells.getKeys()) {
            QPDFObjectHandle cell = cells.getKey(name);
            QPDFObjectHandle form =
                cell.getDict().getKey("/Resources").getKey("/XObject").getKey("/Copy");
            side.Cells.push_back({name, RectOf(cell.getDict().getKey("/BBox")), Data(cell),
                                  form.getObjectID()});
            // Forms are told apart by object ID: upright and turned cells drawing one page add one
            // box, while the front and back pages of a job add two.
            const auto known = std::find_if(sheet.FormBoxes.begin(), sheet.FormBoxes.end(),
                                            [&](const auto& f) { return f.first == form.getObjectID(); });
            if (known == sheet.FormBoxes.end())
                sheet.FormBoxes.push_back({form.getObjectID(), RectOf(form.getDict().getKey("/BBox"))});
        }
        QPDFObjectHandle all = resources.getKey("/ColorSpace").getKey("/All");
        // Without marks there is no such array, and Registration stays empty.
        if (all.isArray())
            for (QPDFObjectHandle item : all.getArrayAsVector())
                side.Registration.push_back(item.isName() ? item.getName() : item.unparse());
        sheet.Sides.push_back(std::move(side));
    }
    QPDFObjectHandle intents = pdf.getRoot().getKey("/OutputIntents");
    // Only the first intent is read; with none, both fields keep their initial values.
    if (intents.isArray() && intents.getArrayNItems() > 0) {
        sheet.OutputCondition =
            intents.getArrayItem(0).getKey("/OutputConditionIdentifier").getUTF8Value();
        sheet.OutputProfile = intents.getArrayItem(0).getKey("/DestOutputProfile").isStream();
    }
    return sheet;
}

} // namespace vendaro::impose::testpdf
