/*
 * Writes a file so that its old content stays until the new one is complete. WriteFileReplacing
 * asks FindFileTarget what the path leads to, and hands descriptors and devices to the functions
 * that write in place. For a regular file it fills a temporary file in the same folder, flushes
 * and closes it, checks the target again and renames over it. The wrappers above it give Windows
 * and POSIX the same calls, all of which report failure through errno.
 */
#include "FileReplace.h"

#include "FileTarget.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <random>

#ifdef _WIN32
#include "WideFileName.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vendaro::cli {

namespace {

#ifdef _WIN32
using NativeName = std::wstring;

std::optional<NativeName> Native(const std::string& path) {
    return WideFileName(path);
}

// _O_EXCL makes the call fail with EEXIST if the name is taken, so no existing file is opened by
// mistake. _O_BINARY keeps line ends from being translated.
int OpenNew(const NativeName& name) {
    return _wopen(name.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}

int WriteSome(int file, const char* bytes, std::size_t size) {
    return _write(file, bytes, static_cast<unsigned>(std::min<std::size_t>(size, 1 << 30)));
}

int FlushToDisk(int file) {
    return _commit(file);
}

int Close(int file) {
    return _close(file);
}

int Remove(const NativeName& name) {
    return _wunlink(name.c_str());
}

// MoveFileExW replaces the file at `to` as rename does on POSIX systems.
int Rename(const NativeName& from, const NativeName& to) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    // Callers read only errno, so the Windows error is mapped onto it; what has no match here
    // becomes EIO.
    switch (GetLastError()) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        errno = EACCES;
        break;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        errno = ENOENT;
        break;
    case ERROR_DISK_FULL:
        errno = ENOSPC;
        break;
    default:
        errno = EIO;
    }
    return -1;
}
#else
using NativeName = std::string;

std::optional<NativeName> Native(const std::string& path) {
    return path;
}

int OpenNew(const NativeName& name) {
    return open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

int WriteSome(int file, const char* bytes, std::size_t size) {
    // The cap of 1 << 30 bytes keeps the count within int; the caller's loop writes the rest.
    return static_cast<int>(write(file, bytes, std::min<std::size_t>(size, 1 << 30)));
}

int FlushToDisk(int file) {
    return fsync(file);
}

int Close(int file) {
    return close(file);
}

int Remove(const NativeName& name) {
    return unlink(name.c_str());
}

int Rename(const NativeName& from, const NativeName& to) {
    return rename(from.c_str(), to.c_str());
}
#endif

// A name beside path that no file has yet, opened for writing; -1 with errno when none can be.
// path is one that the system can take.
int OpenBeside(const std::string& path, NativeName& name) {
    std::random_device entropy;
    constexpr char Digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix = ".";
        // Takes six base-36 digits, lowest first: 37 gives ".110000".
        for (unsigned bits = entropy(), i = 0; i < 6; ++i, bits /= 36)
            suffix.push_back(Digits[bits % 36]);
        name = *Native(path + suffix + ".tmp");
        const int file = OpenNew(name);
        // Only a name already taken is worth another try; any other error would recur.
        if (file >= 0 || errno != EEXIST)
            return file;
    }
    return -1;
}

} // namespace

int WriteFileReplacing(const std::string& path, std::string_view bytes) {
    const FileTarget target = FindFileTarget(path);
    switch (target.What) {
    case FileTarget::Kind::Descriptor:
        return WriteToDescriptor(target.Descriptor, bytes);
    case FileTarget::Kind::InPlace:
        return WriteInPlace(target.Path, bytes);
    case FileTarget::Kind::Refused:
        return target.Error;
    case FileTarget::Kind::Replace:
        break;
    }
    const std::optional<NativeName> replaced = Native(target.Path);
    if (!replaced)
        return EINVAL; // no name that the system can take
    NativeName temporary;
    errno = 0;
    const int file = OpenBeside(target.Path, temporary);
    if (file < 0)
        return errno != 0 ? errno : EIO;
    // Saves errno first, because Close and Remove may change it. Pass false once the file has been
    // closed, so that it is not closed twice.
    const auto fail = [&](bool open) {
        const int error = errno != 0 ? errno : EIO;
        if (open)
            Close(file);
        Remove(temporary);
        return error;
    };
    // A write may take only part of the bytes, so done moves on by what was written. With no bytes
    // the loop is skipped and an empty file replaces the target.
    for (std::size_t done = 0; done < bytes.size();) {
        errno = 0;
        const int written = WriteSome(file, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return fail(true);
        done += static_cast<std::size_t>(written);
    }
    errno = 0;
    // Flushed before the rename, or a crash could leave the name on a file whose data never
    // reached the disk.
    if (FlushToDisk(file) != 0)
        return fail(true);
    if (Close(file) != 0)
        return fail(false);
    // The path may have come to name something else during the write. errno is set by hand because
    // fail reports it.
    if (!StillReplaceable(target.Path)) {
        errno = ENOTSUP;
        return fail(false);
    }
    if (Rename(temporary, *replaced) != 0)
        return fail(false);
    return 0;
}

} // namespace vendaro::cli
