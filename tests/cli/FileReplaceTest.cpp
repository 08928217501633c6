// Writing a picture (or a press file) to what its name leads to: a regular file is replaced
// whole, and nothing that is not one is ever replaced: devices and FIFOs are written in place,
// standard output carries the bytes, a symbolic link is followed, a folder or a block device
// is refused.

#include "FileReplace.h"
#include "FileTarget.h"
#include "InProcessRun.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace {

using vendaro::cli::WriteFileReplacing;
namespace fs = std::filesystem;

using Folder = clitest::TempFolder;
using clitest::ReadAll;

TEST(WriteFileReplacing, AFileIsReplacedWholeAndANewOneMade) {
    const Folder folder;
    const fs::path file = folder / "plan.svg";
    EXPECT_EQ(WriteFileReplacing(file.string(), "first"), 0);
    EXPECT_EQ(ReadAll(file), "first");
    EXPECT_EQ(WriteFileReplacing(file.string(), "second, longer"), 0);
    EXPECT_EQ(ReadAll(file), "second, longer");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"plan.svg"});
    // A folder in the way is refused as it is, and nothing is left beside it.
    fs::create_directory(folder / "dir.svg");
    EXPECT_EQ(WriteFileReplacing((folder / "dir.svg").string(), "x"), EISDIR);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"dir.svg", "plan.svg"}));
}

#ifndef _WIN32

bool IsRoot() {
    return geteuid() == 0;
}

TEST(WriteFileReplacing, ASymbolicLinkIsFollowedNotReplaced) {
    const Folder folder;
    fs::create_directory(folder / "pictures");
    std::ofstream(folder / "pictures" / "real.svg") << "old";
    fs::create_symlink("pictures/real.svg", folder / "link.svg");
    fs::create_symlink("link.svg", folder / "link-to-link.svg");
    EXPECT_EQ(WriteFileReplacing((folder / "link-to-link.svg").string(), "new"), 0);
    EXPECT_TRUE(fs::is_symlink(folder / "link.svg"));
    EXPECT_TRUE(fs::is_symlink(folder / "link-to-link.svg"));
    EXPECT_EQ(ReadAll(folder / "pictures" / "real.svg"), "new");

    // A link to nothing yet: the file is made where it points, the link stays.
    fs::create_symlink("pictures/later.svg", folder / "dangling.svg");
    EXPECT_EQ(WriteFileReplacing((folder / "dangling.svg").string(), "made"), 0);
    EXPECT_TRUE(fs::is_symlink(folder / "dangling.svg"));
    EXPECT_EQ(ReadAll(folder / "pictures" / "later.svg"), "made");
    // A loop of links is refused.
    fs::create_symlink("loop-b.svg", folder / "loop-a.svg");
    fs::create_symlink("loop-a.svg", folder / "loop-b.svg");
    EXPECT_EQ(WriteFileReplacing((folder / "loop-a.svg").string(), "x"), ELOOP);
}

TEST(WriteFileReplacing, AFifoIsWrittenInPlace) {
    const Folder folder;
    const fs::path fifo = folder / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string read;
    std::thread reader([&] { read = ReadAll(fifo); });
    const int error = WriteFileReplacing(fifo.string(), std::string(200000, 'p'));
    reader.join();
    EXPECT_EQ(error, 0);
    EXPECT_EQ(read, std::string(200000, 'p'));
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"pipe"});
}

// The fault the issue found: as root, a picture written to /dev/null replaced the device with
// a regular file. The device here is a node of the test's own (the null device) where it can
// make one, else the system's own /dev/null, which is only written to.
TEST(WriteFileReplacing, ACharacterDeviceIsWrittenInPlaceNeverReplaced) {
    const Folder folder;
    fs::path device = "/dev/null";
    if (IsRoot()) {
        device = folder / "null";
        ASSERT_EQ(mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    }
    struct stat before {};
    ASSERT_EQ(stat(device.c_str(), &before), 0);
    EXPECT_EQ(WriteFileReplacing(device.string(), "<svg/>"), 0);
    struct stat after {};
    ASSERT_EQ(stat(device.c_str(), &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    // A full device says so.
    if (fs::exists("/dev/full")) {
        EXPECT_EQ(WriteFileReplacing("/dev/full", "<svg/>"), ENOSPC);
    }
}

TEST(WriteFileReplacing, ABlockDeviceIsRefused) {
    if (!IsRoot())
        GTEST_SKIP() << "making a block device node takes root";
    const Folder folder;
    // A loop device's number that no device has: even a write to it could do nothing.
    const fs::path device = folder / "disk";
    ASSERT_EQ(mknod(device.c_str(), S_IFBLK | 0600, makedev(7, 255)), 0);
    EXPECT_EQ(WriteFileReplacing(device.string(), "<svg/>"), ENOTSUP);
    EXPECT_TRUE(fs::is_block_file(device));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"disk"});
}

TEST(WriteFileReplacing, AnOpenDescriptorByItsName) {
    using vendaro::cli::NamedDescriptor;
    EXPECT_EQ(NamedDescriptor("-"), 1);
    EXPECT_EQ(NamedDescriptor("/dev/stdout"), 1);
    EXPECT_EQ(NamedDescriptor("/dev/stderr"), 2);
    EXPECT_EQ(NamedDescriptor("/dev/fd/7"), 7);
    EXPECT_EQ(NamedDescriptor("/proc/self/fd/12"), 12);
    EXPECT_FALSE(NamedDescriptor("/dev/fd/"));
    EXPECT_FALSE(NamedDescriptor("/dev/fd/1a"));
    EXPECT_FALSE(NamedDescriptor("./-"));
    EXPECT_FALSE(NamedDescriptor("/dev/null"));

    // The bytes go through the descriptor itself: here a pipe's, as a shell's "|" gives it.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    EXPECT_EQ(WriteFileReplacing("/dev/fd/" + std::to_string(ends[1]), "through"), 0);
    close(ends[1]);
    char bytes[16] = {};
    EXPECT_EQ(read(ends[0], bytes, sizeof bytes), 7);
    close(ends[0]);
    EXPECT_EQ(std::string(bytes), "through");
}

#else

TEST(WriteFileReplacing, TheNullDeviceIsWrittenInPlace) {
    EXPECT_EQ(WriteFileReplacing("NUL", "<svg/>"), 0);
}

#endif

// "-" and the names of standard output give the picture the calculator's standard output to
// itself; the answer goes to standard error.
TEST(PlanSvgOnStandardOutput, ThePictureAloneOnStandardOutput) {
    const clitest::CalcRun toFile = [] {
        const Folder folder;
        const std::string path = (folder / "plan.svg").string();
        clitest::CalcRun run = clitest::Calc({"--plan", "--svg", path});
        run.out = ReadAll(path) + "\n" + run.out; // the picture, then the answer
        return run;
    }();
    ASSERT_EQ(toFile.status, 0) << toFile.err;
    const std::string picture = toFile.out.substr(0, toFile.out.find("</svg>\n") + 7);
    const std::string answer = toFile.out.substr(picture.size() + 1);
    for (const char* name : {"-",
#ifndef _WIN32
                             "/dev/stdout"
#endif
         }) {
        const clitest::CalcRun run = clitest::Calc({"--plan", "--svg", name});
        EXPECT_EQ(run.status, 0) << name;
        EXPECT_EQ(run.out, picture) << name;
        EXPECT_EQ(run.err, answer) << name;
    }
    // With no plan to draw, standard output stays empty.
    const clitest::CalcRun none = clitest::Calc({"--plan", "--svg", "-", "--hmargin=400"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_NE(none.err.find("-: not written: there is no plan to draw"), std::string::npos)
        << none.err;
}

} // namespace
