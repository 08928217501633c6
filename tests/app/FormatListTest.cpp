// The format list's entries in the main window's layout are the paper-format table's, in its
// order, with the first one picked: the Qt window shows the layout's entries, the Win32 window
// fills its list from the table, and the selected index names a row of the table in both.

#include "ControlTable.h"
#include "PaperFormat.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using namespace vendaro;
using namespace vendaro::app;

TEST(FormatList, LayoutHoldsThePaperFormatTable) {
    const ControlSpec* list = FindControl(TfmMainLayout, "cbInFormat");
    ASSERT_NE(list, nullptr);
    std::vector<std::string_view> table;
    for (const PaperFormat& format : PaperFormats)
        table.push_back(format.ListText);
    EXPECT_EQ(std::vector<std::string_view>(list->Items.begin(), list->Items.end()), table);
    EXPECT_EQ(list->CurrentIndex, 0);
}

} // namespace
