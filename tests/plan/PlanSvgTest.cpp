// The picture: it parses (pugixml), holds every copy where the plan puts it, numbered, with its
// turn and the cut lines; it is valid SVG 1.1 by the W3C's DTD (xmllint) and renders to a PNG
// (rsvg-convert), kept in the build tree to look at.

#include "PlanSvg.h"
#include "CutProgram.h"
#include "SheetPicture.h"
#include "PlanCheck.h"
#include "SheetCopies.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Draws plans with PlanSvg and checks the result three ways: parsed and compared with the plan's
// own numbers, validated by an outside program, and rendered by another whose PNG header is read
// back. Plans come from Planned, which runs the real planner; Pictures names the jobs that the
// last two tests share. Those tests write their own files through Kept and Save before RunProgram
// reads them, so neither relies on the other having run. Where a tool's path is empty, its test is
// skipped.
extern char** environ;

namespace {

using namespace vendaro;
using namespace vendaro::plan;

SheetPlan Planned(const SheetSize& sheet, const LayoutInput& layout,
                  const PlanOptions& options = {}) {
    auto outcome = PlanSheet(sheet, layout, options, plantest::Unhurried);
    // GoogleTest's ASSERT macros return without a value, so they cannot stand in a function that
    // gives a SheetPlan; the exception ends the calling test as failed instead.
    if (!std::holds_alternative<SheetPlan>(outcome))
        throw std::runtime_error("no plan");
    return std::get<SheetPlan>(std::move(outcome));
}

// The pictures the tests draw and keep: A3 with the default margins and 90 by 50; the mixed
// 312 by 442 with 55 by 85; a job with gaps, bleed and a grain.
SheetPlan A3Defaults() {
    return Planned({297, 420}, {0, 90, 50, 4, 4, 100});
}
// A margin of 10 is taken once from each side length, so 322 by 452 leaves 312 by 442.
SheetPlan Mixed() {
    return Planned({322, 452}, {0, 55, 85, 10, 10, 1000});
}
SheetPlan GapsAndBleed() {
    // Gaps of 3 across and 5 down with a bleed of 2: a copy grows to 64 by 44, and upright
    // neighbours start 67 across and 49 down from one another.
    return Planned({320, 450}, {0, 60, 40, 10, 10, 500}, {3, 5, 2, GrainRule::Any});
}

// pugixml reads a missing node or attribute as 0 instead of failing, so a lost width shows up as a
// wrong number.
double Number(const pugi::xml_node& node, const char* attribute) {
    return node.attribute(attribute).as_double();
}

// A picture kept in a folder of the running test's own: ctest runs the tests side by side,
// and two of them drawing the same picture must not write one file.
std::filesystem::path Kept(const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::path(VENDARO_PICTURE_DIR) /
        ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(folder);
    return folder / name;
}

void Save(const std::filesystem::path& path, const std::string& text) {
    // The unnamed stream closes at the end of the statement, so the text is on disk before another
    // program opens the file.
    std::ofstream(path, std::ios::binary) << text;
}

// Runs a program with its arguments (no shell between) and gives its exit status.
int RunProgram(std::vector<std::string> args) {
    // These pointers lead into the strings of args, taken by value to be writable; args must stay
    // unchanged until the program has been started.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so the first argument has to be the program's path. It
    // returns an error number, not -1.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    // A program ended by a signal has no exit status; -1 keeps it apart from 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PlanSvg, ToScaleWithEveryCopyWhereThePlanPutsIt) {
    for (const SheetPlan& planned : {A3Defaults(), Mixed(), GapsAndBleed()}) {
        pugi::xml_document doc;
        const std::string svg = PlanSvg(planned);
        ASSERT_TRUE(doc.load_string(svg.c_str())) << svg.substr(0, 200);
        const pugi::xml_node root = doc.child("svg");
        EXPECT_STREQ(root.attribute("version").value(), "1.1");
        EXPECT_STREQ(root.attribute("xmlns").value(), "http://www.w3.org/2000/svg");
        // Width and height in millimetres, one user unit a millimetre.
        const std::string width = root.attribute("width").value();
        double box[4] = {};
        ASSERT_EQ(std::sscanf(root.attribute("viewBox").value(), "%lf %lf %lf %lf", &box[0],
                              &box[1], &box[2], &box[3]),
                  4);
        EXPECT_EQ(width.substr(width.size() - 2), "mm");
        EXPECT_DOUBLE_EQ(std::stod(width), box[2]);
        EXPECT_DOUBLE_EQ(std::stod(root.attribute("height").value()), box[3]);
        EXPECT_LE(box[0], 0);
        EXPECT_GE(box[2] + box[0], planned.Sheet.ShortSide);

        const pugi::xml_node sheet = root.child("rect");
        EXPECT_EQ(Number(sheet, "width"), planned.Sheet.ShortSide);
        EXPECT_EQ(Number(sheet, "height"), planned.Sheet.LongSide);
        EXPECT_EQ(std::string(root.child("title").text().get()),
                  std::to_string(planned.Layout.Count) + " шт. на листе");

        // The copies where CopiesOnSheet puts them, block by block and row by row, numbered
        // from 1, in the sheet's own millimetres.
        const pugi::xpath_node_set copies = root.select_nodes("//g[@class='copy']");
        ASSERT_EQ(copies.size(), static_cast<std::size_t>(planned.Layout.Count));
        const std::vector<SheetCopy> onSheet = CopiesOnSheet(planned);
        ASSERT_EQ(onSheet.size(), copies.size());
        const bool bleed = planned.Job.Options.Bleed > 0;
        const auto mm = [](Tenths length) { return static_cast<double>(length) / 10; };
        for (std::size_t n = 0; n < copies.size(); ++n) {
            const pugi::xml_node copy = copies[n].node();
            const SheetCopy& place = onSheet[n];
            const pugi::xml_node rect =
                bleed ? copy.child("rect").next_sibling("rect") : copy.child("rect");
            EXPECT_EQ(Number(rect, "x"), mm(place.Trim.X));
            EXPECT_EQ(Number(rect, "y"), mm(place.Trim.Y));
            EXPECT_EQ(Number(rect, "width"), mm(place.Trim.Width));
            EXPECT_EQ(Number(rect, "height"), mm(place.Trim.Height));
            if (bleed) {
                EXPECT_EQ(Number(copy.child("rect"), "x"), mm(place.Bleed.X));
                EXPECT_EQ(Number(copy.child("rect"), "width"), mm(place.Bleed.Width));
            }
            const pugi::xml_node label = copy.child("text");
            EXPECT_EQ(std::string(label.text().get()), std::to_string(n + 1));
            EXPECT_EQ(std::string(label.attribute("transform").value()).starts_with("rotate(90"),
                      place.Turned);
            EXPECT_TRUE(copy.child("path")) << "the mark at the copy's top";
        }
        // Every stroke of the cut program, across the piece it divides, numbered in order.
        const CutTree tree = CutTreeOf(planned);
        const std::vector<Stroke> program = CutStrokes(tree);
        const pugi::xpath_node_set strokes = root.select_nodes("//g[@class='stroke']");
        ASSERT_EQ(strokes.size(), program.size());
        for (std::size_t n = 0; n < strokes.size(); ++n) {
            const pugi::xml_node stroke = strokes[n].node();
            const pugi::xml_node line = stroke.child("line");
            EXPECT_EQ(Number(line, "x1"), mm(program[n].From.X));
            EXPECT_EQ(Number(line, "y1"), mm(program[n].From.Y));
            EXPECT_EQ(Number(line, "x2"), mm(program[n].To.X));
            EXPECT_EQ(Number(line, "y2"), mm(program[n].To.Y));
            EXPECT_EQ(std::string(stroke.child("text").text().get()), std::to_string(n + 1));
        }
        // The caption: the sheet, the copy, the count and the strokes.
        std::string caption;
        for (const pugi::xpath_node& line : root.select_nodes("//g[@class='caption']/text"))
            caption.append(line.node().text().get()).append(" ");
        EXPECT_EQ(caption, "Лист: " + std::to_string(planned.Sheet.ShortSide) + " × " +
                               std::to_string(planned.Sheet.LongSide) +
                               " мм; макет: " + std::to_string(planned.Job.Width) + " × " +
                               std::to_string(planned.Job.Height) +
                               " мм; на листе: " + std::to_string(planned.Layout.Count) +
                               " шт.; резов: " + std::to_string(StrokeCount(tree)) + ". ");
    }
}

TEST(PlanSvg, ManyCopiesAreDrawnBlockByBlock) {
    const SheetPlan planned = Planned({1000, 1000}, {0, 5, 7, 0, 0, 100});
    ASSERT_GT(planned.Layout.Count, MaxDrawnCopies);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(PlanSvg(planned).c_str()));
    EXPECT_EQ(doc.select_nodes("//g[@class='copy']").size(), 0u);
    // The strokes would hide the sheet: the tree's cuts stand for them, the caption counts them.
    EXPECT_EQ(doc.select_nodes("//g[@class='stroke']").size(), 0u);
    EXPECT_GT(doc.select_nodes("//g[@class='cuts']/line").size(), 0u);
    EXPECT_NE(std::string(doc.select_node("//g[@class='caption']/text[2]").node().text().get())
                  .find("резов: " + std::to_string(StrokeCount(CutTreeOf(planned))) + "."),
              std::string::npos);
    const pugi::xpath_node_set blocks = doc.select_nodes("//g[@class='block']");
    ASSERT_EQ(blocks.size(), planned.Layout.Blocks.size());
    const Block& first = planned.Layout.Blocks[0];
    EXPECT_EQ(std::string(blocks[0].node().child("text").text().get()),
              std::to_string(first.Columns) + " × " + std::to_string(first.Rows));
}

TEST(PlanSvg, NoCopyStillShowsTheSheetAndItsMargins) {
    // 500 is longer than either side, so no way round fits. The planner still gives a plan, of no
    // copies, and Planned does not throw.
    const SheetPlan planned = Planned({210, 297}, {0, 500, 50, 4, 4, 100});
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(PlanSvg(planned).c_str()));
    EXPECT_EQ(doc.select_nodes("//rect").size(), 2u); // the sheet and the usable area
}

// Strokes a millimetre apart, as at each side of narrow gaps, numbered so that the labels of
// neighbours would meet on the line: they never lie on each other, and each stays on its stroke.
TEST(SheetPictureSvg, StrokeLabelsOfNarrowGapsLieClearOfEachOther) {
    SheetPicture picture;
    picture.Sheet = {120, 320};
    picture.Usable = {0, 0, 1200, 3200};
    picture.Copies.push_back({{100, 2000, 500, 500}, {100, 2000, 500, 500}, false, "1", 0});
    std::vector<Stroke> strokes;
    for (const Tenths y : {100, 110, 120, 130, 140, 150, 160, 170, 180}) {
        Stroke s;
        s.From = {100, y};
        s.To = {1000, y};
        strokes.push_back(s);
    }
    picture.Strokes = strokes;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(SheetPictureSvg(picture).c_str()));
    const pugi::xpath_node_set drawn = doc.select_nodes("//g[@class='stroke']");
    ASSERT_EQ(drawn.size(), strokes.size());
    struct Label {
        double x0, y0, x1, y1;
    };
    std::vector<Label> labels;
    for (std::size_t n = 0; n < drawn.size(); ++n) {
        const pugi::xml_node rect = drawn[n].node().child("rect");
        const double x = rect.attribute("x").as_double(), y = rect.attribute("y").as_double();
        const Label label{x, y, x + rect.attribute("width").as_double(),
                          y + rect.attribute("height").as_double()};
        // The picture is in mm, the strokes in tenths.
        const double line = static_cast<double>(strokes[n].From.Y) / 10;
        EXPECT_LT(label.y0, line) << n;
        EXPECT_GT(label.y1, line) << n;
        EXPECT_GE(label.x0, 10 - (label.x1 - label.x0) / 2) << n;
        EXPECT_LE(label.x1, 100 + (label.x1 - label.x0) / 2) << n;
        for (std::size_t m = 0; m < labels.size(); ++m)
            EXPECT_FALSE(label.x0 < labels[m].x1 && labels[m].x0 < label.x1 &&
                         label.y0 < labels[m].y1 && labels[m].y0 < label.y1)
                << "the labels of strokes " << m + 1 << " and " << n + 1;
        labels.push_back(label);
    }
}

// Holds functions, not plans, so planning runs inside a test, where an exception fails that test
// alone, and not while the program starts.
const std::pair<const char*, SheetPlan (*)()> Pictures[] = {
    {"a3-90x50", A3Defaults}, {"mixed-55x85", Mixed}, {"gaps-bleed", GapsAndBleed}};

TEST(PlanSvg, ValidSvg11ByTheW3cDtd) {
    const std::string dtd = VENDARO_SVG11_DTD;
    const std::string xmllint = VENDARO_XMLLINT;
    if (dtd.empty() || xmllint.empty())
        GTEST_SKIP() << "needs xmllint (Debian package libxml2-utils) and the SVG 1.1 DTD "
                        "(w3c-sgml-lib)";
    for (const auto& [name, make] : Pictures) {
        const auto path = Kept(std::string(name) + ".svg");
        Save(path, PlanSvg(make()));
        EXPECT_EQ(RunProgram({xmllint, "--noout", "--nonet", "--dtdvalid", dtd, path.string()}), 0)
            << path;
    }
    // And a block-by-block one.
    const auto path = Kept("blocks.svg");
    Save(path, PlanSvg(Planned({1000, 1000}, {0, 5, 7, 20, 0, 100})));
    EXPECT_EQ(RunProgram({xmllint, "--noout", "--nonet", "--dtdvalid", dtd, path.string()}), 0)
        << path;
}

TEST(PlanSvg, RendersToAPngOfTheSheetsSize) {
    const std::string rsvg = VENDARO_RSVG_CONVERT;
    if (rsvg.empty())
        GTEST_SKIP() << "needs rsvg-convert (Debian package librsvg2-bin)";
    for (const auto& [name, make] : Pictures) {
        const SheetPlan planned = make();
        const auto svg = Kept(std::string(name) + ".svg");
        const auto png = Kept(std::string(name) + ".png");
        Save(svg, PlanSvg(planned));
        // Without this, a picture left by an earlier run could pass for the new one.
        std::filesystem::remove(png);
        // 4 pixels a millimetre: about 100 dpi.
        ASSERT_EQ(RunProgram({rsvg, "--dpi-x", "101.6", "--dpi-y", "101.6", "-o", png.string(),
                              svg.string()}),
                  0);
        std::ifstream in(png, std::ios::binary);
        // A PNG opens with an 8 byte signature, then the header chunk's length and name, 4 bytes
        // each; the width follows at 16 and the height at 20.
        unsigned char header[24] = {};
        ASSERT_TRUE(in.read(reinterpret_cast<char*>(header), sizeof header)) << png;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(header) + 1, 3), "PNG");
        // PNG numbers have their high byte first: 0, 0, 4, 172 is 4 * 256 + 172 = 1196, or 299 mm
        // at 4 pixels each.
        const auto big = [&](int at) {
            return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) |
                   header[at + 3];
        };
        // The picture's size in millimetres (the sheet and a thin border), 4 pixels each.
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(svg.c_str()));
        EXPECT_NEAR(big(16), doc.child("svg").attribute("width").as_double() * 4, 1) << png;
        EXPECT_NEAR(big(20), doc.child("svg").attribute("height").as_double() * 4, 1) << png;
        // Strictly more than the sheet alone, so the border has to be there.
        EXPECT_GT(big(16), planned.Sheet.ShortSide * 4);
    }
}

} // namespace
