#pragma once

// The imposer's one door to libqpdf: reading a job PDF's pages and boxes, and building and
// writing the press sheet. Nothing of libqpdf shows through this header, and this file and
// its source keep to C++17: clang before 16 cannot compile libqpdf 11's headers as C++20 (its
// JSON.hh holds a std::vector of a class not yet complete), so with clang these two files are
// compiled as C++17 (impose/CMakeLists.txt).

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vendaro::impose::qpdf {

// A rectangle as a PDF writes it: two corners, in any order, in the page's units.
struct Box {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// What a page says of its size, inherited values included; a box that is not four finite
// numbers is none.
struct PageBoxes {
    std::optional<Box> Media, Crop, Trim, Bleed;
    std::optional<long long> Rotate;
    std::optional<double> UserUnit;
};

// A PDF read by libqpdf, kept open while a sheet is made from it (its pages' streams are read
// as the sheet is written).
class Source {
public:
    // The file at `path` (UTF-8; libqpdf opens it by its wide name on Windows), or the reason it
    // cannot be read, in words that follow its name.
    static std::variant<std::shared_ptr<Source>, std::string> Open(const std::string& path);
    ~Source();

    bool Encrypted() const;
    std::size_t PageCount() const;
    PageBoxes Boxes(std::size_t page) const;
    // What libqpdf repaired since the last call, one line each.
    std::vector<std::string> TakeWarnings();
    std::size_t FileSize() const;
    // The condition its first output intent names (/OutputConditionIdentifier, else
    // /OutputCondition); empty where it has none.
    std::string OutputCondition() const;

    struct Document;
    Document& Doc() const { return *document_; }

private:
    explicit Source(std::unique_ptr<Document> document);
    std::unique_ptr<Document> document_;
};

// One cell of a side: a small form, drawing the form of a job page (a handle of AddPageForm);
// see SideContent.h.
struct CellForm {
    std::string Name;
    std::size_t Form = 0;
    std::string Box[4]; // its bounding box, as numbers are written
    std::string Content;
};

// A page of one of the sources (both from 0).
struct PageOf {
    std::size_t Source = 0;
    std::size_t Page = 0;
};

// The press sheet being made from one source or several (the jobs of a gang's layout).
class Sheet {
public:
    explicit Sheet(std::vector<std::shared_ptr<Source>> sources);
    ~Sheet();
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    // The page as a form XObject, its bounding box `box`; a handle for the cells.
    std::size_t AddPageForm(const PageOf& page, const Box& box);
    // A page of `width` x `height` (numbers as written) as MediaBox and TrimBox, drawing
    // `content`, with the cells (each drawing its form as `formName`), the registration colour
    // as `registrationName` where asked, and the transparency group of the first of `pages`
    // (the job pages the side draws) that has one.
    void AddSide(const std::string& width, const std::string& height, const std::string& content,
                 const std::vector<CellForm>& cells, const std::string& formName,
                 const std::optional<std::string>& registrationName,
                 const std::vector<PageOf>& pages);
    // The output intents of the first source that has any.
    void CopyOutputIntents();
    // The whole file: deterministic (no time, no random identifier), the sources' streams as
    // they are, at least the highest of their PDF versions. `room`: the bytes to reserve.
    std::string Write(std::size_t room);
    // What libqpdf repaired while writing, one line each, the sources' first.
    std::vector<std::string> TakeWarnings();

private:
    struct Document;
    std::unique_ptr<Document> document_;
};

} // namespace vendaro::impose::qpdf
