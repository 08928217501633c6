// The reader of the window layouts: what it refuses, with the message it gives, and what it
// reads from what it accepts. Each layout is the small window of TestLayout.h around the
// controls of the case; their first line is line 9 of the file.

#include "UiReader.h"

#include "TestLayout.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace vendaro;
using namespace vendaro::controltable;
using controltabletest::Layout;

// A control at the top of the window: its <widget> on one line, its geometry on the next, then
// `body`.
std::string Widget(std::string_view widgetClass, std::string_view name, std::string_view body) {
    return "  <widget class=\"" + std::string(widgetClass) + "\" name=\"" + std::string(name) +
           "\">\n"
           "   <property name=\"geometry\"><rect><x>1</x><y>2</y><width>30</width>"
           "<height>19</height></rect></property>\n" +
           std::string(body) + "  </widget>\n";
}

// A tab cycle of one control, on one line, to be passed as the second argument of Layout so that
// it lands after the window's closing tag. The name is not checked here, which lets a case name a
// control that does not exist.
std::string TabStops(std::string_view name) {
    return " <tabstops><tabstop>" + std::string(name) + "</tabstop></tabstops>\n";
}

// A label that sizes itself, with what `extra` adds.
std::string Label(std::string_view extra) {
    return Widget("QLabel", "Label1",
                  "   <property name=\"text\"><string>Ширина</string></property>\n"
                  "   <property name=\"textFormat\"><enum>Qt::PlainText</enum></property>\n"
                  "   <property name=\"autoSizeAnchor\" stdset=\"0\"><string>left</string>"
                  "</property>\n" +
                      std::string(extra));
}

std::string Edit(std::string_view body) {
    return Widget("QLineEdit", "edIn", body);
}

// Makes a case out of a good layout by changing one place in it. Only the first occurrence is
// replaced, so the searched text must be long enough to hit the right one: "<string>left</string>"
// finds the anchor of a label where a bare word might match something earlier.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    // A text that is not found marks the test as failed; otherwise a case could go on with an
    // unchanged layout and test nothing of its own.
    EXPECT_NE(at, std::string::npos) << from;
    // The expectation above does not stop the function, and replacing at npos would throw
    // std::out_of_range, so the text is then handed back as it came.
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// One colour group of a palette, named active, inactive or disabled by the cases, with the colour
// of its Window role. Red and green stay 255 and only blue varies: 255 gives white, 0 gives
// yellow. That is enough to make one state differ from the others.
std::string White(std::string_view group, int blue = 255) {
    return "<" + std::string(group) +
           "><colorrole role=\"Window\"><brush brushstyle=\"SolidPattern\"><color alpha=\"255\">"
           "<red>255</red><green>255</green><blue>" +
           std::to_string(blue) + "</blue></color></brush></colorrole></" + std::string(group) +
           ">";
}

std::string Panel(std::string_view palette, std::string_view extra = "") {
    return Widget("QFrame", "Panel1",
                  "   <property name=\"palette\"><palette>" + std::string(palette) +
                      "</palette></property>\n"
                      "   <property name=\"frameShape\"><enum>QFrame::Panel</enum></property>\n"
                      "   <property name=\"frameShadow\"><enum>QFrame::Sunken</enum></property>\n"
                      "   <property name=\"lineWidth\"><number>2</number></property>\n" +
                      std::string(extra));
}

// One row of the table below: a layout that must be refused and the whole message it must be
// refused with.
struct Refused {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits or underscores, as GoogleTest demands.
    const char* name;
    // Owned by the row, because the layouts are put together at run time; the other two members
    // only point to string literals.
    std::string layout;
    // Compared in full, including the file name and line in front, so a change to the wording or
    // to the line a fault is reported on shows up here.
    const char* message;
};

// GoogleTest finds this function by the type of its argument and uses it to print the parameter.
// Without it the row would be shown as raw bytes. It has to stay in the same namespace as Refused
// to be found.
void PrintTo(const Refused& row, std::ostream* out) {
    *out << row.name;
}

class RefusedLayout : public testing::TestWithParam<Refused> {};

// Runs once for each row of the table. Only LayoutError is caught: an exception of another type
// leaves the body, and GoogleTest then reports the test as failed.
TEST_P(RefusedLayout, StopsWithOneMessage) {
    try {
        // The window it returns is of no interest here, since a refused layout must not produce
        // one. The second argument is the name that the messages begin with.
        ReadLayout(GetParam().layout, "test.ui");
        // Reached only if nothing was thrown. Without this line a layout that is wrongly accepted
        // would pass the test in silence.
        ADD_FAILURE() << "read without a word:\n" << GetParam().layout;
    } catch (const LayoutError& error) {
        // Compares the characters, not the pointers, and prints the layout on failure so that the
        // reported line can be counted in it.
        EXPECT_STREQ(error.what(), GetParam().message) << GetParam().layout;
    }
}

// The tab stops for the cases with an input box. Without them such a box is refused for being
// outside the tab cycle, as the case OutOfTheTabCycle shows. It stands before the table, so that
// it is initialised before it within this file.
const std::string InTab = TabStops("edIn");

INSTANTIATE_TEST_SUITE_P(
    Reader, RefusedLayout,
    testing::Values(
        // What the table has no place for.
        Refused{
            "UnknownProperty",
            Layout(Edit("   <property name=\"placeholderText\"><string>мм</string></property>\n"),
                   InTab),
            "test.ui:11: widget \"edIn\", property \"placeholderText\": a property that the "
            "control table does not map"},
        Refused{"PropertyOfAnotherClass",
                Layout(Widget("QLabel", "Label1",
                              "   <property name=\"maxLength\"><number>5</number></property>\n")),
                "test.ui:11: widget \"Label1\", property \"maxLength\": not mapped for a QLabel"},
        Refused{"UnknownElement", Layout("  <layout class=\"QVBoxLayout\" name=\"box\"/>\n"),
                "test.ui:9: widget \"TTest\": element <layout> inside a QWidget is not mapped"},
        Refused{"UnknownElementOfTheFile", Layout("", "<customwidgets/>\n"),
                "test.ui:10: element <customwidgets> is not mapped"},
        Refused{"UnknownFontPart",
                Layout(Label("   <property name=\"font\"><font><italic>true</italic></font>"
                             "</property>\n")),
                "test.ui:14: widget \"Label1\", property \"font\": font part <italic> is not "
                "mapped; only <pointsize> and <bold> are"},
        Refused{"UnknownClass", Layout(Widget("QSpinBox", "sbIn", "")),
                "test.ui:9: widget \"sbIn\": a widget of class QSpinBox, which the control table "
                "does not map"},
        Refused{"ConnectionsMade", Layout("", "<connections><connection/></connections>\n"),
                "test.ui:10: a <connections> that is not empty is not mapped"},
        // Attributes that nothing reads.
        Refused{"AttributeOfAText",
                Layout(Widget("QPushButton", "bbOk",
                              "   <property name=\"text\"><string notr=\"true\">Ok</string>"
                              "</property>\n")),
                "test.ui:11: widget \"bbOk\", property \"text\": attribute notr=\"true\" of "
                "<string> is not mapped"},
        Refused{
            "AttributeOfAWidget",
            Replaced(Layout(Edit(""), InTab), "name=\"edIn\">", "name=\"edIn\" native=\"true\">"),
            "test.ui:9: widget \"edIn\": attribute native=\"true\" of <widget> is not mapped"},
        Refused{"StandardPropertyAsDynamic",
                Layout(Edit("   <property name=\"maxLength\" stdset=\"0\"><number>5</number>"
                            "</property>\n"),
                       InTab),
                "test.ui:11: widget \"edIn\", property \"maxLength\": stdset=\"0\" on a property "
                "of Qt's"},
        // Values that are no values, or that the Win32 window cannot show.
        Refused{"NotANumber",
                Layout(Edit("   <property name=\"maxLength\"><number>many</number></property>\n"),
                       InTab),
                "test.ui:11: widget \"edIn\", property \"maxLength\": \"many\" is not a whole "
                "number of 32 bits"},
        Refused{"NumberTooLarge",
                Layout(Edit("   <property name=\"maxLength\"><number>2147483648</number>"
                            "</property>\n"),
                       InTab),
                "test.ui:11: widget \"edIn\", property \"maxLength\": \"2147483648\" is not a "
                "whole number of 32 bits"},
        Refused{
            "NoLength",
            Layout(Edit("   <property name=\"maxLength\"><number>0</number></property>\n"), InTab),
            "test.ui:11: widget \"edIn\", property \"maxLength\": 0: an input box takes at "
            "least one character"},
        Refused{"NotABool",
                Layout(Edit("   <property name=\"boxedEdit\" stdset=\"0\"><bool>yes</bool>"
                            "</property>\n"),
                       InTab),
                "test.ui:11: widget \"edIn\", property \"boxedEdit\": \"yes\" is neither true "
                "nor false"},
        Refused{"NotAnAnchor",
                Layout(Replaced(Label(""), "<string>left</string>", "<string>top</string>")),
                "test.ui:13: widget \"Label1\", property \"autoSizeAnchor\": \"top\" is not an "
                "anchor: left, right or center"},
        Refused{"JustifiedText",
                Layout(Label("   <property name=\"alignment\"><set>Qt::AlignJustify|"
                             "Qt::AlignVCenter</set></property>\n")),
                "test.ui:14: widget \"Label1\", property \"alignment\": alignment "
                "\"Qt::AlignJustify\" is not mapped"},
        Refused{"RichText", Layout(Replaced(Label(""), "Qt::PlainText", "Qt::RichText")),
                "test.ui:12: widget \"Label1\", property \"textFormat\": \"Qt::RichText\": the "
                "Win32 labels show their text as it stands, so only Qt::PlainText is read"},
        Refused{"ColourOfOneStateOnly",
                Layout(Panel(White("active") + White("inactive", 0) + White("disabled"),
                             "   <property name=\"autoFillBackground\"><bool>true</bool>"
                             "</property>\n")),
                "test.ui:11: widget \"Panel1\", property \"palette\": the inactive colours "
                "differ from the active ones: the Win32 window paints a control in one colour "
                "in every state"},
        Refused{"ColourOfAnotherRole",
                Layout(Panel(Replaced(White("active"), "Window", "WindowText") + White("inactive") +
                             White("disabled"))),
                "test.ui:11: widget \"Panel1\", property \"palette\": colour role \"WindowText\" "
                "of a QFrame is not mapped; Window is"},
        Refused{"ColourNotPainted",
                Layout(Panel(White("active") + White("inactive") + White("disabled"))),
                "test.ui:11: widget \"Panel1\", property \"palette\": a panel colour that Qt "
                "paints only with autoFillBackground true, so the Win32 window would paint it "
                "alone"},
        Refused{"EditWithoutFocus",
                Layout(Edit("   <property name=\"focusPolicy\"><enum>Qt::NoFocus</enum>"
                            "</property>\n")),
                "test.ui:11: widget \"edIn\", property \"focusPolicy\": Qt::NoFocus: a QLineEdit "
                "takes the focus when clicked in the Win32 window; Qt::ClickFocus, "
                "Qt::StrongFocus or Qt::WheelFocus are read"},
        Refused{"SmallGlyphs",
                Layout(Widget("QPushButton", "bbOk",
                              "   <property name=\"iconSize\"><size><width>16</width><height>16"
                              "</height></size></property>\n")),
                "test.ui:11: widget \"bbOk\", property \"iconSize\": 16 x 16: the Win32 window "
                "draws glyphs of 32 x 32, so only that is read"},
        Refused{"ResizableWindow",
                Replaced(Layout(""), "maximumSize\"><size><width>200",
                         "maximumSize\"><size><width>300"),
                "test.ui:7: widget \"TTest\", property \"maximumSize\": 300 x 100; the Win32 "
                "window has a fixed size, so it must be the geometry's 200 x 100"},
        Refused{
            "ListPickingNoEntry",
            Layout(Widget("QComboBox", "cbIn",
                          "   <item><property name=\"text\"><string>A3</string></property>"
                          "</item>\n"
                          "   <property name=\"currentIndex\"><number>1</number></property>\n"),
                   TabStops("cbIn")),
            "test.ui:12: widget \"cbIn\", property \"currentIndex\": 1 picks no entry of the 1"},
        // What Qt and the Win32 window would show differently as it stands.
        Refused{"LabelWithoutPlainText",
                Layout(Widget("QLabel", "Label1",
                              "   <property name=\"autoSizeAnchor\" stdset=\"0\"><string>left"
                              "</string></property>\n")),
                "test.ui:9: widget \"Label1\", property \"textFormat\": not set; the Win32 "
                "labels show their text as it stands, never as rich text, so it must be "
                "Qt::PlainText"},
        Refused{"TextOfAPicture",
                Layout(Widget("QLabel", "Label1",
                              "   <property name=\"text\"><string>Ширина</string></property>\n")),
                "test.ui:11: widget \"Label1\", property \"text\": a label with a text sizes "
                "itself to it in the Win32 window (autoSizeAnchor left, right or center)"},
        Refused{"PictureInTheMiddle",
                Layout(Widget("QLabel", "Image1",
                              "   <property name=\"alignment\"><set>Qt::AlignCenter</set>"
                              "</property>\n")),
                "test.ui:11: widget \"Image1\", property \"alignment\": the Win32 window draws "
                "a picture from its top-left corner, so the alignment must be "
                "Qt::AlignLeft|Qt::AlignTop"},
        Refused{"ButtonThatEnterMisses", Layout(Widget("QPushButton", "bbOk", "")),
                "test.ui:9: widget \"bbOk\", property \"autoDefault\": not set; Enter clicks the "
                "focused button in the Win32 window, so it must be true"},
        Refused{"ControlInALabel",
                Layout(Replaced(Label(""), "  </widget>\n",
                                "   <widget class=\"QLabel\" name=\"Label2\"/>\n  </widget>\n")),
                "test.ui:14: widget \"Label2\": a control inside a QLabel; only the window, a "
                "QFrame or a QGroupBox holds controls"},
        Refused{"TwoOfOneName", Layout(Edit("") + Edit(""), InTab),
                "test.ui:12: widget \"edIn\": a second widget of that name"},
        Refused{"OutOfTheTabCycle", Layout(Edit("")),
                "test.ui:9: widget \"edIn\": takes the focus by Tab but is not among the "
                "<tabstops>, which are the Win32 window's Tab cycle"},
        Refused{"TabStopsTwice", Layout(Edit(""), TabStops("edIn") + " <tabstops/>\n"),
                "test.ui:14: <tabstops> twice"},
        Refused{"TabStopNamingNoControl", Layout("", TabStops("edNone")),
                "test.ui:10: widget \"edNone\": a tab stop that names no control"},
        Refused{"NotWellFormed", Layout("  <widget class=\"QLabel\" name=\"Image1\">\n"),
                "test.ui:11: not well-formed XML: Start-end tags mismatch"},
        // The layout's intent where the window grows.
        Refused{"CaptionThatMovesItsLeftEdge",
                Layout(Label("   <property name=\"captionColumn\" stdset=\"0\">"
                             "<string>caption</string></property>\n")),
                "test.ui:14: widget \"Label1\", property \"captionColumn\": a caption of a "
                "caption column is a label that keeps its right edge (autoSizeAnchor right)"},
        Refused{"NoPartOfAColumn",
                Layout(Label("   <property name=\"captionColumn\" stdset=\"0\">"
                             "<string>header</string></property>\n")),
                "test.ui:14: widget \"Label1\", property \"captionColumn\": \"header\" is no "
                "part of a caption column: caption or value"},
        Refused{"EndsWithALabel",
                Layout(Label("") + Edit("   <property name=\"endsWithContainer\" stdset=\"0\">"
                                        "<string>Label1</string></property>\n"),
                       InTab),
                "test.ui:17: widget \"edIn\", property \"endsWithContainer\": \"Label1\" is no "
                "container beside it that keeps its own width: a QFrame or QGroupBox of the same "
                "parent, not spanning it"},
        Refused{"LabelThatEndsWithAContainer",
                Layout(Label("   <property name=\"endsWithContainer\" stdset=\"0\">"
                             "<string>Box</string></property>\n")),
                "test.ui:14: widget \"Label1\", property \"endsWithContainer\": not mapped for a "
                "QLabel"},
        Refused{"SpanningAndCentred",
                Layout(Widget("QPushButton", "bbOk",
                              "   <property name=\"autoDefault\"><bool>true</bool></property>\n"
                              "   <property name=\"spansParent\" stdset=\"0\"><bool>true</bool>"
                              "</property>\n"
                              "   <property name=\"centredInParent\" stdset=\"0\"><bool>true"
                              "</bool></property>\n")),
                "test.ui:12: widget \"bbOk\", property \"spansParent\": a control that spans its "
                "parent grows with it, so it neither moves with a caption column, nor keeps to a "
                "container, nor is centred"},
        Refused{"IntentAsAPropertyOfQts",
                Layout(Widget("QGroupBox", "Box",
                              "   <property name=\"spansParent\"><bool>true</bool></property>\n")),
                "test.ui:11: widget \"Box\", property \"spansParent\": a property of the "
                "program's own, which Qt knows only with stdset=\"0\""},
        Refused{"ClassOfAnotherName", Replaced(Layout(""), "<class>TTest", "<class>TOther"),
                "test.ui:3: the <class> must be the window's name \"TTest\": Qt names the "
                "window's class after it, the control table the window"}),
    [](const testing::TestParamInfo<Refused>& row) { return std::string(row.param.name); });

// Everything of a layout that reaches the table, with Qt's values where the file sets none.
TEST(Reader, ReadsWhatQtShows) {
    // The layout is built so that a wrong source of a value shows. The font is set in parts on
    // three levels: size 9 on the window, bold on the box, size 7 on the label. The label lies
    // inside the box, which tests parents and nesting. The tab stops name cbIn before edIn, the
    // reverse of their order in the file. The button takes the focus by click only, so it may be
    // missing from the tab stops.
    const std::string file = Layout(
        R"(  <property name="font"><font><pointsize>9</pointsize></font></property>
  <widget class="QGroupBox" name="GroupBox1">
   <property name="geometry"><rect><x>10</x><y>20</y><width>150</width><height>60</height></rect></property>
   <property name="title"><string> </string></property>
   <property name="font"><font><bold>true</bold></font></property>
   <widget class="QLabel" name="Label1">
    <property name="geometry"><rect><x>5</x><y>6</y><width>40</width><height>13</height></rect></property>
    <property name="text"><string>A &amp; B &#1060;<![CDATA[ <c> ]]></string></property>
    <property name="font"><font><pointsize>7</pointsize></font></property>
    <property name="textFormat"><enum>Qt::PlainText</enum></property>
    <property name="autoSizeAnchor" stdset="0"><string>right</string></property>
    <property name="alignment"><set>Qt::AlignTrailing|Qt::AlignBottom</set></property>
   </widget>
  </widget>
)" + Edit("   <property name=\"accessibleName\"><string>ширина, мм</string></property>\n") +
            Widget("QComboBox", "cbIn",
                   "   <property name=\"frame\"><bool>false</bool></property>\n"
                   "   <item><property name=\"text\"><string>A3</string></property></item>\n"
                   "   <item><property name=\"text\"><string>A4</string></property></item>\n") +
            Widget("QPushButton", "bbOk",
                   "   <property name=\"autoDefault\"><bool>true</bool></property>\n"
                   "   <property name=\"default\"><bool>true</bool></property>\n"
                   "   <property name=\"focusPolicy\"><enum>Qt::ClickFocus</enum></property>\n"),
        " <tabstops><tabstop>cbIn</tabstop><tabstop>edIn</tabstop></tabstops>\n");
    // Nothing is caught here, so a layout that is refused after all fails the test with the
    // reader's exception.
    const Window window = ReadLayout(file, "test.ui");

    EXPECT_EQ(window.Name, "TTest");
    EXPECT_EQ(window.Caption, "Test");
    // The size comes from the window's geometry, which the minimum and maximum sizes in
    // TestLayout.h repeat because a window that can be resized is refused.
    EXPECT_EQ(window.ClientWidth, 200);
    EXPECT_EQ(window.ClientHeight, 100);
    // Stops the test if the count is wrong, since the indexes below would otherwise reach past the
    // end. The controls are expected in the order of the file, a container right before what it
    // holds: box, label, input box, list, button.
    ASSERT_EQ(window.Controls.size(), 5U);

    const Control& box = window.Controls[0];
    EXPECT_EQ(box.Name, "GroupBox1");
    // The parent of a control at the top is the window itself, under its own name and not an empty
    // one.
    EXPECT_EQ(box.Parent, "TTest");
    EXPECT_EQ(box.Text, " ") << "a caption of one space is a caption";
    EXPECT_TRUE(box.Bold);
    EXPECT_EQ(box.PointSize, 9) << "the window's size, which the box does not change";
    // The file sets no policy for the box, and it is not among the tab stops either.
    EXPECT_EQ(box.FocusPolicy, FocusPolicy::NoFocus);

    const Control& label = window.Controls[1];
    EXPECT_EQ(label.Parent, "GroupBox1");
    // The position stays relative to the parent: the box lies at 10, 20 and the label at 5, 6
    // within it, and 5, 6 is what is read, not 15, 26. The extra parentheses keep the macro from
    // taking the commas inside the braces as separators of its arguments.
    EXPECT_EQ((std::array{label.Left, label.Top, label.Width, label.Height}),
              (std::array{5, 6, 40, 13}));
    // The text is put together from three kinds of XML content: an entity for the ampersand, a
    // character reference and a CDATA section whose angle brackets and spaces must survive.
    // Reference 1060 is U+0424, which is D0 A4 in UTF-8.
    EXPECT_EQ(label.Text, "A & B \xD0\xA4 <c> ");
    EXPECT_TRUE(label.Bold) << "the box's bold, which the label does not change";
    // The label's own font sets only the size, and that must not reset the bold it takes over from
    // the box: the parts of a font are inherited one by one.
    EXPECT_EQ(label.PointSize, 7);
    EXPECT_EQ(label.SizeAnchor, AutoSizeAnchor::Right);
    // The file says AlignTrailing, which in Qt is another name for AlignRight.
    EXPECT_EQ(label.AlignHorizontal, HorizontalAlignment::Right);
    EXPECT_EQ(label.AlignVertical, VerticalAlignment::Bottom);

    const Control& edit = window.Controls[2];
    EXPECT_EQ(edit.MaxLength, 32767) << "Qt's";
    EXPECT_EQ(edit.FocusPolicy, FocusPolicy::StrongFocus) << "Qt's";
    EXPECT_EQ(edit.AccessibleName, "ширина, мм");
    // The place in the tab stops counted from 0, not the place in the file: edIn comes before cbIn
    // among the controls but second in the tab cycle.
    EXPECT_EQ(edit.TabOrder, 1);
    // The frame property is not set, and Qt draws a frame then. The list below sets it to false
    // and is flat.
    EXPECT_FALSE(edit.Flat);
    // No palette in the file means no colour at all, which is different from a colour that happens
    // to be black.
    EXPECT_FALSE(edit.Background);

    const Control& list = window.Controls[3];
    EXPECT_EQ(list.Items, (std::vector<std::string>{"A3", "A4"}));
    // The file sets no currentIndex. An index must pick an existing entry: the case
    // ListPickingNoEntry refuses 1 for a list of one.
    EXPECT_EQ(list.CurrentIndex, 0) << "Qt shows the first entry";
    EXPECT_EQ(list.FocusPolicy, FocusPolicy::WheelFocus) << "Qt's";
    EXPECT_EQ(list.TabOrder, 0);
    EXPECT_TRUE(list.Flat);

    const Control& button = window.Controls[4];
    EXPECT_TRUE(button.Default);
    EXPECT_EQ(button.FocusPolicy, FocusPolicy::ClickFocus);
    // Marks a control outside the tab cycle, so that it cannot be confused with 0, the first stop.
    EXPECT_EQ(button.TabOrder, -1) << "a click gives it the focus, Tab does not";
}

// Checks the properties of the program's own, which say how a control behaves when the window
// grows, both where they are set and where they are left out. The combinations are ones the reader
// accepts: a control that spans its parent has no other intent, while the button both ends with a
// container and is centred.
TEST(Reader, ReadsTheLayoutsIntent) {
    // Writes one such property on a line of its own. The stdset="0" is required, since the reader
    // refuses these properties without it.
    const auto intent = [](std::string_view name, std::string_view value) {
        // The value picks the element: "true" is written as a bool, anything else as a string. So
        // "caption" gives a string element, and "false" would give one too, which makes the helper
        // unfit for writing a false value.
        const bool truth = value == "true";
        return "   <property name=\"" + std::string(name) + "\" stdset=\"0\"><" +
               (truth ? "bool" : "string") + ">" + std::string(value) + "</" +
               (truth ? "bool" : "string") + "></property>\n";
    };
    // A caption has to keep its right edge, and Label anchors to the left, so the anchor is
    // changed or the layout would be refused.
    const std::string caption = Replaced(Label(intent("captionColumn", "caption")),
                                         "<string>left</string>", "<string>right</string>");
    // Side is there for endsWithContainer, which needs a group box or frame of the same parent
    // that does not span it; Box spans the window and would not do. The input box is renamed to
    // edValue, so the tab stops are written out here instead of using InTab, and the button is
    // listed because it takes the focus by Tab as well.
    const std::string file = Layout(
        Widget("QGroupBox", "Box", intent("spansParent", "true")) + caption +
            Replaced(Edit(intent("captionColumn", "value")), "\"edIn\"", "\"edValue\"") +
            Widget("QGroupBox", "Side", "") +
            Widget("QPushButton", "bbOk",
                   "   <property name=\"autoDefault\"><bool>true</bool></property>\n" +
                       intent("endsWithContainer", "Side") + intent("centredInParent", "true")),
        " <tabstops><tabstop>edValue</tabstop><tabstop>bbOk</tabstop></tabstops>\n");
    const Window window = ReadLayout(file, "test.ui");
    // The five controls are, in the order of the file, Box, Label1, edValue, Side and bbOk; the
    // indexes below rely on it.
    ASSERT_EQ(window.Controls.size(), 5U);
    EXPECT_TRUE(window.Controls[0].SpansParent);
    EXPECT_EQ(window.Controls[1].Column, CaptionColumn::Caption);
    EXPECT_EQ(window.Controls[2].Column, CaptionColumn::Value);
    // Side sets none of these properties, so this line and the next check the values a control
    // gets by default.
    EXPECT_FALSE(window.Controls[3].SpansParent);
    EXPECT_EQ(window.Controls[3].Column, CaptionColumn::None);
    const Control& button = window.Controls[4];
    // The container is kept by name, as the file gives it.
    EXPECT_EQ(button.EndsWith, "Side");
    EXPECT_TRUE(button.Centred);
    EXPECT_FALSE(button.SpansParent);
}

TEST(Reader, ReadsAPanelsColour) {
    // All three states get the same colour and autoFillBackground is true, because the reader
    // refuses a panel colour that differs between states or that Qt would not paint. A frame takes
    // no focus here, so no tab stops are needed.
    const Window window = ReadLayout(
        Layout(Panel(White("active", 200) + White("inactive", 200) + White("disabled", 200),
                     "   <property name=\"autoFillBackground\"><bool>true</bool></property>\n")),
        "test.ui");
    ASSERT_EQ(window.Controls.size(), 1U);
    // Blue is 200 and the others 255, so that a blue value mixed up with red or green would be
    // noticed, which plain white would hide.
    EXPECT_EQ(window.Controls[0].Background, (Rgb{255, 255, 200}));
}

// A carriage return before each line feed must neither move the reported lines nor make a good
// layout unreadable.
TEST(Reader, ReadsALayoutWrittenWithWindowsLineEnds) {
    std::string file = Layout("", TabStops("edNone"));
    std::string crlf;
    for (const char c : file)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    try {
        ReadLayout(crlf, "test.ui");
        ADD_FAILURE() << "a tab stop of no control was read";
    } catch (const LayoutError& error) {
        // The same message as the case TabStopNamingNoControl gives for plain line feeds.
        EXPECT_STREQ(error.what(),
                     "test.ui:10: widget \"edNone\": a tab stop that names no control");
    }
    // The same file without its tab stops is a good window with no controls and must be read. The
    // searched text ends in a carriage return and line feed, so it is found only if the loop above
    // did convert the line ends; if not, Replaced reports it and the unchanged layout is refused
    // again.
    EXPECT_NO_THROW(ReadLayout(
        Replaced(crlf, " <tabstops><tabstop>edNone</tabstop></tabstops>\r\n", ""), "test.ui"));
}

} // namespace
