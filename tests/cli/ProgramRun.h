#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace clitest {

// An empty file of its own in the temporary folder (TMPDIR, else the system's), removed
// again with the object.
class TempFile {
public:
    TempFile();
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string Read() const;
    void Write(const std::string& bytes) const;

private:
    std::filesystem::path path_;
};

struct ProgramRun {
    int status = -1; // the exit status; -1 when the program did not end by itself
    std::string out;
    std::string err;
};

// Runs program with args through the system's shell, standard input from the bytes of
// stdinBytes, and returns what it wrote to standard output and standard error. With
// stdoutPath set, standard output goes there instead (Out stays empty).
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& stdinBytes = {}, const std::string& stdoutPath = {});

} // namespace clitest
