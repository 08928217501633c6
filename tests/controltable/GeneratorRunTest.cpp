// vendaro-controltable as the build runs it: a layout it cannot map stops it with the message
// on standard error, a failing status and no table, not even an older one.

#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vendaro::controltable {
namespace {

using test::ProgramRun;
using test::RunProgram;
using test::TempFile;

constexpr const char* Generator = VENDARO_CONTROLTABLE;

std::string Window(std::string_view title) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>TTest</class>
 <widget class="QWidget" name="TTest">
  <property name="geometry"><rect><x>0</x><y>0</y><width>20</width><height>10</height></rect></property>
  <property name="minimumSize"><size><width>20</width><height>10</height></size></property>
  <property name="maximumSize"><size><width>20</width><height>10</height></size></property>
  )" + std::string(title) +
           R"(
 </widget>
</ui>
)";
}

TEST(Generator, WritesTheTable) {
    TempFile layout;
    layout.Write(Window("<property name=\"windowTitle\"><string>Test</string></property>"));
    TempFile table;
    const ProgramRun run = RunProgram(Generator, {layout.Path().string(), table.Path().string()});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_NE(table.Read().find("const WindowSpec TTestLayout{\"TTest\", \"Test\", 20, 10, {}};"),
              std::string::npos)
        << table.Read();
}

TEST(Generator, StopsWithTheMessageAndNoTable) {
    TempFile layout;
    layout.Write(Window("<property name=\"windowOpacity\"><double>0.5</double></property>"));
    TempFile table;
    table.Write("// the table of an older layout\n");
    const ProgramRun run = RunProgram(Generator, {layout.Path().string(), table.Path().string()});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "vendaro-controltable: " + layout.Path().string() +
                           ":8: widget \"TTest\", property \"windowOpacity\": a property of the "
                           "window that the control table does not map\n");
    EXPECT_FALSE(std::filesystem::exists(table.Path()));
}

TEST(Generator, NamesALayoutItCannotRead) {
    TempFile table;
    const std::string missing = table.Path().string() + ".ui";
    const ProgramRun run = RunProgram(Generator, {missing, table.Path().string()});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "vendaro-controltable: " + missing + ": cannot be read\n");
}

} // namespace
} // namespace vendaro::controltable
