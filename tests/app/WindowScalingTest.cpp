#include "WindowScaling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

using namespace vendaro;
using namespace vendaro::app;

// The texts the windows show after their creation steps, as wide as a face makes them:
// `widen` times the layout's width for a stored text (1 for the layout's own face), and
// the given widths for the texts set at run time.
std::vector<TextExtent> Extents(const WindowSpec& window, int textHeight, double widen,
                                const std::map<std::string, int>& runTime = {}) {
    std::vector<TextExtent> extents;
    for (const ControlSpec& control : window.Controls) {
        TextExtent extent{0, textHeight};
        if (const auto found = runTime.find(std::string(control.Name)); found != runTime.end())
            extent.Width = found->second;
        else if (!control.Text.empty())
            extent.Width = static_cast<int>(
                std::lround(ScaledToTextHeight(control.Bounds.Width, textHeight) * widen));
        extents.push_back(extent);
    }
    return extents;
}

const std::map<std::string, int> MainResults = {{"lbOutFormat", 70},
                                                {"lbOutNumForPrtret", 41},
                                                {"lbOutNumForLndscpe", 41},
                                                {"lbOutMakedPages", 55},
                                                {"lbOutOstatok", 35}};
const std::map<std::string, int> AboutValues = {
    {"lbPrgName", 40}, {"lbPrgVersion", 15}, {"lbPrgAutor", 68}, {"lbPrgContact", 105}};

Rect ClientOf(const WindowSpec& window, const ScaledWindow& scaled, std::string_view name,
              int inset) {
    if (name == window.Name)
        return {0, 0, scaled.ClientWidth, scaled.ClientHeight};
    const Rect& outer = scaled.BoundsOf(window, name);
    return {0, 0, outer.Width - 2 * inset, outer.Height - 2 * inset};
}

TEST(WindowScaling, TheLayoutsOwnFaceAt96DpiChangesNothing) {
    for (const WindowSpec* window : {&TfmMainLayout, &TAboutBoxLayout}) {
        const ScaledWindow scaled = ScaleWindow(*window, 13, Extents(*window, 13, 1.0));
        EXPECT_EQ(scaled.ClientWidth, window->ClientWidth);
        EXPECT_EQ(scaled.ClientHeight, window->ClientHeight);
        for (std::size_t i = 0; i < window->Controls.size(); ++i) {
            const ControlSpec& control = window->Controls[i];
            if (control.Text.empty() && control.Anchor != AutoSizeAnchor::None)
                continue; // a value label: as wide as its text
            EXPECT_EQ(scaled.Bounds[i], control.Bounds) << control.Name;
        }
    }
}

TEST(WindowScaling, DoubleTextHeightDoublesEverythingButTheFramesOverhang) {
    const ScaledWindow about =
        ScaleWindow(TAboutBoxLayout, 26, Extents(TAboutBoxLayout, 26, 1.0, AboutValues));
    EXPECT_EQ(about.ClientWidth, 416);
    EXPECT_EQ(about.ClientHeight, 380);
    EXPECT_EQ(about.BoundsOf(TAboutBoxLayout, "GroupBox1"), (Rect{0, 160, 417, 146}));
    EXPECT_EQ(about.BoundsOf(TAboutBoxLayout, "Button1"), (Rect{132, 320, 150, 50}));
    EXPECT_EQ(about.BoundsOf(TAboutBoxLayout, "Label3"), (Rect{16, 16, 146, 26}));
    const ScaledWindow main =
        ScaleWindow(TfmMainLayout, 26, Extents(TfmMainLayout, 26, 1.0, MainResults));
    EXPECT_EQ(main.ClientWidth, 1278);
    EXPECT_EQ(main.BoundsOf(TfmMainLayout, "edInTiraj"), (Rect{272, 24, 242, 42}));
    EXPECT_EQ(main.BoundsOf(TfmMainLayout, "Label5"), (Rect{34, 144, 228, 26}));
}

struct ScaleCase {
    const char* name;
    int textHeight; // of the face at that resolution
    double widen;   // its widths against the layout's face, scaled
    int insetOfPanel;
};

class AtEveryScale : public ::testing::TestWithParam<ScaleCase> {};

// Whatever the face: every control inside its parent's client area (the About window's
// frame one pixel past it), labels as wide as their texts, captions ending together and
// values starting together, and the margins of the layout kept.
TEST_P(AtEveryScale, EverythingInsideItsParentAndTheColumnsAligned) {
    const ScaleCase& c = GetParam();
    for (const WindowSpec* window : {&TfmMainLayout, &TAboutBoxLayout}) {
        SCOPED_TRACE(std::string(window->Name));
        const bool main = window == &TfmMainLayout;
        const std::vector<TextExtent> extents =
            Extents(*window, c.textHeight, c.widen, main ? MainResults : AboutValues);
        std::vector<int> insets(window->Controls.size(), 0);
        for (std::size_t i = 0; i < insets.size(); ++i)
            if (window->Controls[i].Class == vendaro::app::ControlClass::Frame)
                insets[i] = c.insetOfPanel;
        const ScaledWindow scaled = ScaleWindow(*window, c.textHeight, extents, insets);
        EXPECT_GE(scaled.ClientWidth, ScaledToTextHeight(window->ClientWidth, c.textHeight));
        EXPECT_EQ(scaled.ClientHeight, ScaledToTextHeight(window->ClientHeight, c.textHeight));

        std::map<std::string, int> captionRight;
        std::map<std::string, int> valueLeft;
        for (std::size_t i = 0; i < window->Controls.size(); ++i) {
            const ControlSpec& control = window->Controls[i];
            SCOPED_TRACE(std::string(control.Name));
            const Rect& shown = scaled.Bounds[i];
            const ControlSpec* parentSpec = FindControl(*window, control.Parent);
            const int inset = parentSpec && parentSpec->Class == vendaro::app::ControlClass::Frame
                                  ? c.insetOfPanel
                                  : 0;
            const Rect parent = ClientOf(*window, scaled, control.Parent, inset);
            EXPECT_GE(shown.Left, 0);
            EXPECT_LE(shown.Right(), parent.Width + (control.Name == "GroupBox1" && !main));
            EXPECT_LE(shown.Top + shown.Height, parent.Height);
            if (control.Anchor != AutoSizeAnchor::None) {
                EXPECT_EQ(shown.Width, extents[i].Width);
            }
            if (control.Anchor == AutoSizeAnchor::Right && control.Name != "Label12" &&
                control.Name != "Label1") {
                captionRight.emplace(std::string(control.Parent), shown.Right());
                EXPECT_EQ(shown.Right(), captionRight[std::string(control.Parent)]);
            }
            if (control.Anchor == AutoSizeAnchor::Left) {
                valueLeft.emplace(std::string(control.Parent), shown.Left);
                EXPECT_EQ(shown.Left, valueLeft[std::string(control.Parent)]);
            }
        }
        // The captions end where they did against the values, 5 (7) layout pixels before.
        for (const auto& [parent, right] : captionRight)
            EXPECT_EQ(valueLeft[parent] - right,
                      ScaledToTextHeight(main ? 136 : 88, c.textHeight) -
                          ScaledToTextHeight(main ? 131 : 81, c.textHeight));
        if (main) {
            // The buttons under the group box span it however it grew.
            const Rect& box = scaled.BoundsOf(*window, "GroupBox1");
            for (const char* left : {"bbCalc", "bbAbout"})
                EXPECT_EQ(scaled.BoundsOf(*window, left).Left, box.Left) << left;
            for (const char* right : {"bbReset", "bbExit"})
                EXPECT_EQ(scaled.BoundsOf(*window, right).Right(), box.Right()) << right;
        } else {
            // The Ok button and the three lines stay centred; the frame spans the window.
            const Rect& ok = scaled.BoundsOf(*window, "Button1");
            EXPECT_LE(std::abs(2 * ok.Left + ok.Width - scaled.ClientWidth), 2);
            const Rect& frame = scaled.BoundsOf(*window, "GroupBox1");
            EXPECT_EQ(frame.Width, scaled.ClientWidth + 1);
            for (const char* line : {"Label4", "Label5", "Label7"}) {
                const Rect& r = scaled.BoundsOf(*window, line);
                EXPECT_LE(std::abs(2 * r.Left + r.Width - frame.Width), 2) << line;
            }
            // The contact line keeps the layout's margin to the window's edge.
            EXPECT_LE(scaled.BoundsOf(*window, "lbPrgContact").Right() +
                          ScaledToTextHeight(8, c.textHeight),
                      scaled.ClientWidth);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faces, AtEveryScale,
    ::testing::Values(ScaleCase{"MsSansSerif96", 13, 1.0, 2}, ScaleCase{"Tahoma96", 13, 1.08, 2},
                      ScaleCase{"Tahoma120", 16, 1.05, 2}, ScaleCase{"Tahoma144", 19, 1.1, 2},
                      ScaleCase{"Tahoma168", 23, 1.0, 3}, ScaleCase{"Tahoma192", 25, 1.12, 4},
                      ScaleCase{"MuchWider192", 26, 1.35, 4}, ScaleCase{"Qt", 13, 1.2, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(WindowScaling, AWideCaptionMovesItsColumnsAndGrowsTheBoxAndTheWindow) {
    // "Всего для ландшафта:" 40 pixels wider than its layout at 192 dpi.
    std::vector<TextExtent> extents = Extents(TfmMainLayout, 26, 1.0, MainResults);
    const std::size_t label5 = 16;
    ASSERT_EQ(TfmMainLayout.Controls[label5].Name, "Label5");
    extents[label5].Width += 40;
    const ScaledWindow scaled = ScaleWindow(TfmMainLayout, 26, extents);
    // The margin of the box is its narrowest: 8 layout pixels right of the print-run box.
    const Rect& caption = scaled.BoundsOf(TfmMainLayout, "Label5");
    EXPECT_EQ(caption.Left, 16);
    const int shift = 16 - (34 - 40);
    EXPECT_EQ(caption.Right(), 262 + shift);
    EXPECT_EQ(scaled.BoundsOf(TfmMainLayout, "edInTiraj").Left, 272 + shift);
    EXPECT_EQ(scaled.BoundsOf(TfmMainLayout, "lbOutOstatok").Left, 272 + shift);
    EXPECT_EQ(scaled.BoundsOf(TfmMainLayout, "GroupBox1").Width, 530 + shift);
    EXPECT_EQ(scaled.ClientWidth, 1278 + shift);
    // What does not share a row with a caption stays: the banner, and the buttons where
    // they start; those that end with the box still do, wider by as much.
    EXPECT_EQ(scaled.BoundsOf(TfmMainLayout, "bbCalc"), (Rect{736, 368, 258, 82}));
    EXPECT_EQ(scaled.BoundsOf(TfmMainLayout, "bbReset"), (Rect{1008, 368, 258 + shift, 82}));
    EXPECT_EQ(scaled.BoundsOf(TfmMainLayout, "bbExit"), (Rect{1008, 464, 258 + shift, 82}));
    EXPECT_EQ(scaled.BoundsOf(TfmMainLayout, "Image2"), (Rect{734, 10, 530, 86}));
}

TEST(WindowScaling, ALongLineGrowsTheAboutWindowWithItsFrameAndKeepsOkCentred) {
    std::map<std::string, int> values = AboutValues;
    values["lbPrgContact"] = 200; // ends at 288 of a window of 208
    const ScaledWindow scaled =
        ScaleWindow(TAboutBoxLayout, 13, Extents(TAboutBoxLayout, 13, 1.0, values));
    EXPECT_EQ(scaled.ClientWidth, 296); // 88 + 200 and the margin of 8 on its right
    EXPECT_EQ(scaled.BoundsOf(TAboutBoxLayout, "GroupBox1").Width, 297);
    EXPECT_EQ(scaled.BoundsOf(TAboutBoxLayout, "Button1").Left, 66 + 44);
    EXPECT_EQ(scaled.BoundsOf(TAboutBoxLayout, "Label4").Left, 9 + 44);
    EXPECT_EQ(scaled.BoundsOf(TAboutBoxLayout, "Label3").Left, 8); // the captions stay

    // A purpose line too wide for the frame widens frame and window, 9 and 8 pixels beside.
    std::vector<TextExtent> extents = Extents(TAboutBoxLayout, 13, 1.0, AboutValues);
    extents[10].Width = 230;
    ASSERT_EQ(TAboutBoxLayout.Controls[10].Name, "Label4");
    const ScaledWindow wide = ScaleWindow(TAboutBoxLayout, 13, extents);
    EXPECT_EQ(wide.BoundsOf(TAboutBoxLayout, "GroupBox1").Width, 230 + 2 * 8);
    EXPECT_EQ(wide.ClientWidth, 230 + 2 * 8 - 1);
    EXPECT_EQ(wide.BoundsOf(TAboutBoxLayout, "Label4").Left, 8);
}

// Intent is what the layout declares, not what its geometry suggests: of two buttons that
// end where the grown box ends, only the one that says so keeps to it.
TEST(WindowScaling, OnlyADeclaredControlKeepsToItsContainer) {
    const auto control = [](std::string_view name, ControlClass kind, std::string_view parent,
                            Rect bounds) {
        ControlSpec made;
        made.Name = name;
        made.Class = kind;
        made.Parent = parent;
        made.Bounds = bounds;
        return made;
    };
    std::vector<ControlSpec> controls = {
        control("Box", ControlClass::GroupBox, "TTest", {8, 8, 100, 40}),
        control("Label1", ControlClass::Label, "Box", {8, 16, 60, 13}),
        control("bbKept", ControlClass::PushButton, "TTest", {58, 56, 50, 25}),
        control("bbLeft", ControlClass::PushButton, "TTest", {58, 88, 50, 25})};
    controls[1].Anchor = AutoSizeAnchor::Left;
    controls[2].EndsWith = "Box";
    const WindowSpec window{"TTest", "", 116, 121, controls};
    const std::vector<TextExtent> extents = {{}, {150, 13}, {}, {}};
    const ScaledWindow scaled = ScaleWindow(window, 13, extents);
    const Rect& box = scaled.BoundsOf(window, "Box");
    ASSERT_EQ(box.Width, 8 + 150 + 8) << "the box grows to hold the label and its margin";
    EXPECT_EQ(scaled.BoundsOf(window, "bbKept"), (Rect{58, 56, box.Right() - 58, 25}));
    EXPECT_EQ(scaled.BoundsOf(window, "bbLeft"), (Rect{58, 88, 50, 25}));
}

TEST(WindowScaling, GlyphsAndPictures) {
    EXPECT_EQ(GlyphSide(96), 32);
    EXPECT_EQ(GlyphSide(120), 40);
    EXPECT_EQ(GlyphSide(144), 48);
    EXPECT_EQ(GlyphSide(168), 56);
    EXPECT_EQ(GlyphSide(192), 64);
    EXPECT_EQ(ImageFor(290, 210, 290, 210), ImageFile::OneX);
    EXPECT_EQ(ImageFor(290, 210, 357, 258), ImageFile::TwoX);
    EXPECT_EQ(ImageFor(32, 32, 40, 40), ImageFile::TwoX);
}

} // namespace
