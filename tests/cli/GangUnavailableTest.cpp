// The Windows calculator has no gang run: --gang is a usage error that says so, whatever list
// it names.

#include "InProcessRun.h"

#include <gtest/gtest.h>

namespace {

TEST(GangUnavailable, GangIsAUsageErrorThatSaysWhy) {
    const clitest::CalcRun run = clitest::Calc({"--gang", "-"}, "width,height,quantity\n90,50,1\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "vendaro-calc: --gang is not built into this program: the Windows build "
                       "has no linear programming solver for it; use vendaro-calc on Linux (see "
                       "vendaro-calc --help)\n");
}

} // namespace
