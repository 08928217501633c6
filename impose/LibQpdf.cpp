#include "LibQpdf.h"

#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFSystemError.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

namespace vendaro::impose::qpdf {

namespace {

// A PDF starts with "%PDF-" within its first kilobyte; libqpdf would try to rebuild anything
// else, and say something less plain about a file that is no PDF at all.
constexpr std::size_t HeaderRoom = 1024;

std::string SystemFault(int error) {
    return std::string("cannot be read: ") + std::strerror(error);
}

// A warning as one line: where in the file, then what.
std::string WarningLine(const QPDFExc& warning) {
    std::string line = "repaired";
    if (!warning.getObject().empty())
        line.append(" (").append(warning.getObject()).append(")");
    else if (warning.getFilePosition() > 0)
        line.append(" (at byte ").append(std::to_string(warning.getFilePosition())).append(")");
    return line.append(": ").append(warning.getMessageDetail());
}

std::vector<std::string> Warnings(QPDF& pdf) {
    std::vector<std::string> lines;
    for (const QPDFExc& warning : pdf.getWarnings())
        lines.push_back(WarningLine(warning));
    return lines;
}

std::optional<Box> BoxOf(QPDFObjectHandle box) {
    if (!box.isRectangle())
        return std::nullopt;
    const QPDFObjectHandle::Rectangle r = box.getArrayAsRectangle();
    if (!std::isfinite(r.llx) || !std::isfinite(r.lly) || !std::isfinite(r.urx) ||
        !std::isfinite(r.ury))
        return std::nullopt;
    return Box{r.llx, r.lly, r.urx, r.ury};
}

QPDFObjectHandle Numbers(const std::string (&numbers)[4]) {
    std::vector<QPDFObjectHandle> items;
    for (const std::string& number : numbers)
        items.push_back(QPDFObjectHandle::newReal(number));
    return QPDFObjectHandle::newArray(items);
}

} // namespace

struct Source::Document {
    QPDF Pdf;
    std::vector<QPDFPageObjectHelper> Pages;
    std::size_t FileSize = 0;
};

Source::Source(std::unique_ptr<Document> document) : document_(std::move(document)) {}

Source::~Source() = default;

std::variant<std::shared_ptr<Source>, std::string> Source::Open(const std::string& path) {
    FILE* file = nullptr;
    try {
        file = QUtil::safe_fopen(path.c_str(), "rb");
    } catch (const QPDFSystemError& error) {
        return SystemFault(error.getErrno());
    } catch (const std::exception& error) {
        return std::string("cannot be read: ") + error.what();
    }
    std::array<char, HeaderRoom> head{};
    errno = 0;
    const std::size_t got = std::fread(head.data(), 1, head.size(), file);
    if (std::ferror(file) != 0) {
        const int error = errno != 0 ? errno : EIO;
        std::fclose(file);
        return SystemFault(error);
    }
    if (std::string(head.data(), got).find("%PDF-") == std::string::npos) {
        std::fclose(file);
        return std::string("is not a PDF (it does not start as one)");
    }
    auto document = std::make_unique<Document>();
    if (QUtil::seek(file, 0, SEEK_END) == 0 && QUtil::tell(file) > 0)
        document->FileSize = static_cast<std::size_t>(QUtil::tell(file));
    QUtil::seek(file, 0, SEEK_SET);
    document->Pdf.setSuppressWarnings(true);
    try {
        // libqpdf closes the file when it is done with the document.
        document->Pdf.processFile(path.c_str(), file, true);
        document->Pages = QPDFPageDocumentHelper(document->Pdf).getAllPages();
    } catch (const QPDFExc& error) {
        if (error.getErrorCode() == qpdf_e_password)
            return std::string("is protected by a password: impose an unprotected copy");
        return "is damaged beyond repair: " + error.getMessageDetail();
    } catch (const QPDFSystemError& error) {
        return SystemFault(error.getErrno());
    } catch (const std::exception& error) {
        return std::string("is damaged beyond repair: ") + error.what();
    }
    return std::shared_ptr<Source>(new Source(std::move(document)));
}

bool Source::Encrypted() const {
    return document_->Pdf.isEncrypted();
}

std::size_t Source::PageCount() const {
    return document_->Pages.size();
}

PageBoxes Source::Boxes(std::size_t page) const {
    QPDFPageObjectHelper helper = document_->Pages.at(page);
    PageBoxes boxes;
    boxes.Media = BoxOf(helper.getMediaBox());
    boxes.Crop = BoxOf(helper.getAttribute("/CropBox", false));
    boxes.Trim = BoxOf(helper.getAttribute("/TrimBox", false));
    boxes.Bleed = BoxOf(helper.getAttribute("/BleedBox", false));
    QPDFObjectHandle rotate = helper.getAttribute("/Rotate", false);
    if (rotate.isInteger())
        boxes.Rotate = rotate.getIntValue();
    QPDFObjectHandle unit = helper.getAttribute("/UserUnit", false);
    if (unit.isNumber())
        boxes.UserUnit = unit.getNumericValue();
    return boxes;
}

std::vector<std::string> Source::TakeWarnings() {
    return Warnings(document_->Pdf);
}

std::size_t Source::FileSize() const {
    return document_->FileSize;
}

std::string Source::OutputCondition() const {
    QPDFObjectHandle intents = document_->Pdf.getRoot().getKey("/OutputIntents");
    if (!intents.isArray() || intents.getArrayNItems() == 0 || !intents.getArrayItem(0).isDictionary())
        return {};
    QPDFObjectHandle intent = intents.getArrayItem(0);
    for (const char* key : {"/OutputConditionIdentifier", "/OutputCondition"}) {
        QPDFObjectHandle name = intent.getKey(key);
        if (name.isString() && !name.getUTF8Value().empty())
            return name.getUTF8Value();
    }
    return {};
}

struct Sheet::Document {
    std::vector<std::shared_ptr<Source>> From;
    QPDF Pdf;
    std::vector<QPDFObjectHandle> Forms;
    QPDFObjectHandle Registration;
};

Sheet::Sheet(std::vector<std::shared_ptr<Source>> sources) : document_(std::make_unique<Document>()) {
    document_->From = std::move(sources);
    document_->Pdf.emptyPDF();
    document_->Pdf.setSuppressWarnings(true);
    // The registration colour: a separation named All, which a RIP puts on every plate; a
    // preview without plates shows it as all four process inks.
    document_->Registration = document_->Pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "[/Separation /All /DeviceCMYK "
        "<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [1 1 1 1] /N 1 >>]"));
}

Sheet::~Sheet() = default;

std::size_t Sheet::AddPageForm(const PageOf& page, const Box& box) {
    // libqpdf gives the form the page's trim as its box, which would cut the bleed off; it gets
    // the box asked for instead (the page's bleed box).
    QPDFObjectHandle form =
        document_->From.at(page.Source)->Doc().Pages.at(page.Page).getFormXObjectForPage(false);
    form.getDict().replaceKey("/BBox", QPDFObjectHandle::newFromRectangle(
                                           QPDFObjectHandle::Rectangle(box.X1, box.Y1, box.X2, box.Y2)));
    document_->Forms.push_back(document_->Pdf.copyForeignObject(form));
    return document_->Forms.size() - 1;
}

void Sheet::AddSide(const std::string& width, const std::string& height, const std::string& content,
                    const std::vector<CellForm>& cells, const std::string& formName,
                    const std::optional<std::string>& registrationName,
                    const std::vector<PageOf>& pages) {
    QPDF& out = document_->Pdf;
    // A cell's resources name its job page's form, and nothing else.
    const auto cellResources = [&](std::size_t form) {
        QPDFObjectHandle pageForm = QPDFObjectHandle::newDictionary();
        pageForm.replaceKey(std::string("/").append(formName), document_->Forms.at(form));
        QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/XObject", pageForm);
        return resources;
    };
    QPDFObjectHandle xobjects = QPDFObjectHandle::newDictionary();
    for (const CellForm& cell : cells) {
        QPDFObjectHandle stream = out.newStream(cell.Content);
        QPDFObjectHandle dict = stream.getDict();
        dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
        dict.replaceKey("/BBox", Numbers(cell.Box));
        dict.replaceKey("/Resources", cellResources(cell.Form));
        xobjects.replaceKey(std::string("/").append(cell.Name), stream);
    }
    QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
    resources.replaceKey("/XObject", xobjects);
    if (registrationName) {
        QPDFObjectHandle spaces = QPDFObjectHandle::newDictionary();
        spaces.replaceKey(std::string("/").append(*registrationName), document_->Registration);
        resources.replaceKey("/ColorSpace", spaces);
    }
    QPDFObjectHandle page = QPDFObjectHandle::newDictionary();
    page.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
    const std::string sheet[4] = {"0", "0", width, height};
    page.replaceKey("/MediaBox", Numbers(sheet));
    page.replaceKey("/TrimBox", Numbers(sheet));
    page.replaceKey("/Resources", resources);
    // The job page's transparency group, where it has one, is the sheet's too: its blending
    // colour space stays the one the job was made in (of several jobs, the first's that has one).
    for (const PageOf& from : pages) {
        Source::Document& source = document_->From.at(from.Source)->Doc();
        QPDFObjectHandle group = source.Pages.at(from.Page).getAttribute("/Group", false);
        if (!group.isDictionary())
            continue;
        page.replaceKey("/Group", out.copyForeignObject(group.isIndirect() ? group : source.Pdf.makeIndirectObject(group)));
        break;
    }
    page.replaceKey("/Contents", out.newStream(content));
    QPDFPageDocumentHelper(out).addPage(QPDFPageObjectHelper(out.makeIndirectObject(page)), false);
}

void Sheet::CopyOutputIntents() {
    for (const std::shared_ptr<Source>& from : document_->From) {
        QPDF& source = from->Doc().Pdf;
        QPDFObjectHandle intents = source.getRoot().getKey("/OutputIntents");
        if (!intents.isArray())
            continue;
        // Only an indirect object can be copied from another document.
        if (!intents.isIndirect())
            intents = source.makeIndirectObject(intents);
        document_->Pdf.getRoot().replaceKey("/OutputIntents",
                                            document_->Pdf.copyForeignObject(intents));
        return;
    }
}

std::string Sheet::Write(std::size_t room) {
    std::string pdf;
    pdf.reserve(room);
    Pl_String sink("sheet", nullptr, pdf);
    QPDFWriter writer(document_->Pdf);
    writer.setOutputPipeline(&sink);
    writer.setDeterministicID(true);
    writer.setDecodeLevel(qpdf_dl_none);
    // The highest version of the sources': a version compares as its major and minor numbers.
    std::string version = "1.0";
    const auto parts = [](const std::string& v) {
        const std::size_t dot = v.find('.');
        return std::make_pair(QUtil::string_to_int(v.substr(0, dot).c_str()),
                              dot == std::string::npos ? 0 : QUtil::string_to_int(v.substr(dot + 1).c_str()));
    };
    for (const std::shared_ptr<Source>& from : document_->From) {
        const std::string own = from->Doc().Pdf.getPDFVersion();
        if (parts(own) > parts(version))
            version = own;
    }
    writer.setMinimumPDFVersion(version);
    writer.write();
    return pdf;
}

std::vector<std::string> Sheet::TakeWarnings() {
    std::vector<std::string> lines;
    for (const std::shared_ptr<Source>& from : document_->From)
        for (std::string& line : from->TakeWarnings())
            lines.push_back(std::move(line));
    for (std::string& line : Warnings(document_->Pdf))
        lines.push_back(std::move(line));
    return lines;
}

} // namespace vendaro::impose::qpdf
