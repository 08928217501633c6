#include "FileTarget.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>

#ifdef _WIN32
#include "WideFileName.h"

#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vendaro::cli {

namespace {

constexpr std::size_t MostAtOnce = std::size_t{1} << 30;

#ifndef _WIN32
// The number that ends a name after prefix ("/dev/fd/" "3"), when all of the rest is digits.
std::optional<int> NumberAfter(std::string_view name, std::string_view prefix) {
    if (name.substr(0, prefix.size()) != prefix || name.size() == prefix.size())
        return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    return number;
}

// The file the symbolic links from path end at, for a path that leads to nothing yet: the new
// file is made there, as the shell's ">" makes it.
FileTarget FollowToNothing(const std::string& path) {
    std::string at = path;
    for (int hop = 0; hop < 40; ++hop) { // the system's own limit on links in a row
        struct stat info {};
        if (lstat(at.c_str(), &info) != 0)
            return errno == ENOENT ? FileTarget{FileTarget::Kind::Replace, at}
                                   : FileTarget{FileTarget::Kind::Refused, {}, 1, errno};
        if (!S_ISLNK(info.st_mode))
            return {FileTarget::Kind::Replace, at};
        std::string to(PATH_MAX, '\0');
        const ssize_t length = readlink(at.c_str(), to.data(), to.size());
        if (length < 0)
            return {FileTarget::Kind::Refused, {}, 1, errno};
        to.resize(static_cast<std::size_t>(length));
        const std::size_t slash = at.rfind('/');
        at = to.front() == '/' || slash == std::string::npos ? to : at.substr(0, slash + 1) + to;
    }
    return {FileTarget::Kind::Refused, {}, 1, ELOOP};
}
#endif

} // namespace

std::optional<int> NamedDescriptor(const std::string& path) {
    if (path == "-")
        return 1;
#ifndef _WIN32
    if (path == "/dev/stdin")
        return 0;
    if (path == "/dev/stdout")
        return 1;
    if (path == "/dev/stderr")
        return 2;
    if (const auto number = NumberAfter(path, "/dev/fd/"))
        return number;
    if (const auto number = NumberAfter(path, "/proc/self/fd/"))
        return number;
#endif
    return std::nullopt;
}

int WriteToDescriptor(int descriptor, std::string_view bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        errno = 0;
        const std::size_t size = std::min(bytes.size() - done, MostAtOnce);
#ifdef _WIN32
        const int written = _write(descriptor, bytes.data() + done, static_cast<unsigned>(size));
#else
        const ssize_t written = write(descriptor, bytes.data() + done, size);
#endif
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return errno != 0 ? errno : EIO;
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

#ifdef _WIN32

FileTarget FindFileTarget(const std::string& path) {
    if (const auto descriptor = NamedDescriptor(path))
        return {FileTarget::Kind::Descriptor, {}, *descriptor};
    const auto name = WideFileName(path);
    if (!name)
        return {FileTarget::Kind::Refused, {}, 1, EINVAL}; // no name that Windows can take
    // A folder is refused as on Linux: it does not open for writing, and would otherwise be
    // taken for a file to replace, and the rename over it fail with another reason.
    const DWORD attributes = GetFileAttributesW(name->c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return {FileTarget::Kind::Refused, {}, 1, EISDIR};
    // A device (NUL, CON) or a pipe opens as one; a file that is there, or none, is replaced.
    const HANDLE handle =
        CreateFileW(name->c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {FileTarget::Kind::Replace, path};
    const DWORD type = GetFileType(handle);
    CloseHandle(handle);
    if (type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE)
        return {FileTarget::Kind::InPlace, path};
    return {FileTarget::Kind::Replace, path};
}

int WriteInPlace(const std::string& path, std::string_view bytes) {
    const auto name = WideFileName(path);
    if (!name)
        return EINVAL;
    const HANDLE handle =
        CreateFileW(name->c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_ACCESS_DENIED ? EACCES : ENOENT;
    int error = 0;
    for (std::size_t done = 0; done < bytes.size() && error == 0;) {
        DWORD written = 0;
        const auto size = static_cast<DWORD>(std::min(bytes.size() - done, MostAtOnce));
        if (!WriteFile(handle, bytes.data() + done, size, &written, nullptr) || written == 0)
            error = EIO;
        done += written;
    }
    CloseHandle(handle);
    return error;
}

bool StillReplaceable(const std::string& path) {
    return FindFileTarget(path).What == FileTarget::Kind::Replace;
}

#else

FileTarget FindFileTarget(const std::string& path) {
    if (const auto descriptor = NamedDescriptor(path))
        return {FileTarget::Kind::Descriptor, {}, *descriptor};
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return FollowToNothing(path);
        return {FileTarget::Kind::Refused, {}, 1, errno};
    }
    if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))
        return {FileTarget::Kind::InPlace, path};
    if (S_ISDIR(info.st_mode))
        return {FileTarget::Kind::Refused, {}, 1, EISDIR};
    if (!S_ISREG(info.st_mode))
        return {FileTarget::Kind::Refused, {}, 1, ENOTSUP}; // a block device, a socket
    // The regular file at the end of the links is the one replaced, not the last link.
    char* real = realpath(path.c_str(), nullptr);
    if (real == nullptr)
        return {FileTarget::Kind::Refused, {}, 1, errno};
    FileTarget target{FileTarget::Kind::Replace, real};
    std::free(real);
    return target;
}

int WriteInPlace(const std::string& path, std::string_view bytes) {
    // Opened as the shell opens it for ">", but never created or cut short: a FIFO with no
    // reader yet waits for one.
    const int file = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (file < 0)
        return errno;
    struct stat info {};
    int error = fstat(file, &info) != 0 ? errno : 0;
    if (error == 0 && !S_ISCHR(info.st_mode) && !S_ISFIFO(info.st_mode))
        error = ENOTSUP; // something else took the name's place
    if (error == 0)
        error = WriteToDescriptor(file, bytes);
    if (close(file) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error;
}

bool StillReplaceable(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0)
        return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

#endif

} // namespace vendaro::cli
