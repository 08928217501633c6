// vendaro-controltable as the build runs it: a layout it cannot map stops it with the message
// on standard error, a failing status and no table, not even an older one.

#include "ProgramRun.h"
#include "TestLayout.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using clitest::ProgramRun;
using clitest::RunProgram;
using clitest::TempFile;
using controltabletest::Layout;

constexpr const char* Generator = VENDARO_CONTROLTABLE;

TEST(Generator, WritesTheTable) {
    TempFile layout;
    // A window without controls is the smallest layout the generator accepts, hence the empty
    // braces that end the expected table line.
    layout.Write(Layout(""));
    TempFile table;
    const ProgramRun run = RunProgram(Generator, {layout.Path().string(), table.Path().string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(table.Read().find("const WindowSpec TTestLayout{\"TTest\", \"Test\", 200, 100, {}};"),
              std::string::npos)
        << table.Read();
}

TEST(Generator, StopsWithTheMessageAndNoTable) {
    TempFile layout;
    layout.Write(Layout("  <property name=\"windowOpacity\"><double>0.5</double></property>\n"));
    TempFile table;
    // Filling the table first makes the last check tell: the generator has to remove what stood
    // there, not merely write nothing.
    table.Write("// the table of an older layout\n");
    const ProgramRun run = RunProgram(Generator, {layout.Path().string(), table.Path().string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "vendaro-controltable: " + layout.Path().string() +
                           ":9: widget \"TTest\", property \"windowOpacity\": a property of the "
                           "window that the control table does not map\n");
    EXPECT_FALSE(std::filesystem::exists(table.Path()));
}

TEST(Generator, NamesALayoutItCannotRead) {
    TempFile table;
    // The name is derived from a temporary file that exists for this test alone, so the layout is
    // missing without relying on a fixed path that some machine might have.
    const std::string missing = table.Path().string() + ".ui";
    const ProgramRun run = RunProgram(Generator, {missing, table.Path().string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "vendaro-controltable: " + missing + ": cannot be read\n");
}

} // namespace
