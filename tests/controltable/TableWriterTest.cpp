// The C++ the generator writes: texts that survive any source character set, and a window
// without controls. (That the tables compile and hold the layouts' values, the build and the
// other tests show.)

#include "TableWriter.h"

#include <gtest/gtest.h>

namespace {

using namespace vendaro;
using namespace vendaro::controltable;

TEST(Writer, WritesEveryByteOfATextSafely) {
    Window window;
    window.Name = "TTest";
    window.Caption = "О \"x\" \\ ?";
    window.ClientWidth = 10;
    window.ClientHeight = 20;
    Control label;
    label.Name = "Label1";
    label.Class = ControlClass::Label;
    label.Parent = "TTest";
    label.Text = "\xD0\xA4"
                 "1\t";
    window.Controls.push_back(label);
    const std::string table = WriteTable(window, "test.ui");
    // Octal escapes end after three digits: the "1" after the letter stays a "1".
    EXPECT_NE(table.find(".Text = \"\\320\\2441\\011\","), std::string::npos) << table;
    // Quotes and backslashes too, so that no text can end the literal or escape from it.
    EXPECT_NE(
        table.find("const WindowSpec TTestLayout{\"TTest\", \"\\320\\236 \\042x\\042 \\134 ?\", "
                   "10, 20, Controls};"),
        std::string::npos)
        << table;
    EXPECT_NE(table.find("// Generated from test.ui"), std::string::npos);
}

TEST(Writer, WritesAListsEntriesBesideTheTable) {
    Window window;
    window.Name = "TTest";
    Control list;
    list.Name = "cbIn";
    list.Class = ControlClass::ComboBox;
    list.Items = {"A3", "A4"};
    list.CurrentIndex = 1;
    window.Controls.push_back(list);
    const std::string table = WriteTable(window, "test.ui");
    EXPECT_NE(table.find("constexpr std::string_view cbInItems[] = {\"A3\", \"A4\"};"),
              std::string::npos)
        << table;
    EXPECT_NE(table.find(".Items = cbInItems,"), std::string::npos) << table;
    EXPECT_NE(table.find(".CurrentIndex = 1}"), std::string::npos) << table;
}

TEST(Writer, WritesTheSchemasValuesAndTheIntent) {
    Window window;
    window.Name = "TTest";
    Control button;
    button.Name = "bbOk";
    button.Class = ControlClass::PushButton;
    button.FocusPolicy = FocusPolicy::StrongFocus;
    button.Column = CaptionColumn::Value;
    button.EndsWith = "Box";
    button.Centred = true;
    window.Controls.push_back(button);
    const std::string table = WriteTable(window, "test.ui");
    const auto value = [](std::string_view type, auto e) {
        return std::string(type) + "{" + std::to_string(static_cast<int>(e)) + "}";
    };
    for (const std::string& field :
         {".Class = " + value("ControlClass", ControlClass::PushButton) + ",",
          ".Focus = " + value("FocusPolicy", FocusPolicy::StrongFocus) + ",",
          ".Column = " + value("CaptionColumn", CaptionColumn::Value) + ",",
          std::string(".EndsWith = \"Box\","), std::string(".Centred = true,"),
          std::string(".SpansParent = false,")})
        EXPECT_NE(table.find(field), std::string::npos) << field << "\n" << table;
}

TEST(Writer, WritesAWindowWithoutControls) {
    Window window;
    window.Name = "TTest";
    const std::string table = WriteTable(window, "test.ui");
    EXPECT_EQ(table.find("Controls[]"), std::string::npos) << "C++ has no empty arrays";
    EXPECT_NE(table.find("const WindowSpec TTestLayout{\"TTest\", \"\", 0, 0, {}};"),
              std::string::npos)
        << table;
}

} // namespace
