#include "Imposer.h"

#include "CropMarks.h"
#include "SideContent.h"

#include <qpdf/Pl_String.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>

namespace vendaro::impose {

namespace {

constexpr SideNames Names{"Copy", "All", "Cell"};

QPDFObjectHandle Number(double value) {
    return QPDFObjectHandle::newReal(PdfNumber(value));
}

QPDFObjectHandle Box(double width, double height) {
    return QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
        QPDFObjectHandle::newInteger(0), QPDFObjectHandle::newInteger(0), Number(width),
        Number(height)});
}

// The registration colour: a separation named All, which a RIP puts on every plate; a
// preview without plates shows it as all four process inks.
QPDFObjectHandle Registration(QPDF& out) {
    const QPDFObjectHandle tint = QPDFObjectHandle::parse(
        "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [1 1 1 1] /N 1 >>");
    return out.makeIndirectObject(QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
        QPDFObjectHandle::newName("/Separation"), QPDFObjectHandle::newName("/All"),
        QPDFObjectHandle::newName("/DeviceCMYK"), tint}));
}

// The job page as a form XObject in the output. libqpdf gives the form the page's trim as its
// box, which would cut the bleed off; it gets the page's bleed box instead.
QPDFObjectHandle PageForm(QPDF& out, QPDFPageObjectHelper page, const PageGeometry& geometry) {
    QPDFObjectHandle form = page.getFormXObjectForPage(false);
    const PdfRect& b = geometry.Bleed;
    form.getDict().replaceKey("/BBox", QPDFObjectHandle::newFromRectangle(
                                           QPDFObjectHandle::Rectangle(b.Left, b.Bottom, b.Right, b.Top)));
    return out.copyForeignObject(form);
}

// One side of the sheet: its page, with the job page drawn at each copy and the marks.
void AddSide(QPDF& out, const SheetFrame& frame, QPDFObjectHandle form,
             const PageGeometry& geometry, const std::vector<PlacedCopy>& copies,
             const std::vector<Mark>& marks, QPDFObjectHandle registration,
             QPDFObjectHandle group) {
    const SideDrawing drawing = DrawSide(frame, copies, geometry, marks, Names);
    // Each cell a form of its own, drawing the job page's form.
    QPDFObjectHandle cellResources = QPDFObjectHandle::newDictionary();
    QPDFObjectHandle pageForm = QPDFObjectHandle::newDictionary();
    pageForm.replaceKey(std::string("/").append(Names.Form), form);
    cellResources.replaceKey("/XObject", pageForm);
    QPDFObjectHandle xobjects = QPDFObjectHandle::newDictionary();
    for (const Cell& cell : drawing.Cells) {
        QPDFObjectHandle stream = out.newStream(cell.Content);
        QPDFObjectHandle dict = stream.getDict();
        dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
        dict.replaceKey("/BBox", QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
                                     Number(cell.Box.Left), Number(cell.Box.Bottom),
                                     Number(cell.Box.Right), Number(cell.Box.Top)}));
        dict.replaceKey("/Resources", cellResources);
        xobjects.replaceKey(std::string("/").append(cell.Name), stream);
    }
    QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
    resources.replaceKey("/XObject", xobjects);
    if (!marks.empty()) {
        QPDFObjectHandle spaces = QPDFObjectHandle::newDictionary();
        spaces.replaceKey(std::string("/").append(Names.Registration), registration);
        resources.replaceKey("/ColorSpace", spaces);
    }
    QPDFObjectHandle page = QPDFObjectHandle::newDictionary();
    page.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
    page.replaceKey("/MediaBox", Box(frame.WidthPt(), frame.HeightPt()));
    page.replaceKey("/TrimBox", Box(frame.WidthPt(), frame.HeightPt()));
    page.replaceKey("/Resources", resources);
    // The job page's transparency group, where it has one, is the sheet's too: its blending
    // colour space stays the one the job was made in.
    if (!group.isNull())
        page.replaceKey("/Group", group);
    page.replaceKey("/Contents", out.newStream(drawing.Content));
    QPDFPageDocumentHelper(out).addPage(QPDFPageObjectHelper(out.makeIndirectObject(page)), false);
}

// The job's output intents (the press condition its colours were made for), as they are.
void CopyOutputIntents(QPDF& out, QPDF& job) {
    QPDFObjectHandle intents = job.getRoot().getKey("/OutputIntents");
    if (!intents.isArray())
        return;
    // Only an indirect object can be copied from another document.
    if (!intents.isIndirect())
        intents = job.makeIndirectObject(intents);
    out.getRoot().replaceKey("/OutputIntents", out.copyForeignObject(intents));
}

QPDFObjectHandle GroupOf(QPDF& out, QPDF& job, QPDFPageObjectHelper page) {
    QPDFObjectHandle group = page.getAttribute("/Group", false);
    if (!group.isDictionary())
        return QPDFObjectHandle::newNull();
    return out.copyForeignObject(group.isIndirect() ? group : job.makeIndirectObject(group));
}

} // namespace

std::variant<ImposedSheet, ImposeFault> ImposeSheet(const JobPdf& job,
                                                    const std::vector<plan::SheetCopy>& copies,
                                                    const SheetSize& sheet,
                                                    const ImposeOptions& options) {
    if (options.Duplex && !job.Back())
        return ImposeFault{"has no page 2 for the back"};
    const SheetFrame frame(sheet);
    const std::vector<PlacedCopy> front = FrontSide(copies);
    plan::Tenths bleed = 0;
    for (const plan::SheetCopy& copy : copies)
        bleed = std::max(bleed, copy.Trim.X - copy.Bleed.X);
    const MarkStyle style = MarkStyleFor(bleed);
    const auto marksOf = [&](const std::vector<PlacedCopy>& side) {
        return options.CropMarks ? PlaceCropMarks(side, sheet, style) : std::vector<Mark>{};
    };

    ImposedSheet result;
    try {
        QPDF& source = job.Document();
        QPDF out;
        out.emptyPDF();
        out.setSuppressWarnings(true);
        const QPDFObjectHandle registration = Registration(out);

        const std::vector<Mark> frontMarks = marksOf(front);
        result.FrontMarks = frontMarks.size();
        AddSide(out, frame, PageForm(out, job.Page(0), job.Front()), job.Front(), front,
                frontMarks, registration, GroupOf(out, source, job.Page(0)));
        if (options.Duplex) {
            const std::vector<PlacedCopy> back = BackSide(front, sheet, *options.Duplex);
            AddSide(out, frame, PageForm(out, job.Page(1), *job.Back()), *job.Back(), back,
                    marksOf(back), registration, GroupOf(out, source, job.Page(1)));
        }
        CopyOutputIntents(out, source);

        // The same job gives the same bytes: no time, no random file identifier. The job's
        // streams are copied as they are, not decoded and compressed again.
        result.Pdf.reserve(job.FileSize() + copies.size() * 256 + 65536);
        Pl_String sink("sheet", nullptr, result.Pdf);
        QPDFWriter writer(out);
        writer.setOutputPipeline(&sink);
        writer.setDeterministicID(true);
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setMinimumPDFVersion(source.getPDFVersion());
        writer.write();
        result.Warnings = TakeWarnings(source);
        for (std::string& line : TakeWarnings(out))
            result.Warnings.push_back(std::move(line));
    } catch (const std::exception& error) {
        return ImposeFault{std::string("could not be imposed: ") + error.what()};
    }
    return result;
}

} // namespace vendaro::impose
