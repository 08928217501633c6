/*
 * Runs a program by building one shell command line, with the standard streams redirected to
 * files, and handing it to std::system. The input is written before the call and the outputs are
 * read after it returns, so no pipe has to be drained meanwhile. The temporary files belong to
 * objects that delete them once the results are copied out. Quoting, file creation and decoding of
 * the exit status have a Windows and a POSIX form.
 */
#include "ProgramRun.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace clitest {

namespace {

[[noreturn]] void FailWith(const std::string& what, int error) {
    throw std::runtime_error(what + ": " + std::strerror(error));
}

#ifdef _WIN32
// A name of its own, created exclusively: no other file can be opened in its place.
std::filesystem::path MakeTempFile(const std::filesystem::path& folder) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path path =
            folder / ("vendaro-cli-" + std::to_string(random()) + ".tmp");
        int fd = -1;
        if (_wsopen_s(&fd, path.c_str(), _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY, _SH_DENYNO,
                      _S_IREAD | _S_IWRITE) == 0) {
            _close(fd);
            return path;
        }
        // Only a name already taken is worth another draw; any other error ends the search at
        // once.
        if (errno != EEXIST)
            FailWith("cannot create a file in " + folder.string(), errno);
    }
    throw std::runtime_error("no free temporary file name in " + folder.string());
}

std::string Quote(const std::string& arg) {
    return "\"" + arg + "\""; // the tests pass no quote, percent sign or caret
}

int ExitStatus(int systemResult) {
    return systemResult;
}
#else
std::filesystem::path MakeTempFile(const std::filesystem::path& folder) {
    std::string pattern = (folder / "vendaro-cli-XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        FailWith("mkstemp in " + folder.string(), errno);
    close(fd);
    return pattern;
}

// Inside single quotes the shell takes everything literally except the quote itself, so each one
// closes the quoting, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (const char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

int ExitStatus(int systemResult) {
    // WEXITSTATUS means something only after a normal exit, so a failed std::system and a shell
    // ended by a signal both give -1.
    return systemResult != -1 && WIFEXITED(systemResult) ? WEXITSTATUS(systemResult) : -1;
}
#endif

} // namespace

TempFile::TempFile() : path_(MakeTempFile(std::filesystem::temp_directory_path())) {}

TempFile::~TempFile() {
    std::error_code ignored;
    // The error_code form keeps the destructor from throwing; a file the program has already
    // removed is no error here.
    std::filesystem::remove(path_, ignored);
}

std::string TempFile::Read() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void TempFile::Write(const std::string& bytes) const {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings a failed write to light; left to the stream's destructor, it would go
    // unnoticed.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path_.string());
}

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& stdinBytes, const std::string& stdoutPath) {
    const TempFile in;
    const TempFile out;
    const TempFile err;
    in.Write(stdinBytes);
    // Appended piece by piece: "text" + std::string trips a false -Wrestrict of g++ 12.
    std::string command = Quote(program);
    for (const std::string& arg : args)
        command.append(" ").append(Quote(arg));
    command.append(" <").append(Quote(in.Path().string()));
    command.append(" >").append(Quote(stdoutPath.empty() ? out.Path().string() : stdoutPath));
    command.append(" 2>").append(Quote(err.Path().string()));
#ifdef _WIN32
    command = "\"" + command + "\""; // cmd /c drops the outer quotes of the whole line
#endif
    ProgramRun run;
    run.status = ExitStatus(std::system(command.c_str()));
    run.out = out.Read();
    run.err = err.Read();
    return run;
}

} // namespace clitest
