#pragma once

// Small PDFs made with libqpdf for the imposer's in-process tests, and the imposed sheet read
// back. Like impose/LibQpdf.h, nothing of libqpdf shows here, and TestPdfs.cpp keeps to C++17.

#include <array>
#include <string>
#include <vector>

namespace vendaro::impose::testpdf {

// A document of one page a dictionary of `pages` (PDF syntax, without /Type, /Parent and
// /Contents, which are added: a filled square), written to `path` (UTF-8) with deterministic
// bytes; with a user password, encrypted. No pages: a document without any.
void WritePdf(const std::string& path, const std::vector<std::string>& pages,
              const char* userPassword = nullptr);

// A job's trim and the condition its output intent names.
struct JobShape {
    double Width = 85;
    double Height = 55;
    std::string Condition = "FOGRA39";
};

// A job of `pages` pages, each of the shape's trim (85 x 55 mm) with 3 mm of bleed beyond, in a
// media box 7.5 mm beyond the trim (100 x 70 mm), and an output intent.
void WriteJob(const std::string& path, int pages = 1, const JobShape& shape = {});

using Rect = std::array<double, 4>;

// What a test looks at in an imposed sheet.
struct CellInSheet {
    std::string Name;
    Rect Box{};
    std::string Content;
    int Form = 0; // the object number of the form it draws as /Copy
};

struct SideInSheet {
    Rect Media{};
    Rect Trim{};
    std::string Content;
    std::vector<CellInSheet> Cells;
    std::vector<std::string> Registration; // the colour space /All, item by item ("/Separation")
};

struct SheetInPdf {
    std::vector<SideInSheet> Sides;
    std::vector<std::pair<int, Rect>> FormBoxes; // each form the cells draw, with its box
    std::string OutputCondition;                 // of the first output intent
    bool OutputProfile = false;                  // it has a profile stream
};

SheetInPdf ReadSheet(const std::string& pdf);

} // namespace vendaro::impose::testpdf
