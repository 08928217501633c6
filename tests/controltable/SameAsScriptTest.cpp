// The tables the generator writes for the program's two layouts hold, for everything the
// tables held before it, exactly what the CMake script that wrote them until then wrote: its
// last output is kept in fixtures/*.script.cpp and compiled here under names of its own.

#include "ControlTable.h"

#include <gtest/gtest.h>

namespace vendaro::app {

extern const WindowSpec ScriptTfmMainLayout;
extern const WindowSpec ScriptTAboutBoxLayout;

} // namespace vendaro::app

namespace {

using namespace vendaro;
using namespace vendaro::app;

void ExpectSame(const WindowSpec& script, const WindowSpec& generated) {
    EXPECT_EQ(generated.Name, script.Name);
    EXPECT_EQ(generated.Caption, script.Caption);
    EXPECT_EQ(generated.ClientWidth, script.ClientWidth);
    EXPECT_EQ(generated.ClientHeight, script.ClientHeight);
    ASSERT_EQ(generated.Controls.size(), script.Controls.size());
    for (std::size_t i = 0; i < script.Controls.size(); ++i) {
        const ControlSpec& was = script.Controls[i];
        const ControlSpec& now = generated.Controls[i];
        SCOPED_TRACE(std::string(was.Name));
        EXPECT_EQ(now.Name, was.Name);
        EXPECT_EQ(now.Class, was.Class);
        EXPECT_EQ(now.Parent, was.Parent);
        EXPECT_EQ(now.Bounds, was.Bounds);
        EXPECT_EQ(now.Text, was.Text);
        EXPECT_EQ(now.Bold, was.Bold);
        EXPECT_EQ(now.PointSize, was.PointSize);
        EXPECT_EQ(now.TabOrder, was.TabOrder);
        EXPECT_EQ(now.Anchor, was.Anchor);
        EXPECT_EQ(now.Flat, was.Flat);
    }
}

TEST(Generator, MainWindowAsTheScriptWroteIt) {
    ExpectSame(ScriptTfmMainLayout, TfmMainLayout);
}

TEST(Generator, AboutWindowAsTheScriptWroteIt) {
    ExpectSame(ScriptTAboutBoxLayout, TAboutBoxLayout);
}

} // namespace
